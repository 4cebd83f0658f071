#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/controllers/OrvelGameController.h"
#include "shell/driver/DriveSession.h"
#include "shell/driver/GameEntry.h"
#include "shell/games/OrvelGame.h"

namespace Orvel {

/// The whole game, headless on a virtual clock, taken from the global scene straight into the standard game; the
/// one game scene then plays any stage of any mode, tapped through the real input path.
class LevelPlayStage {
public:
    using CellTaps = GameEntry::CellTaps;

    /// `remote` is the remote configuration that the game starts with, as JSON text.
    explicit LevelPlayStage(const std::string& name, const std::string& remote = "{}");
    ~LevelPlayStage();

    /// Opens the game and enters the game state at `level` of the standard game; false when the level screen never
    /// became ready.
    bool EnterGame(int level = 1);
    /// Builds the stage (the scene's own first-start path, without the slide) and waits until it takes taps.
    bool StartStage(EGameMode mode, int level, int stage);
    /// Taps a cell once, where its piece shows on the screen.
    void TapCell(Vec2Int cell);
    /// The taps that take the board from where it stands to the stored solution, cell by cell.
    std::vector<CellTaps> SolutionFromHere();
    /// Taps every cell of `taps`, one frame pair per tap.
    void Play(const std::vector<CellTaps>& taps);
    /// Waits until the stage is completed; false after `seconds` of game time without.
    bool WaitForCompletion(double seconds);
    /// The cells holding a piece that the player may turn.
    std::vector<Vec2Int> TappableCells();

    void Wait(double seconds) { m_Driver->Wait(seconds); }
    OrvelGameController& Controller() const;
    OrvelGame& Game() const;
    GameSession& Session() { return m_Driver->Session(); }
    DriveSession& Driver() { return *m_Driver; }

private:
    std::filesystem::path m_Profile;
    std::string m_Remote;
    std::unique_ptr<DriveSession> m_Driver;
};

} // namespace Orvel
