/*
 * Opens a headless game on its own profile, goes through the hub into a level, and then restarts
 * that one running game at whatever mode, level and stage a test asks for. Taps pass through the
 * driver at screen positions, while readiness, completion and the solution are read directly from
 * the controller. `EnterGame` has to return true before the other methods are used, since they
 * dereference the driver and the active game.
 */
#include "journeys/LevelPlayStage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "puzzle/board/OrvelGameBoardElement.h"
#include "puzzle/hints/HintSystem.h"
#include "puzzle/registry/OrvelManager.h"
#include "shell/app/OrvelApp.h"
#include "shell/driver/GameEntry.h"

namespace Orvel {

// The profile is named by the process too: several runs of the tests may share one temporary folder.
LevelPlayStage::LevelPlayStage(const std::string& name, const std::string& remote)
    : m_Profile(std::filesystem::path(::testing::TempDir()) / ("levelplay_" + name + "_" + std::to_string(getpid()))),
      m_Remote(remote) {
    std::filesystem::remove_all(m_Profile);
}

LevelPlayStage::~LevelPlayStage() {
    // Closes the session first, while its profile still exists.
    m_Driver.reset();
    std::filesystem::remove_all(m_Profile);
    std::filesystem::remove(m_Profile.parent_path() / (m_Profile.filename().string() + "_remote.json"));
}

bool LevelPlayStage::EnterGame(int level) {
    SessionOptions options;
    options.profile = m_Profile;
    options.headless = true;
    options.graphics = false;
    options.audio = false;
    options.virtualNowMicros = 1'773'144'000'000'000;
    options.locale = "en_US";
    // This also creates the parent folder, which the remote configuration file below is written
    // to.
    std::filesystem::create_directories(m_Profile);
    const std::filesystem::path remote = m_Profile.parent_path() / (m_Profile.filename().string() + "_remote.json");
    std::ofstream(remote) << m_Remote;
    options.remoteConfig = remote;
    auto session = GameSession::Open(options);
    if (session == nullptr) {
        return false;
    }
    m_Driver = std::make_unique<DriveSession>(std::move(session));
    // The hub has to be reached first; if it is not, the level is never requested and the result
    // is false.
    return GameEntry::ReachHub(*m_Driver) &&
           GameEntry::EnterGame(*m_Driver, std::make_shared<OrvelGameData>(EGameMode::Level, 1, level, 0));
}

OrvelGameController& LevelPlayStage::Controller() const {
    return *Game().GameController();
}

OrvelGame& LevelPlayStage::Game() const {
    return *OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
}

bool LevelPlayStage::StartStage(EGameMode mode, int level, int stage) {
    // The running game's own data is changed in place, so mode and game identifier are set before
    // the level is chosen and started.
    OrvelGameData* data = Game().GameData();
    data->Mode = mode;
    data->GameID = GameEntry::GameIdOf(mode);
    // A wheel or won panel of the stage before is left as leaving the level leaves it.
    Controller().CloseEndOfLevelPanels();
    Game().ProceedToNextLevel(level, stage);
    Controller().StartNewGame(true);
    // Input is checked before each frame of waiting, so a stage that is ready at once costs no
    // extra frame.
    for (int frame = 0; frame < GameEntry::ENTRY_READY_FRAMES; ++frame) {
        if (!Controller().BlockInput) {
            return true;
        }
        m_Driver->Wait(1.0 / 60);
    }
    return false;
}

void LevelPlayStage::TapCell(Vec2Int cell) {
    const Engine::Vec2 screen = GameEntry::CellOnScreen(Controller(), cell);
    m_Driver->Tap(screen.x, screen.y);
}

std::vector<LevelPlayStage::CellTaps> LevelPlayStage::SolutionFromHere() {
    return GameEntry::SolutionFromHere(Controller());
}

void LevelPlayStage::Play(const std::vector<CellTaps>& taps) {
    for (const CellTaps& each : taps) {
        for (int i = 0; i < each.taps; ++i) {
            TapCell(each.cell);
        }
    }
}

bool LevelPlayStage::WaitForCompletion(double seconds) {
    // Seconds become whole frames at 60 a second: 30 gives 1800, and anything under one frame
    // gives none, leaving only the check after the loop.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (Controller().LevelWasFinished) {
            return true;
        }
        m_Driver->Wait(1.0 / 60);
    }
    return Controller().LevelWasFinished;
}

std::vector<Vec2Int> LevelPlayStage::TappableCells() {
    std::vector<Vec2Int> cells;
    for (const OrvelGameBoardElement* element : Controller().LoadedLevel()->OrvelInLevel()) {
        // Only neighbours in the list are compared, so pieces that share a cell count once when
        // they are listed together: A, A, B gives A, B.
        if (element->IsTappable() && (cells.empty() || cells.back() != element->MyPos())) {
            cells.push_back(element->MyPos());
        }
    }
    return cells;
}

} // namespace Orvel
