#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "puzzle/levels/LevelDefiniton.h"

namespace Engine {
class AssetPaths;
}

namespace Orvel {

class RemoteConfig;

/// The tag of a shipped level set of the standard and hard modes.
enum class ELevelsSet : int { SetA = 0, SetB = 1 };

/// One shipped level set: its levels and its tag.
struct LevelSet {
    std::vector<LevelData> m_Levels;
    ELevelsSet m_LevelsSet = ELevelsSet::SetA;

    const std::vector<LevelData>& Levels() const { return m_Levels; }
    ELevelsSet LevelsSet() const { return m_LevelsSet; }
};

/// Every shipped level set, as the level-set registry lists them.
class LevelSetsDatabase {
public:
    /// Reads the registry at `path` (without its ".json") and the level list of each set; none when the registry
    /// is missing or unreadable. A set whose list is missing is kept with no levels.
    static std::unique_ptr<LevelSetsDatabase> Load(const Engine::AssetPaths& assets, std::string_view path);
    static std::unique_ptr<LevelSetsDatabase> Parse(const Engine::AssetPaths& assets, std::string_view json,
                                                    std::string_view source);

    const std::vector<LevelSet>& LevelsSets() const { return m_LevelsSets; }
    /// The first set of the list with this tag, or none.
    const LevelSet* GetLevelsSetByType(ELevelsSet set) const;
    const std::vector<LevelData>* GetLevelsBySet(ELevelsSet set) const;

private:
    std::vector<LevelSet> m_LevelsSets;
};

/// Picks the level set that the standard and hard modes play, by the remote value "level_set_variant".
class LevelSetsController {
public:
    static constexpr std::string_view DATABASE_PATH = "GameData/LevelSetsRegistry";

    /// Takes the advert manager's remote configuration (or, without one, the built-in defaults), loads the
    /// database and picks the current set.
    void Initialize(const Engine::AssetPaths& assets);
    /// Picks the set tagged with the remote variant; none when no set has that tag.
    void LoadLevelsSet();
    void UnInitialize() {}

    const LevelSet* CurrentSet() const { return m_CurrentLevelsSet; }
    const LevelSetsDatabase* Database() const { return m_Database.get(); }

private:
    std::shared_ptr<RemoteConfig> m_RemoteConfig;
    const LevelSet* m_CurrentLevelsSet = nullptr;
    std::unique_ptr<LevelSetsDatabase> m_Database;
};

} // namespace Orvel
