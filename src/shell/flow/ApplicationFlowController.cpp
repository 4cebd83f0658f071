/*
 * Connects the engine's component hooks to the app object and the application state machine.
 * OnCreate has to come before OnStart, because the starting state can be entered only once it is
 * registered. One static handle names the registered controller, and the service links look it up
 * on each call, so other code reaches the state machines without holding a controller. OnDestroy
 * of the registered controller takes back both the handle and the links.
 */
#include "shell/flow/ApplicationFlowController.h"

#include "engine/core/Handle.h"
#include "platform/log/Log.h"
#include "services/ads/AdsManager.h"
#include "services/core/ServiceLinks.h"
#include "shell/app/OrvelApp.h"
#include "shell/flow/AppGameState.h"
#include "shell/flow/AppInitializeState.h"
#include "shell/flow/AppIntroState.h"
#include "shell/menus/AppMainHubState.h"
#include "toolkit/core/Statics.h"
#include "toolkit/input/InputManager.h"
#include "toolkit/time/TimeManagement.h"

namespace Orvel {
namespace FlowControllerState {

// The function-local static is built on first use, so it does not depend on the initialization
// order of other files.
Engine::Handle<ApplicationFlowController>& Instance() {
    static Engine::Handle<ApplicationFlowController> instance;
    return instance;
}

void Reset() {
    Instance().Reset();
}

} // namespace FlowControllerState

ApplicationFlowController::ApplicationFlowController()
    : m_StateMachine(std::make_unique<ZarnTools::FiniteStateMachine>()) {
}

ApplicationFlowController::~ApplicationFlowController() = default;

ApplicationFlowController* ApplicationFlowController::Instance() {
    return FlowControllerState::Instance().Get();
}

void ApplicationFlowController::DescribeFields(Engine::Fields& fields) {
    fields.Optional("StartingState", StartingState);
    fields.Optional("StartWithSplashScreen", StartWithSplashScreen);
    fields.Optional("ForceCleanStart", ForceCleanStart);
    fields.Optional("EnabledGames", EnabledGames);
}

void ApplicationFlowController::OnCreate() {
    if (FlowControllerState::Instance().Get() == nullptr) {
        FlowControllerState::Instance() = this;
        ZarnTools::RegisterStaticReset(&FlowControllerState::Reset);
    } else {
        Log::Warning("Warrning: duplicating ApplicationFlowController");
    }
    OrvelApp::CreateInstance();
    OrvelApp& app = OrvelApp::Instance();
    // Before the start-up, so that the progress load makes a record for every enabled game.
    app.GetSettings().StartWithIntro = StartWithSplashScreen;
    app.GetSettings().EnabledGames = EnabledGames;
    app.InitializeSubSystems();
    RegisterStates();
    LinkServices();
}

// The machine finds states by number, so a state has to be added here before OnStart or the menu
// link can ask for it.
void ApplicationFlowController::RegisterStates() {
    m_StateMachine->AddState<AppInitializeState>();
    m_StateMachine->AddState<AppIntroState>();
    m_StateMachine->AddState<AppMainHubState>();
    m_StateMachine->AddState<AppGameState>();
}

// A second controller leaves the links alone, since they already answer for the registered one.
void ApplicationFlowController::LinkServices() {
    if (Instance() != this) {
        return;
    }
    ServiceLinks& links = ServiceLinks::Get();
    // The lambdas capture nothing and ask for the controller at each call; once it is gone they
    // answer with an invalid number or null instead of using a dangling pointer.
    links.applicationState = [] {
        ApplicationFlowController* controller = Instance();
        // Before the first transition the machine has no current state, and the link then answers
        // INVALID_STATE.
        const ZarnTools::IBaseState* state =
            controller != nullptr ? controller->StateMachine().CurrentState() : nullptr;
        return state != nullptr ? state->GetStateId() : ZarnTools::FiniteStateMachine::INVALID_STATE;
    };
    links.applicationStateMachine = []() -> ZarnTools::FiniteStateMachine* {
        ApplicationFlowController* controller = Instance();
        return controller != nullptr ? &controller->StateMachine() : nullptr;
    };
    links.menuStateMachine = []() -> ZarnTools::FiniteStateMachine* {
        ApplicationFlowController* controller = Instance();
        // The cast gives null when the hub state is not found, and the menu machine is then null
        // too.
        auto* hub = controller != nullptr ? dynamic_cast<AppMainHubState*>(controller->StateMachine().FindState(
                                                StateNumber(ApplicationStateId::MainHub)))
                                          : nullptr;
        return hub != nullptr ? &hub->MenuStateMachinePublic() : nullptr;
    };
}

void ApplicationFlowController::OnStart() {
    // The first transition is not reported.
    TryStartFSM(StartingState);
}

void ApplicationFlowController::TryStartFSM(ApplicationStateId state) {
    if (m_StateMachine->CurrentState() == nullptr) {
        m_StateMachine->TransitionTo(StateNumber(state));
    }
}

// The order is fixed for each frame: the current state first, then the gameplay core, and the
// input manager last.
void ApplicationFlowController::OnUpdate() {
    m_StateMachine->Update();
    OrvelApp::Instance().GetGlobalGameplayCore().Tick();
    ZarnTools::InputManager::Instance().Update();
}

// Played minutes are logged only on the way into a pause, before the save; the save and the notice
// to the ads manager happen on resume as well.
void ApplicationFlowController::OnApplicationPause(bool paused) {
    OrvelApp& app = OrvelApp::Instance();
    if (paused) {
        app.GetAnalytics().LogMinutesPlayed(TimeManagement::Get().InGameMinutes());
    }
    app.SaveData();
    AdsManager::Instance().SetApplicationPaused(paused);
}

// Saves on gaining focus as well as on losing it, which is why the flag is not read.
void ApplicationFlowController::OnApplicationFocus(bool /*focused*/) {
    OrvelApp::Instance().SaveData();
}

void ApplicationFlowController::OnApplicationQuit() {
    OrvelApp& app = OrvelApp::Instance();
    // Logged first, while the subsystems are still initialized.
    app.GetAnalytics().LogMinutesPlayed(TimeManagement::Get().InGameMinutes());
    app.UninitializeSubSystems();
}

void ApplicationFlowController::OnDestroy() {
    // Destroying a duplicate must not clear the handle and links that belong to the registered
    // controller.
    if (Instance() != this) {
        return;
    }
    FlowControllerState::Reset();
    ServiceLinks& links = ServiceLinks::Get();
    links.applicationState = nullptr;
    links.applicationStateMachine = nullptr;
    links.menuStateMachine = nullptr;
}

} // namespace Orvel
