#include "journeys/LevelPlayStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "puzzle/board/OrvelGameBoardElement.h"
#include "puzzle/hints/HintSystem.h"
#include "puzzle/registry/OrvelManager.h"
#include "shell/app/OrvelApp.h"
#include "shell/flow/ApplicationFlowController.h"

namespace Orvel {
namespace {

constexpr int LEVEL_PLAY_READY_FRAMES = 60 * 20;

} // namespace

LevelPlayStage::LevelPlayStage(const std::string& name, const std::string& remote)
    : m_Profile(std::filesystem::path(::testing::TempDir()) / ("levelplay_" + name)), m_Remote(remote) {
    std::filesystem::remove_all(m_Profile);
}

LevelPlayStage::~LevelPlayStage() {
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
    std::filesystem::create_directories(m_Profile);
    const std::filesystem::path remote = m_Profile.parent_path() / (m_Profile.filename().string() + "_remote.json");
    std::ofstream(remote) << m_Remote;
    options.remoteConfig = remote;
    auto session = GameSession::Open(options);
    if (session == nullptr) {
        return false;
    }
    m_Driver = std::make_unique<DriveSession>(std::move(session));
    // The consent notice asks once; its play button goes on with what it proposes.
    for (int step = 0; step < 200; ++step) {
        const nlohmann::json look = nlohmann::json::parse(m_Driver->Look());
        const auto play = std::find_if(look["buttons"].begin(), look["buttons"].end(),
                                       [](const nlohmann::json& button) { return button["name"] == "Play"; });
        if (play != look["buttons"].end()) {
            m_Driver->Tap((*play)["x"].get<float>(), (*play)["y"].get<float>());
            break;
        }
        m_Driver->Wait(0.1);
    }
    for (int frame = 0; frame < LEVEL_PLAY_READY_FRAMES; ++frame) {
        ApplicationFlowController* flow = ApplicationFlowController::Instance();
        const ZarnTools::IBaseState* state = flow != nullptr ? flow->StateMachine().CurrentState() : nullptr;
        if (state != nullptr && state->GetStateId() == StateNumber(ApplicationStateId::MainHub)) {
            break;
        }
        m_Driver->Wait(1.0 / 60);
    }
    // As the hub's play button does: the next game's data, then the game state.
    OrvelApp::Instance().SetGameStartingData(std::make_shared<OrvelGameData>(EGameMode::Level, 1, level, 0));
    if (ApplicationFlowController::Instance() == nullptr) {
        return false;
    }
    ZarnTools::FiniteStateMachine& machine = ApplicationFlowController::Instance()->StateMachine();
    machine.TransitionTo(ZarnTools::FiniteStateMachine::INVALID_STATE);
    machine.TransitionTo(StateNumber(ApplicationStateId::Game));
    for (int frame = 0; frame < LEVEL_PLAY_READY_FRAMES; ++frame) {
        const auto& game = OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
        const OrvelGameController* controller = game ? game->GameController() : nullptr;
        if (controller != nullptr && !controller->BlockInput) {
            return true;
        }
        m_Driver->Wait(1.0 / 60);
    }
    return false;
}

OrvelGameController& LevelPlayStage::Controller() const {
    return *Game().GameController();
}

OrvelGame& LevelPlayStage::Game() const {
    return *OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
}

bool LevelPlayStage::StartStage(EGameMode mode, int level, int stage) {
    OrvelGameData* data = Game().GameData();
    data->Mode = mode;
    data->GameID = mode == EGameMode::TimeChallenge  ? 2
                   : mode == EGameMode::TapChallenge ? 3
                   : mode == EGameMode::Hard         ? 4
                                                     : 1;
    // A wheel or won panel of the stage before is left as leaving the level leaves it.
    Controller().CloseEndOfLevelPanels();
    Game().ProceedToNextLevel(level, stage);
    Controller().StartNewGame(true);
    for (int frame = 0; frame < LEVEL_PLAY_READY_FRAMES; ++frame) {
        if (!Controller().BlockInput) {
            return true;
        }
        m_Driver->Wait(1.0 / 60);
    }
    return false;
}

void LevelPlayStage::TapCell(Vec2Int cell) {
    OrvelGameController& controller = Controller();
    const Engine::Vec3 world = controller.LoadedLevel()->GetPipePosition(cell);
    const Engine::Vec2 screen = controller.RenderCamera()->WorldToScreen(world.XY());
    m_Driver->Tap(screen.x, screen.y);
}

std::vector<LevelPlayStage::CellTaps> LevelPlayStage::SolutionFromHere() {
    OrvelGameController& controller = Controller();
    const std::vector<int>& solutions = controller.LoadedLevel()->LevelSolutions();
    std::vector<CellTaps> taps;
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        if (solutions[i] < 0) {
            continue;
        }
        const Vec2Int cell{static_cast<int>(i) % BOARD_COLUMNS, static_cast<int>(i) / BOARD_COLUMNS};
        const int needed = controller.GetHintSystem()->GetElementRotationsRequired(*controller.GetOrvelGameBoard(),
                                                                                   cell, solutions[i]);
        if (needed != 0) {
            taps.push_back({cell, needed});
        }
    }
    return taps;
}

void LevelPlayStage::Play(const std::vector<CellTaps>& taps) {
    for (const CellTaps& each : taps) {
        for (int i = 0; i < each.taps; ++i) {
            TapCell(each.cell);
        }
    }
}

bool LevelPlayStage::WaitForCompletion(double seconds) {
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
        if (element->IsTappable() && (cells.empty() || cells.back() != element->MyPos())) {
            cells.push_back(element->MyPos());
        }
    }
    return cells;
}

} // namespace Orvel
