#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/quests/QuestDefinition.h"

namespace Engine {
class AssetPaths;
}

namespace Orvel {

/// The quests of the game, a data asset: regular quests offered in list order and endless ones drawn at random.
/// Lookups that feed a quest give copies; the registry's own definitions never change while the game runs.
class QuestDatabase {
public:
    static constexpr std::string_view FILE_EXTENSION = ".json";

    std::vector<std::unique_ptr<QuestDefinition>> m_Quests;
    std::vector<std::unique_ptr<QuestDefinition>> m_EndlessQuests;

    std::unique_ptr<QuestDefinition> GetQuestDefinition(int id) const;
    std::unique_ptr<QuestDefinition> GetEndlessQuestDefinition(int id) const;
    /// Regular first, then endless.
    std::unique_ptr<QuestDefinition> GetAllQuestDefinition(int id) const;
    std::unique_ptr<QuestDefinition> GetRandomEndlessQuest() const;
    const QuestDefinition* GetOriginalQuestDefinition(int id) const;
    const QuestDefinition* GetEndlessQuest(int id) const;
    std::unique_ptr<QuestDefinition> GetQuestDefinitionByIndex(int index) const;
    const std::vector<std::unique_ptr<QuestDefinition>>& GetAllQuests() const { return m_Quests; }
    const std::vector<std::unique_ptr<QuestDefinition>>& GetEndlessQuest() const { return m_EndlessQuests; }
    /// The regular definitions whose first task is of that record class.
    template <class T> std::vector<const QuestDefinition*> GetQuestsByType() const {
        std::vector<const QuestDefinition*> found;
        for (const auto& quest : m_Quests) {
            if (quest && !quest->Tasks.empty() && dynamic_cast<const T*>(quest->Tasks.front().get()) != nullptr) {
                found.push_back(quest.get());
            }
        }
        return found;
    }
    /// True when every regular definition is done, which only the registry's data can say.
    bool AllQueststCompleted() const;
    /// Drops null entries from the regular list.
    void ValidateQuestData();

    /// The registry from the asset folders; null, with an error naming the file, when it is missing or faulty.
    static std::unique_ptr<QuestDatabase> Load(const Engine::AssetPaths& assets, std::string_view path);
    static std::unique_ptr<QuestDatabase> Parse(std::string_view text, std::string_view fileName);
};

} // namespace Orvel
