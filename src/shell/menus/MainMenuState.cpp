/*
 * Answers the buttons of the carousel's game page while the main menu is the current state.
 * Entering finds the page and binds to it; leaving unbinds and closes the advertising panel if
 * there is one. A handler either builds game data and raises OnPlayGame, moves the menu machine,
 * or opens a panel. The play button, the level menu and the hard mode first pass the returning
 * player check, while play, settings and calendar ask the player action manager.
 */
#include "shell/menus/MainMenuState.h"

#include "engine/host/Host.h"
#include "progression/unlocks/PayPerPlayData.h"
#include "puzzle/levels/OrvelLevelLoader.h"
#include "screens/hub/UIMainHubGameSectionPanel.h"
#include "screens/settings/UISettingsPanel.h"
#include "services/ads/AdsManager.h"
#include "services/remote/RemoteConfig.h"
#include "shell/app/OrvelApp.h"
#include "shell/flow/ApplicationFlowController.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace MainMenu {

bool CanPerform(EPlayerActionType action) {
    return OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager().CanPerformAction(action);
}

// A game without a record counts as progress 0, which makes its next level 1.
int ProgressOf(int gameId) {
    const GameProgressData* data = OrvelApp::Instance().GetGameProgressManager().GetGameProgressData(gameId);
    return data != nullptr ? data->Progress : 0;
}

// The standard game stands in while there is no remote config.
int DefaultGameId() {
    const std::shared_ptr<RemoteConfig>& remote = AdsManager::Instance().GetRemoteConfig();
    return remote != nullptr ? remote->GameTypeAsDefault() : GameId(GameType::OrvelStandard);
}

} // namespace MainMenu

MainMenuState::~MainMenuState() {
    UnbindGamePage();
}

bool MainMenuState::PassesReturningPlayerCheck() {
    OrvelApp& app = OrvelApp::Instance();
    // A player who has not returned passes without the connection being asked about; only a
    // returning player who is offline goes on below.
    if (!PlayerProfile::HasReturned() || app.GetNetworkManager().IsConnected()) {
        return true;
    }
    if (ApplicationFlowController* flow = ApplicationFlowController::Instance()) {
        flow->StateMachine().TransitionTo(StateNumber(ApplicationStateId::Intro));
    }
    app.GetAnalytics().LogNetworkDisconnected();
    // The application may already be on its way to the intro, so callers drop their action on
    // false.
    return false;
}

// The next level is the stored progress plus one. Standard progress 7 gives standard level 8 in
// Level mode. With standard progress 0 and a default game whose progress is 2, the result is that
// game's level 3, in the mode the level loader names for it.
std::shared_ptr<AGameData> MainMenuState::NextGameData() {
    const int standard = GameId(GameType::OrvelStandard);
    const int progress = MainMenu::ProgressOf(standard);
    if (progress >= 1) {
        return std::make_shared<OrvelGameData>(EGameMode::Level, standard, progress + 1, 0);
    }
    const int gameId = MainMenu::DefaultGameId();
    return std::make_shared<OrvelGameData>(OrvelLevelLoader::GetGameMode(gameId), gameId,
                                           MainMenu::ProgressOf(gameId) + 1, 0);
}

void MainMenuState::OnEnterState(int prevState) {
    BaseMenuState::OnEnterState(prevState);
    LoadUI();
    BindGamePage();
}

void MainMenuState::LoadUI() {
    BaseMenuState::LoadUI();
    m_MainHubGameSectionPanel = CarouselPage<UIMainHubGameSectionPanel>(EMainHubSelection::Game);
}

void MainMenuState::BindGamePage() {
    if (UIMainHubGameSectionPanel* page = m_MainHubGameSectionPanel.Get()) {
        page->OnCustomGamePressed.AddListener({this, &MainMenuState::HandleCustomGame});
        page->OnCustomGameLevelsMenuPressed.AddListener({this, &MainMenuState::HandleCustomGameLevelMenu});
        page->OnHardModePressed.AddListener({this, &MainMenuState::HandleHardModeGame});
        page->OnSettingsPressed.AddListener({this, &MainMenuState::HandleSettings});
        page->OnCalendarPressed.AddListener({this, &MainMenuState::HandleCalendarPressed});
    }
}

void MainMenuState::UnbindGamePage() {
    // These removals mirror BindGamePage one for one; a listener added there and missed here would
    // still call this state after it was left.
    if (UIMainHubGameSectionPanel* page = m_MainHubGameSectionPanel.Get()) {
        page->OnCustomGamePressed.RemoveListener({this, &MainMenuState::HandleCustomGame});
        page->OnCustomGameLevelsMenuPressed.RemoveListener({this, &MainMenuState::HandleCustomGameLevelMenu});
        page->OnHardModePressed.RemoveListener({this, &MainMenuState::HandleHardModeGame});
        page->OnSettingsPressed.RemoveListener({this, &MainMenuState::HandleSettings});
        page->OnCalendarPressed.RemoveListener({this, &MainMenuState::HandleCalendarPressed});
    }
}

void MainMenuState::OnLeaveState(int newState) {
    UnbindGamePage();
    if (UIManager* ui = UIManager::Existing()) {
        if (UIPanel* advertising = ui->GetPanel(PanelID::AdvertisingPanel)) {
            advertising->Close();
        }
    }
    BaseMenuState::OnLeaveState(newState);
}

