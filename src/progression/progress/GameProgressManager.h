#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "progression/progress/GameProgressData.h"
#include "progression/records/GameProgressDefinitions.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class IGameStartingData;
class Settings;

/// For every kind of game: which levels are open, the best stars and score of each, and how far the player has
/// come without a gap; stored under "uprogress" with the game played last.
class GameProgressManager {
public:
    static constexpr std::string_view PLAYER_GAMES_PROGRESS = "uprogress";

    /// The fixed number of levels of a game id.
    using LevelCountSource = std::function<int(int gameId)>;

    /// Never raised.
    ZarnTools::Event<int> OnGameProgressReset;
    /// Game id and level entry (null for an unknown game or level), on every recorded completion.
    ZarnTools::Event<int, const LevelProgressData*> OnGameProgressChanged;
    /// Game id, the finished level, the level it opened.
    ZarnTools::Event<int, const LevelProgressData*, const LevelProgressData*> OnGameLevelUnlocked;

    GameProgressManager(const Settings& settings, IGameStartingData& startingData, LevelCountSource levelCount);

    /// Reads the stored progress, adds every enabled game that is missing, fits each game to its level count,
    /// hands the app its starting game and saves.
    void LoadLocal();
    void SaveLocal() const;
    /// The game's record, or null.
    GameProgressData* GetGameProgressData(int gameId);
    /// Keeps the better stars and the better score; a changed level opens the next one and moves `Progress`.
    void SetLevelComplete(int gameId, int level, int stars, int score);
    void ClearAllSavedData(bool clearAndLoad);
    const std::deque<GameProgressData>& GetGamesProgress() const { return m_GamesProgress; }
    /// Every record in stored form, without the last game id.
    std::vector<Network::GameProgressDefinition> GetGameProgressDefinitions() const;
    void ClearResetCounter() const { SaveLocal(); }
    void AddNewGame(int gameId);

private:
    void FitToLevelCount(GameProgressData& game) const;
    static void UpdateProgress(GameProgressData& game);
    void HandStartingGame();

    const Settings& m_Settings;
    IGameStartingData& m_StartingData;
    LevelCountSource m_LevelCount;
    std::deque<GameProgressData> m_GamesProgress;
    int m_LastGameId = 1;
};

} // namespace Orvel
