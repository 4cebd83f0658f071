/*
 * Holds one progress record per game, loads and saves them, and updates them as levels are
 * finished. LoadLocal merges the stored games into the list, adds the enabled ones that are
 * missing, extends their level lists, and passes the starting game on before it saves.
 * SetLevelComplete records a result, opens the next level, lets UpdateProgress extend the run of
 * starred levels and then tells listeners. It does not save; that is left to a call of SaveLocal.
 */
#include "progression/progress/GameProgressManager.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "progression/progress/GameProgressExtentions.h"
#include "progression/progress/IGameStartingData.h"
#include "progression/records/StoredDocument.h"
#include "progression/settings/Settings.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace GameProgressStore {
constexpr int DEFAULT_GAME_ID = GameId(GameType::OrvelStandard);

std::optional<Network::GameProgressDefinitions> Read(std::string_view text) {
    return Network::GameProgressDefinitions::Deserialize(text);
}
} // namespace GameProgressStore

// The settings and the starting data are kept as references, so both must outlive the manager. An
// empty level count source is allowed and counts as 0 levels.
GameProgressManager::GameProgressManager(const Settings& settings, IGameStartingData& startingData,
                                         LevelCountSource levelCount)
    : m_Settings(settings), m_StartingData(startingData), m_LevelCount(std::move(levelCount)) {
}

void GameProgressManager::LoadLocal() {
    std::optional<Network::GameProgressDefinitions> stored;
    if (ZarnTools::SaveManager::Get().LoadString(PLAYER_GAMES_PROGRESS).empty()) {
        Log::Error("Failed to load GameProgressDefinitions! ");
    } else {
        stored = StoredDocument::Load<Network::GameProgressDefinitions>(PLAYER_GAMES_PROGRESS, GameProgressStore::Read);
    }
    if (stored && stored->GameProgressDefs) {
        for (const Network::GameProgressDefinition& definition : *stored->GameProgressDefs) {
            // A game that already has a record keeps it, and the stored one is skipped. This holds
            // for ids stored twice and for games still in memory from an earlier load.
            if (GetGameProgressData(definition.GameId) != nullptr) {
                Log::Error("Games progress already contains : {}", definition.GameId);
                continue;
            }
            m_GamesProgress.push_back(GameProgressDefinitionExtention::GetGameProgressData(definition));
        }
        const auto storedGames = static_cast<std::int64_t>(stored->GameProgressDefs->size());
        if (stored->LastGameId != 0 && storedGames >= m_LastGameId) {
            m_LastGameId = stored->LastGameId;
        }
    }
    for (GameType type : m_Settings.EnabledGames) {
        if (GetGameProgressData(GameId(type)) == nullptr) {
            // The new record has no levels yet; the loop below creates them, so it has to run
            // after this one.
            m_GamesProgress.push_back({GameId(type), 0, 0, {}});
        }
    }
    for (GameProgressData& game : m_GamesProgress) {
        FitToLevelCount(game);
    }
    // Must come before SaveLocal, which takes the last game id from the starting data set here.
    HandStartingGame();
    SaveLocal();
}

void GameProgressManager::HandStartingGame() {
    const GameProgressData* game = GetGameProgressData(m_LastGameId);
    if (game == nullptr && !m_GamesProgress.empty()) {
        // The last game has no record: start the standard game, or else the first one there is.
        const GameProgressData* standard = GetGameProgressData(GameProgressStore::DEFAULT_GAME_ID);
        game = standard != nullptr ? standard : &m_GamesProgress.front();
        Log::Warning("The last game played ({}) has no progress; starting game {}", m_LastGameId, game->GameId);
        m_LastGameId = game->GameId;
    }
    // With no records at all, the last game id is passed on unchanged with level 0.
    m_StartingData.SetStartingGame(m_LastGameId, game != nullptr ? game->Progress : 0);
}

void GameProgressManager::SaveLocal() const {
    Network::GameProgressDefinitions definitions;
    definitions.GameProgressDefs = GetGameProgressDefinitions();
    // The id comes from the starting data and not from `m_LastGameId`, so a starting game set
    // elsewhere is the one stored. While there is none, the standard game's id, 1, is written.
    definitions.LastGameId = m_StartingData.GetStartingGameId().value_or(GameProgressStore::DEFAULT_GAME_ID);
    ZarnTools::SaveManager::Get().SaveString(PLAYER_GAMES_PROGRESS, definitions.ToJson());
}