void MainMenuState::HandleCustomGame() {
    // The action check comes first, so a press that is not allowed never sends an offline player
    // to the intro.
    if (!MainMenu::CanPerform(EPlayerActionType::CustomGame) || !PassesReturningPlayerCheck()) {
        return;
    }
    OnPlayGame.Invoke(NextGameData());
}

void MainMenuState::HandleCustomGameLevelMenu() {
    if (!PassesReturningPlayerCheck()) {
        return;
    }
    TransitionParentReported(MenuStateId::LevelSelectMenu);
}

void MainMenuState::HandleHardModeGame() {
    if (!PassesReturningPlayerCheck()) {
        return;
    }
    // This only prepares the offer, at 6000 gold; the game starts later, when the panel's play
    // event reaches HandleHardModeEntered.
    auto data = std::make_shared<PayPerPlayData>(HARD_MODE_PRODUCT_ID, "hard_mode",
                                                 Currency(ECurrencyType::Gold, Engine::BigInt(HARD_MODE_GOLD_PRICE)));
    UIManager* ui = UIManager::Instance();
    m_PayPerPlayPanel = ScreenView<PayPerPlayView>(ui != nullptr ? ui->CreatePanel(PanelID::PayPerPlayPanel) : nullptr);
    if (PayPerPlayView* panel = m_PayPerPlayPanel.Get()) {
        // The data is moved into the call and must not be used after this line.
        panel->Initialize(std::move(data), "hard_mode_request_popup_description");
        // The panel may already be open with this listener from an earlier press.
        panel->OnPlayPressed.RemoveListener({this, &MainMenuState::HandleHardModeEntered});
        panel->OnPlayPressed.AddListener({this, &MainMenuState::HandleHardModeEntered});
    }
}

void MainMenuState::HandleHardModeEntered() {
    // The offer is closed before the game is announced, so the panel is not left open over the
    // change to the game.
    if (UIManager* ui = UIManager::Existing(); ui != nullptr && ui->GetPanel(PanelID::PayPerPlayPanel) != nullptr) {
        ui->ClosePanel(PanelID::PayPerPlayPanel);
    }
    const int hard = GameId(GameType::Hard);
    // The level follows the hard game's own progress, not the standard one: hard progress 4 starts
    // hard level 5.
    OnPlayGame.Invoke(std::make_shared<OrvelGameData>(EGameMode::Hard, hard, MainMenu::ProgressOf(hard) + 1, 0));
}

void MainMenuState::HandleSettings() {
    if (!MainMenu::CanPerform(EPlayerActionType::SettingsMenu)) {
        return;
    }
    UIManager* ui = UIManager::Instance();
    UISettingsPanel* panel = ui != nullptr ? ui->CreatePanel<UISettingsPanel>(PanelID::Settings) : nullptr;
    m_SettingsPanel = panel;
    if (panel != nullptr) {
        panel->Show();
    }
}

void MainMenuState::HandleCalendarPressed() {
    UIManager* ui = UIManager::Instance();
    // A calendar that is already open ends the press here, so a double tap neither builds a second
    // panel nor informs the action manager twice.
    if (!MainMenu::CanPerform(EPlayerActionType::Calendar) || ui == nullptr ||
        ui->GetPanel(PanelID::Calendar) != nullptr) {
        return;
    }
    UIPanel* panel = ui->CreatePanel(PanelID::Calendar);
    m_CalendarPanel = panel;
    if (panel == nullptr) {
        return;
    }
    // A panel that does not offer the calendar view is still shown, only without Initialize.
    if (auto* calendar = dynamic_cast<CalendarView*>(panel)) {
        calendar->Initialize();
    }
    panel->Show();
    // Reached only after the panel was created and shown, so a failed creation does not count as a
    // calendar visit.
    OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager().InformAboutAction(EPlayerActionType::Calendar);
}

void MainMenuState::HandleExitGame() {
    UIManager* ui = UIManager::Instance();
    UISimplePopup* popup = ui != nullptr ? ui->GetSimplePopupPanel() : nullptr;
    if (popup == nullptr) {
        return;
    }
    popup->Initialize(EPopupMode::YesNo, "quit_title", "quit_description", true, true);
    popup->OnPopupResult.AddListener({this, &MainMenuState::HandleQuitPopupResult});
}

void MainMenuState::HandleQuitPopupResult(ESimplePopupResult result) {
    UIManager* ui = UIManager::Existing();
    // The listener comes off whatever the answer was; otherwise asking again on the same popup
    // would add it a second time.
    if (UISimplePopup* popup = ui != nullptr ? ui->GetPanel<UISimplePopup>(PanelID::SimplePopup) : nullptr) {
        popup->OnPopupResult.RemoveListener({this, &MainMenuState::HandleQuitPopupResult});
    }
    // On Yes the popup stays open and the host, if there is one, is asked to quit. Any other
    // result closes the popup and the game goes on.
    if (result == ESimplePopupResult::Yes) {
        const Engine::Runtime* runtime = Engine::Runtime::Current();
        if (Engine::Host* host = runtime != nullptr ? runtime->GetService<Engine::Host>() : nullptr) {
            host->RequestQuit();
        }
        return;
    }
    if (ui != nullptr) {
        ui->ClosePanel(PanelID::SimplePopup);
    }
}

} // namespace Orvel
