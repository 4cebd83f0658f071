/*
 * Decides how the player gets from start-up to the hub, using a count of entries that outlives the
 * state object. The first entry may skip the loading screen, depending on progress; later entries
 * show it. Both ways meet in HandleLoadingScreenDone, which lets the player through only with a
 * connection and otherwise leaves it to the closing of the no-connection panel to try again.
 */
#include "shell/flow/AppIntroState.h"

#include "screens/loading/UILoadingScreenPanel.h"
#include "services/ads/AdsManager.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/core/Statics.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace IntroState {

int& Entries() {
    static int entries = 0;
    // The comma expression registers the reset once, on the first call. The reset calls Entries()
    // itself, so it must not run during the registration, while this static is still being
    // initialized.
    static const bool registered = (ZarnTools::RegisterStaticReset([] { Entries() = 0; }), true);
    (void)registered;
    return entries;
}

void ReportEntered(ApplicationStateId state) {
    OrvelApp::Instance().GetAnalytics().LogApplicationStateEntered(ApplicationStateName(StateNumber(state)));
}

} // namespace IntroState

AppIntroState::~AppIntroState() {
    if (UILoadingScreenPanel* panel = m_LoadingScreenPanel.Get()) {
        panel->OnDone.RemoveListener(LoadingDoneListener());
    }
}

int AppIntroState::Entries() {
    return IntroState::Entries();
}

void AppIntroState::OnEnterState(int prevState) {
    BaseApplicationState::OnEnterState(prevState);
    // Counted before the choice, so the first entry sees 1 and goes to HandleIntroDone, and the
    // second sees 2 and shows the loading screen.
    ++IntroState::Entries();
    if (IntroState::Entries() > 1) {
        ShowLoadingScreen();
    } else {
        HandleIntroDone();
    }
    // On a first start that went straight on to the hub this comes after the hub's entry, which keeps it.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetBackgroundPlaylist(std::make_shared<LoadingScreenPlaylist>());
    }
}

void AppIntroState::HandleIntroDone() {
    const GameProgressData* standard =
        OrvelApp::Instance().GetGameProgressManager().GetGameProgressData(GameId(GameType::OrvelStandard));
    // Missing progress data counts as 0.
    const int progress = standard != nullptr ? standard->Progress : 0;
    // Below the threshold the player goes on without a loading screen or a welcome advert; a
    // progress equal to the threshold already gets both.
    if (progress < LOADING_SCREEN_PROGRESS) {
        HandleLoadingScreenDone();
        return;
    }
    // Requested before the loading screen, so the advert can load while the screen is up.
    AdsManager::Instance().LoadWelcomeInterstitial();
    ShowLoadingScreen();
}

void AppIntroState::ShowLoadingScreen() {
    UIManager* ui = UIManager::Instance();
    UILoadingScreenPanel* panel =
        ui != nullptr ? ui->CreatePanel<UILoadingScreenPanel>(PanelID::LoadingScreen) : nullptr;
    if (panel == nullptr) {
        return;
    }
    m_LoadingScreenPanel = panel;
    panel->SetLoadingScreenTime(IntroState::Entries() < 2 ? FIRST_LOADING_SECONDS : LATER_LOADING_SECONDS);
    // Added before Show, so a panel that finishes at once is still heard.
    panel->OnDone.AddListener(LoadingDoneListener());
    panel->Show();
}

void AppIntroState::HandleLoadingScreenDone() {
    ReachConnection();
    // Stays in this state while offline; ReachConnection has put up the panel whose closing leads
    // back here.
    if (!IsConnected()) {
        return;
    }
    TransitionParent(ApplicationStateId::MainHub);
    IntroState::ReportEntered(ApplicationStateId::MainHub);
    AdsManager::Instance().ShowInterstitialAd(true);
}

bool AppIntroState::IsConnected() const {
    OrvelApp& app = OrvelApp::Instance();
    // A player on the first run is never held.
    return !PlayerProfile::HasReturned() || app.GetNetworkManager().IsConnected();
}

void AppIntroState::ReachConnection() {
    // The stored panel also serves as a flag, so repeated calls do not stack a second one.
    if (IsConnected() || m_NoConnectionPanel) {
        return;
    }
    UIManager* ui = UIManager::Instance();
    UIPanel* panel = ui != nullptr ? ui->CreatePanel(PanelID::NoConnection) : nullptr;
    if (panel == nullptr) {
        return;
    }
    m_NoConnectionPanel = panel;
    panel->Show();
    panel->OnPanelClose.AddListener(ZarnTools::Callback<PanelID>(this, &AppIntroState::HandleConnectionReached));
    // Only a disconnection during the first entry is logged.
    if (IntroState::Entries() < 2) {
        OrvelApp::Instance().GetAnalytics().LogNetworkDisconnected();
    }
}

void AppIntroState::HandleConnectionReached(PanelID /*panel*/) {
    if (!IsConnected()) {
        return;
    }
    HandleLoadingScreenDone();
    m_NoConnectionPanel.Reset();
}

// Goes to the hub without the connection check and the advert of HandleLoadingScreenDone.
void AppIntroState::HandleIntroStateDone() {
    TransitionParent(ApplicationStateId::MainHub);
    IntroState::ReportEntered(ApplicationStateId::MainHub);
}

void AppIntroState::OnLeaveState(int newState) {
    BaseApplicationState::OnLeaveState(newState);
    if (UILoadingScreenPanel* panel = m_LoadingScreenPanel.Get()) {
        // Removed before Close, so that closing the panel cannot set off another transition from a
        // state that is being left.
        panel->OnDone.RemoveListener(LoadingDoneListener());
        panel->Close();
    }
    m_LoadingScreenPanel.Reset();
}

} // namespace Orvel
