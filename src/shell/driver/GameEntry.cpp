/*
 * Drives a DriveSession through the menus by polling: each step triggers something, then waits
 * frame by frame until the game's own state shows that it has happened, and gives up with false
 * after a fixed number of frames. Time moves on only through the driver's Wait, so each loop has
 * to call it. The last two functions only read a loaded level, and turn its stored solution into
 * taps and screen points.
 */
#include "shell/driver/GameEntry.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/hints/HintSystem.h"
#include "puzzle/registry/OrvelManager.h"
#include "shell/app/OrvelApp.h"
#include "shell/driver/DriveSession.h"
#include "shell/flow/ApplicationFlowController.h"
#include "shell/flow/OrvelSceneManager.h"
#include "shell/games/GameInstancesManager.h"
#include "shell/games/OrvelGame.h"

namespace Orvel::GameEntry {
namespace {

constexpr double ENTRY_CONSENT_POLL_SECONDS = 0.1;
// With 0.1 seconds between polls this allows 200 * 0.1 = 20 seconds for the notice to appear.
constexpr int ENTRY_CONSENT_POLLS = 200;

bool EntryInState(ApplicationStateId id) {
    ApplicationFlowController* flow = ApplicationFlowController::Instance();
    const ZarnTools::IBaseState* state = flow != nullptr ? flow->StateMachine().CurrentState() : nullptr;
    return state != nullptr && state->GetStateId() == StateNumber(id);
}

} // namespace

bool ReachHub(DriveSession& driver) {
    // The consent notice asks once; its play button goes on with what it proposes.
    for (int poll = 0; poll < ENTRY_CONSENT_POLLS && !EntryInState(ApplicationStateId::MainHub); ++poll) {
        const nlohmann::json look = nlohmann::json::parse(driver.Look());
        // The button is found by the name that `look` reports, and its reported x and y are tapped
        // as they are. The parsed object is const, so the "buttons" key has to be present in each
        // answer.
        const auto play = std::find_if(look["buttons"].begin(), look["buttons"].end(),
                                       [](const nlohmann::json& button) { return button["name"] == "Play"; });
        if (play != look["buttons"].end()) {
            driver.Tap((*play)["x"].get<float>(), (*play)["y"].get<float>());
            // Only one tap is made. Whether it led to the hub is decided by the loop below, which
            // has 1200 frames of 1/60 second, so 20 seconds more.
            break;
        }
        driver.Wait(ENTRY_CONSENT_POLL_SECONDS);
    }
    for (int frame = 0; frame < ENTRY_READY_FRAMES; ++frame) {
        if (EntryInState(ApplicationStateId::MainHub)) {
            return true;
        }
        driver.Wait(DriveSession::FRAME_SECONDS);
    }
    return false;
}

int GameIdOf(EGameMode mode) {
    switch (mode) {
    case EGameMode::TimeChallenge:
        return 2;
    case EGameMode::TapChallenge:
        return 3;
    case EGameMode::Hard:
        return 4;
    // Modes without a case of their own, EGameMode::Level among them, belong to game 1.
    default:
        return 1;
    }
}

// The data has to be in place before the transition: AppGameState reads it while it enters, and
// falls back to a default Level game when it finds none. False comes back at once without a flow
// controller, or after the frame limit.
bool EnterGame(DriveSession& driver, std::shared_ptr<OrvelGameData> data) {
    ApplicationFlowController* flow = ApplicationFlowController::Instance();
    if (flow == nullptr) {
        return false;
    }
    // As the hub's play button does: the next game's data, then the game state.
    OrvelApp::Instance().SetGameStartingData(std::move(data));
    ZarnTools::FiniteStateMachine& machine = flow->StateMachine();
    machine.TransitionTo(ZarnTools::FiniteStateMachine::INVALID_STATE);
    machine.TransitionTo(StateNumber(ApplicationStateId::Game));
    for (int frame = 0; frame < ENTRY_READY_FRAMES; ++frame) {
        const auto& game = OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
        const OrvelGameController* controller = game ? game->GameController() : nullptr;
        // A controller exists before its level can be played; BlockInput going false is the sign
        // that taps will count.
        if (controller != nullptr && !controller->BlockInput) {
            return true;
        }
        driver.Wait(DriveSession::FRAME_SECONDS);
    }
    return false;
}

bool BackToHub(DriveSession& driver) {
    const auto& game = OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
    if (game && EntryInState(ApplicationStateId::Game)) {
        game->RequestBackToMenu();
    }
    // The game's scene unloads over a few frames; entering the game before it is gone would find it still loaded.
    for (int frame = 0; frame < ENTRY_READY_FRAMES; ++frame) {
        const OrvelSceneManager* scenes = OrvelSceneManager::Instance();
        if (EntryInState(ApplicationStateId::MainHub) &&
            (scenes == nullptr || (!scenes->IsUnloading() && !scenes->IsLoading()))) {
            return true;
        }
        driver.Wait(DriveSession::FRAME_SECONDS);
    }
    return false;
}

// The stored solution is a flat list, row by row. On a board five columns wide, index 7 would be
// column 7 % 5 = 2 and row 7 / 5 = 1. The controller must have a loaded level, a hint system and a
// board, since all three are used unchecked.
std::vector<CellTaps> SolutionFromHere(const OrvelGameController& controller) {
    const std::vector<int>& solutions = controller.LoadedLevel()->LevelSolutions();
    std::vector<CellTaps> taps;
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        // A negative entry sets no required rotation, so its cell gets no taps.
        if (solutions[i] < 0) {
            continue;
        }
        const Vec2Int cell{static_cast<int>(i) % BOARD_COLUMNS, static_cast<int>(i) / BOARD_COLUMNS};
        const int needed = controller.GetHintSystem()->GetElementRotationsRequired(*controller.GetOrvelGameBoard(),
                                                                                   cell, solutions[i]);
        // Cells that already stand right are left out, so an empty list means that nothing remains
        // to be turned.
        if (needed != 0) {
            taps.push_back({cell, needed});
        }
    }
    return taps;
}

Engine::Vec2 CellOnScreen(const OrvelGameController& controller, Vec2Int cell) {
    const Engine::Vec3 world = controller.LoadedLevel()->GetPipePosition(cell);
    return controller.RenderCamera()->WorldToScreen(world.XY());
}

} // namespace Orvel::GameEntry
