#pragma once

#include "engine/core/Handle.h"
#include "shell/flow/BaseApplicationState.h"
#include "ui/panels/PanelID.h"

namespace Orvel {

class UIPanel;
class UILoadingScreenPanel;

/// The intro: the loading screen (none on a first start with little progress), then the main hub; a returning
/// player who is offline is held on the no-connection panel until the device is online.
class AppIntroState final : public BaseApplicationState {
public:
    static constexpr float FIRST_LOADING_SECONDS = 5.0f;
    static constexpr float LATER_LOADING_SECONDS = 0.1f;
    /// Below this much standard progress the first start goes to the hub without a loading screen.
    static constexpr int LOADING_SCREEN_PROGRESS = 3;

    AppIntroState() : BaseApplicationState(ApplicationStateId::Intro) {}
    ~AppIntroState() override;

    void OnEnterState(int prevState) override;
    void OnLeaveState(int newState) override;

    /// How many times any intro state was entered in this process.
    static int Entries();
    /// Goes to the main hub and reports it; nothing calls it.
    void HandleIntroStateDone();

private:
    void HandleIntroDone();
    void ShowLoadingScreen();
    void HandleLoadingScreenDone();
    bool IsConnected() const;
    void ReachConnection();
    void HandleConnectionReached(PanelID panel);
    ZarnTools::Callback<> LoadingDoneListener() { return {this, &AppIntroState::HandleLoadingScreenDone}; }

    Engine::Handle<UILoadingScreenPanel> m_LoadingScreenPanel;
    Engine::Handle<UIPanel> m_NoConnectionPanel;
};

} // namespace Orvel
