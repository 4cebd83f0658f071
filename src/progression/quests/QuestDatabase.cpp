/*
 * Looks up quest definitions in two lists, the regular quests and the endless ones. Most getters
 * return a clone that the caller owns and may change without touching the database.
 * GetOriginalQuestDefinition and GetEndlessQuest return pointers into the lists instead, which the
 * database still owns. Load reads the registry's text and leaves building the database to Parse.
 */
#include "progression/quests/QuestDatabase.h"

#include <random>

#include "engine/data/AssetPaths.h"
#include "platform/log/Log.h"

namespace Orvel {
namespace QuestDatabaseLookup {

// Skips null entries and returns the first match, so of two quests with the same id the later one
// is not found.
const QuestDefinition* Find(const std::vector<std::unique_ptr<QuestDefinition>>& list, int id) {
    for (const auto& quest : list) {
        if (quest && quest->QuestID == id) {
            return quest.get();
        }
    }
    return nullptr;
}

std::unique_ptr<QuestDefinition> Copy(const QuestDefinition* quest) {
    return quest != nullptr ? quest->Clone() : nullptr;
}

} // namespace QuestDatabaseLookup

std::unique_ptr<QuestDefinition> QuestDatabase::GetQuestDefinition(int id) const {
    return QuestDatabaseLookup::Copy(QuestDatabaseLookup::Find(m_Quests, id));
}

std::unique_ptr<QuestDefinition> QuestDatabase::GetEndlessQuestDefinition(int id) const {
    return QuestDatabaseLookup::Copy(QuestDatabaseLookup::Find(m_EndlessQuests, id));
}

std::unique_ptr<QuestDefinition> QuestDatabase::GetAllQuestDefinition(int id) const {
    std::unique_ptr<QuestDefinition> quest = GetQuestDefinition(id);
    // The regular list comes first: an id present in both lists gives the regular quest.
    return quest ? std::move(quest) : GetEndlessQuestDefinition(id);
}

std::unique_ptr<QuestDefinition> QuestDatabase::GetRandomEndlessQuest() const {
    // Must precede the subtraction below, where a size of 0 would wrap around to the largest
    // index.
    if (m_EndlessQuests.empty()) {
        return nullptr;
    }
    static std::mt19937 generator{std::random_device{}()};
    // Both bounds are included, hence the minus 1: four quests give indexes 0 to 3.
    std::uniform_int_distribution<std::size_t> pick(0, m_EndlessQuests.size() - 1);
    return QuestDatabaseLookup::Copy(m_EndlessQuests[pick(generator)].get());
}

const QuestDefinition* QuestDatabase::GetOriginalQuestDefinition(int id) const {
    return QuestDatabaseLookup::Find(m_Quests, id);
}

const QuestDefinition* QuestDatabase::GetEndlessQuest(int id) const {
    return QuestDatabaseLookup::Find(m_EndlessQuests, id);
}

std::unique_ptr<QuestDefinition> QuestDatabase::GetQuestDefinitionByIndex(int index) const {
    // The sign is tested first, because a negative index cast to an unsigned type would become a
    // huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= m_Quests.size()) {
        return nullptr;
    }
    return QuestDatabaseLookup::Copy(m_Quests[static_cast<std::size_t>(index)].get());
}

// Reads the flags of the database's own records; marking a clone as done does not count here. An
// empty list gives true.
bool QuestDatabase::AllQueststCompleted() const {
    for (const auto& quest : m_Quests) {
        if (quest && !quest->IsDone) {
            return false;
        }
    }
    return true;
}

void QuestDatabase::ValidateQuestData() {
    // Runs from the back so that erasing an entry shifts only those already visited. With nulls at
    // 1 and 2 of four entries, 2 goes first and 1 is still in its place.
    for (std::size_t i = m_Quests.size(); i-- > 0;) {
        if (!m_Quests[i]) {
            m_Quests.erase(m_Quests.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

std::unique_ptr<QuestDatabase> QuestDatabase::Load(const Engine::AssetPaths& assets, std::string_view path) {
    // The path is given without its extension, which is added here; the full name also serves the
    // log and Parse.
    const std::string file = std::string(path) + std::string(FILE_EXTENSION);
    const std::optional<std::string> text = assets.ReadText(file);
    if (!text) {
        Log::Error("The quest registry {} is missing", file);
        return nullptr;
    }
    return Parse(*text, file);
}

} // namespace Orvel
