#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "progression/progress/GameType.h"
#include "shell/flow/ApplicationStateId.h"
#include "toolkit/fsm/FiniteStateMachine.h"

namespace Orvel {

/// The entry of the global scene: at its creation it starts the app object and registers the application
/// states, on its first frame it enters the starting state, every frame it runs the main loop, and it saves on
/// pause, resume and focus changes and shuts the managers down at quit.
class ApplicationFlowController final : public Engine::Component {
public:
    ApplicationFlowController();
    ~ApplicationFlowController() override;

    /// The first controller created; null before it.
    static ApplicationFlowController* Instance();

    void DescribeFields(Engine::Fields& fields) override;

    ZarnTools::FiniteStateMachine& StateMachine() { return *m_StateMachine; }
    /// Enters `state` only while the machine has no current state.
    void TryStartFSM(ApplicationStateId state);
    void SetStartingState(ApplicationStateId state) { StartingState = state; }
    ApplicationStateId GetStartingState() const { return StartingState; }
    bool GetForceCleanStart() const { return ForceCleanStart; }
    const std::vector<GameType>& GetEnabledGames() const { return EnabledGames; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void RegisterStates();
    void LinkServices();

    std::unique_ptr<ZarnTools::FiniteStateMachine> m_StateMachine;
    ApplicationStateId StartingState = ApplicationStateId::Initialize;
    bool StartWithSplashScreen = true;
    bool ForceCleanStart = false;
    std::vector<GameType> EnabledGames;
};

} // namespace Orvel