// Returns a pointer into the list. Adding games leaves it valid, while ClearAllSavedData empties
// the list and ends it.
GameProgressData* GameProgressManager::GetGameProgressData(int gameId) {
    for (GameProgressData& game : m_GamesProgress) {
        if (game.GameId == gameId) {
            return &game;
        }
    }
    return nullptr;
}

void GameProgressManager::SetLevelComplete(int gameId, int level, int stars, int score) {
    GameProgressData* game = GetGameProgressData(gameId);
    LevelProgressData* entry = nullptr;
    // Levels count from 1 and entries from 0, so level 0 and levels past the end are ruled out
    // before the subtraction. For those `entry` stays null, and listeners are still told below.
    if (game != nullptr && level > 0 && static_cast<std::size_t>(level) <= game->LevelsProgress.size()) {
        entry = &game->LevelsProgress[static_cast<std::size_t>(level) - 1];
    }
    if (entry != nullptr && (entry->Stars != stars || entry->Score != score)) {
        // Stars and score are kept apart, each at its best: stored 2 stars and 100 points,
        // followed by a run with 3 stars and 80 points, gives 3 and 100.
        entry->Stars = std::max(entry->Stars, stars);
        entry->Score = std::max(entry->Score, score);
        if (static_cast<std::size_t>(level) < game->LevelsProgress.size()) {
            // The index `level` is already the next level's entry: finishing level 3, at index 2,
            // opens index 3, which is level 4. The last level has no successor, hence the size
            // test.
            LevelProgressData& next = game->LevelsProgress[static_cast<std::size_t>(level)];
            if (!next.Unlocked) {
                next.Unlocked = true;
                // Raised only when the level was still locked, and before UpdateProgress, so
                // listeners still see the old `Progress`.
                OnGameLevelUnlocked.Invoke(gameId, entry, &next);
            }
        }
        UpdateProgress(*game);
    }
    OnGameProgressChanged.Invoke(gameId, entry);
}

void GameProgressManager::UpdateProgress(GameProgressData& game) {
    // Level i is entry i - 1; the walk stops at the first level without stars and never reaches the last entry.
    const auto size = static_cast<int>(game.LevelsProgress.size());
    // Resumes at the current progress instead of level 1. With five levels, progress 0 and stars
    // on levels 1 and 2 only, i = 1 sets 1, i = 2 sets 2, and i = 3 finds level 3 without stars
    // and stops.
    for (int i = std::max(game.Progress, 0); i < size; ++i) {
        if (i == 0) {
            continue;
        }
        const LevelProgressData& entry = game.LevelsProgress[static_cast<std::size_t>(i) - 1];
        if (entry.Stars == 0) {
            break;
        }
        game.Progress = entry.Level;
    }
}

void GameProgressManager::FitToLevelCount(GameProgressData& game) const {
    // A missing source or a negative count is treated as 0, which keeps the range for the clamp
    // below valid.
    const int count = std::max(m_LevelCount ? m_LevelCount(game.GameId) : 0, 0);
    game.Progress = std::clamp(game.Progress, 0, count);
    // Appends only the levels that are missing: with 3 entries and a count of 5, levels 4 and 5
    // are added, both locked. Level 1 is the one level created open.
    for (auto position = static_cast<int>(game.LevelsProgress.size()); position < count; ++position) {
        game.LevelsProgress.push_back({position + 1, 0, 0, position == 0});
    }
}

void GameProgressManager::ClearAllSavedData(bool clearAndLoad) {
    m_LastGameId = GameProgressStore::DEFAULT_GAME_ID;
    // The list is emptied before the reload because LoadLocal skips stored games that already have
    // a record in memory.
    m_GamesProgress.clear();
    ZarnTools::SaveManager::Get().SaveString(PLAYER_GAMES_PROGRESS, "");
    if (clearAndLoad) {
        LoadLocal();
    }
}

std::vector<Network::GameProgressDefinition> GameProgressManager::GetGameProgressDefinitions() const {
    std::vector<Network::GameProgressDefinition> definitions;
    for (const GameProgressData& game : m_GamesProgress) {
        definitions.push_back(GameProgressDataExtention::ToProgressDefinition(game));
    }
    return definitions;
}

void GameProgressManager::AddNewGame(int gameId) {
    m_GamesProgress.push_back({gameId, 0, 1, {}});
}

} // namespace Orvel
