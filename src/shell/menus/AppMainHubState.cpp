/*
 * Runs the hub as one application state with a state machine of menu pages inside it. Entering
 * creates the hub and background panels, subscribes to their buttons and to the pages, and opens
 * the page last visited; leaving undoes this. Section buttons go through `EnterSection` to the
 * inner machine. A press on play stores the starting data in `OrvelApp`, fades to black and then
 * moves the parent machine to the game state. `m_LastEnteredState` and `m_PlayPressedIn` carry the
 * page over to the next visit.
 */
#include "shell/menus/AppMainHubState.h"

#include "screens/hub/UIMainHubPanel.h"
#include "screens/menu/UIBackgroundPanel.h"
#include "shell/app/OrvelApp.h"
#include "shell/menus/ChallengeMenuState.h"
#include "shell/menus/ChallengeSelectionMenuState.h"
#include "shell/menus/LevelSelectMenuState.h"
#include "shell/menus/MainMenuState.h"
#include "shell/menus/PageMenuStates.h"
#include "toolkit/audio/AudioManager.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

// Builds the pages once and hands them to the state machine, which owns them from then on; the
// member pointers only observe and are valid as long as the machine lives. The tier decides
// between the two shops, so one of `m_ShopMenuState` and `m_RvShopMenuState` is always null and
// has to be checked before use.
AppMainHubState::AppMainHubState()
    : BaseApplicationState(ApplicationStateId::MainHub),
      m_MenuStateMachine(std::make_unique<ZarnTools::FiniteStateMachine>()),
      analytics(OrvelApp::Instance().GetAnalytics()) {
    // The tier is known here because the app's start-up ran before the states were built.
    const bool premium = OrvelApp::Instance().GetCountriesIdentifier().Type() == ETierType::Premium;
    auto mainMenu = std::make_unique<MainMenuState>();
    std::unique_ptr<ShopMenuState> shop = premium ? std::make_unique<ShopMenuState>() : nullptr;
    std::unique_ptr<RvShopMenuState> rvShop = premium ? nullptr : std::make_unique<RvShopMenuState>();
    auto profile = std::make_unique<ProfileMenuState>();
    auto highscores = std::make_unique<HighscoresMenuState>();
    auto levelSelect = std::make_unique<LevelSelectMenuState>();
    auto timeChallenge = std::make_unique<TimeChallengeMenuState>();
    auto tapChallenge = std::make_unique<TapChallengeMenuState>();
    auto challengeSelection = std::make_unique<ChallengeSelectionMenuState>();
    auto quests = std::make_unique<QuestsMenuState>();

    // The addresses are taken before the moves below, after which the local pointers are null.
    m_MainMenuState = mainMenu.get();
    m_ShopMenuState = shop.get();
    m_RvShopMenuState = rvShop.get();
    m_ProfileMenuState = profile.get();
    m_HighscoresMenuState = highscores.get();
    m_LevelSelectMenuState = levelSelect.get();
    m_TimeChallengeMenuState = timeChallenge.get();
    m_TapChallengleMenuState = tapChallenge.get();
    m_ChallengeSelectionMenuState = challengeSelection.get();
    m_QuestMenuState = quests.get();

    m_MenuStateMachine->AddState(std::move(mainMenu));
    if (shop) {
        m_MenuStateMachine->AddState(std::move(shop));
    } else {
        m_MenuStateMachine->AddState(std::move(rvShop));
    }
    m_MenuStateMachine->AddState(std::move(profile));
    m_MenuStateMachine->AddState(std::move(highscores));
    m_MenuStateMachine->AddState(std::move(levelSelect));
    m_MenuStateMachine->AddState(std::move(timeChallenge));
    m_MenuStateMachine->AddState(std::move(tapChallenge));
    m_MenuStateMachine->AddState(std::move(challengeSelection));
    m_MenuStateMachine->AddState(std::move(quests));
}

// Covers destruction while the hub is still the current state. The machine and its pages are
// members and still exist while this body runs.
AppMainHubState::~AppMainHubState() {
    UnbindEvents();
}

void AppMainHubState::OnEnterState(int prevState) {
    BaseApplicationState::OnEnterState(prevState);
    // Binding comes before the transition, so that `HandleMenuStateChanged` hears of the first
    // page and can mark the game section on the hub panel.
    BindEvents();
    m_MenuStateMachine->TransitionTo(StateNumber(m_LastEnteredState));
    // Coming from the intro, its music goes on.
    if (prevState != StateNumber(ApplicationStateId::Intro)) {
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->SetBackgroundPlaylist(std::make_shared<MainMenuPlaylist>());
        }
    }
}

// The panels are created first because the button listeners are attached through `m_MainHubPanel`.
// The page pointers used here are set in the constructor for both tiers, so they need no check.
// Every listener added here has its removal in `UnbindEvents`.
void AppMainHubState::BindEvents() {
    if (UIManager* ui = UIManager::Instance()) {
        m_MainHubPanel = ui->CreatePanel<UIMainHubPanel>(PanelID::MainHub);
        if (UIMainHubPanel* hub = m_MainHubPanel.Get()) {
            hub->Initialize();
            hub->Show();
        }
        m_BackgroundPanel = ui->CreatePanel<UIBackgroundPanel>(PanelID::BackgroundPanel);
        if (UIBackgroundPanel* background = m_BackgroundPanel.Get()) {
            background->Show();
        }
    }
    m_MenuStateMachine->OnStateChanged.AddListener({this, &AppMainHubState::HandleMenuStateChanged});
    m_MainMenuState->OnGameSelected.AddListener({this, &AppMainHubState::HandleGameSelected});
    m_MainMenuState->OnPlayGame.AddListener({this, &AppMainHubState::HandlePlayGame});
    m_LevelSelectMenuState->OnPlayGame.AddListener({this, &AppMainHubState::HandlePlayGame});
    m_TimeChallengeMenuState->OnPlayGame.AddListener({this, &AppMainHubState::HandlePlayGame});
    m_TapChallengleMenuState->OnPlayGame.AddListener({this, &AppMainHubState::HandlePlayGame});
    if (UIMainHubPanel* hub = m_MainHubPanel.Get()) {
        hub->OnGameSectionPressed.AddListener({this, &AppMainHubState::HandleGameSection});
        hub->OnChallengeSelectionPressed.AddListener({this, &AppMainHubState::HandleChallengeMode});
        hub->OnAdventCalendarPressed.AddListener({this, &AppMainHubState::HandleAdventCallendar});
        hub->OnShopPressed.AddListener({this, &AppMainHubState::HandleShop});
        hub->OnProfileSectionPressed.AddListener({this, &AppMainHubState::HandleProfileSection});
        hub->OnQuestsSectionPressed.AddListener({this, &AppMainHubState::HandleQuestsSection});
    }
}

// Runs on leaving the hub and again in the destructor. By the second time the panel handle has
// been reset, so the button part is skipped.
void AppMainHubState::UnbindEvents() {
    m_MenuStateMachine->OnStateChanged.RemoveListener({this, &AppMainHubState::HandleMenuStateChanged});
    m_MainMenuState->OnGameSelected.RemoveListener({this, &AppMainHubState::HandleGameSelected});
    m_MainMenuState->OnPlayGame.RemoveListener({this, &AppMainHubState::HandlePlayGame});
    m_LevelSelectMenuState->OnPlayGame.RemoveListener({this, &AppMainHubState::HandlePlayGame});
    m_TimeChallengeMenuState->OnPlayGame.RemoveListener({this, &AppMainHubState::HandlePlayGame});
    m_TapChallengleMenuState->OnPlayGame.RemoveListener({this, &AppMainHubState::HandlePlayGame});
    if (UIMainHubPanel* hub = m_MainHubPanel.Get()) {
        hub->OnGameSectionPressed.RemoveListener({this, &AppMainHubState::HandleGameSection});
        hub->OnChallengeSelectionPressed.RemoveListener({this, &AppMainHubState::HandleChallengeMode});
        hub->OnAdventCalendarPressed.RemoveListener({this, &AppMainHubState::HandleAdventCallendar});
        hub->OnShopPressed.RemoveListener({this, &AppMainHubState::HandleShop});
        hub->OnProfileSectionPressed.RemoveListener({this, &AppMainHubState::HandleProfileSection});
        hub->OnQuestsSectionPressed.RemoveListener({this, &AppMainHubState::HandleQuestsSection});
    }
}

void AppMainHubState::OnLeaveState(int newState) {
    BaseApplicationState::OnLeaveState(newState);
    // Has to come before `m_MainHubPanel` is reset, since the button listeners are removed through
    // that handle.
    UnbindEvents();
    if (UIManager* ui = UIManager::Existing()) {
        ui->ClosePanel(PanelID::MainHub);
        ui->ClosePanel(PanelID::BackgroundPanel);
    }
    m_MainHubPanel.Reset();
    m_BackgroundPanel.Reset();
    // Leaves the open page without forgetting it: `m_LastEnteredState` keeps its value and
    // `OnEnterState` reopens that page.
    m_MenuStateMachine->TransitionTo(ZarnTools::FiniteStateMachine::INVALID_STATE);
}

void AppMainHubState::HandleMenuStateChanged(int state) {
    // `INVALID_STATE` means that no page is open. `TransitionToGameState` passes through it while
    // this listener is still bound, and remembering it would make the next visit open no page.
    if (state == ZarnTools::FiniteStateMachine::INVALID_STATE) {
        return;
    }
    m_LastEnteredState = static_cast<MenuStateId>(state);
    // The main menu can also be reached without its hub button, for instance on entering the hub,
    // so the panel's selection is brought in line here.
    if (m_LastEnteredState == MenuStateId::MainMenu) {
        if (UIMainHubPanel* hub = m_MainHubPanel.Get()) {
            hub->SetHandleMenuState(EMainHubSelection::Game);
        }
    }
}

// Used for page changes during a visit. The page reopened by `OnEnterState` goes straight to the
// machine and is not logged here.
void AppMainHubState::TransitionMenuReported(MenuStateId state) {
    m_MenuStateMachine->TransitionTo(StateNumber(state));
    analytics.LogMenuStateEntered(MenuStateName(StateNumber(state)));
}

// An empty `action` means the section is open to everyone. A refused action leaves the page as it
// is and logs nothing: a tap on quests while `Quests` may not be performed does nothing, whereas
// the profile opens without being asked about.
void AppMainHubState::EnterSection(MenuStateId state, std::optional<EPlayerActionType> action) {
    if (action && !OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager().CanPerformAction(*action)) {
        return;
    }
    TransitionMenuReported(state);
}

void AppMainHubState::HandleGameSection() {
    EnterSection(MenuStateId::MainMenu, std::nullopt);
}

void AppMainHubState::HandleChallengeMode() {
    EnterSection(MenuStateId::ChallengeSelectionMenu, EPlayerActionType::Challenges);
}

void AppMainHubState::HandleAdventCallendar() {
    EnterSection(MenuStateId::CalendarMenu, std::nullopt);
}

void AppMainHubState::HandleShop() {
    EnterSection(MenuStateId::ShopMenu, EPlayerActionType::Shop);
}

void AppMainHubState::HandleProfileSection() {
    EnterSection(MenuStateId::ProfileMenu, std::nullopt);
}

void AppMainHubState::HandleQuestsSection() {
    EnterSection(MenuStateId::QuestsMenu, EPlayerActionType::Quests);
}

void AppMainHubState::HandlePlayGame(const std::shared_ptr<AGameData>& gameData) {
    // Stored before the fade begins, because the game state is entered from the fade's callback.
    // Data that is not an `OrvelGameData` becomes null in this cast.
    OrvelApp::Instance().SetGameStartingData(std::dynamic_pointer_cast<OrvelGameData>(gameData));
    // Taken at the press. If play is pressed in level select and the profile is tapped during the
    // fade, `m_LastEnteredState` moves to `ProfileMenu` while this stays `LevelSelectMenu`.
    m_PlayPressedIn = m_LastEnteredState;
    if (UIManager* ui = UIManager::Instance()) {
        // The callback captures `this`, so the hub state has to exist until the fade has finished.
        ui->BlackScreenFadeIn([this] { TransitionToGameState(); });
    }
}

// Starts the game from its saved progress: a record with `Progress` 7 passes 7 on, and a game
// without a record starts with 0. From there it follows the same path as `HandlePlayGame`.
void AppMainHubState::HandleGameSelected(int gameId) {
    const GameProgressData* record = OrvelApp::Instance().GetGameProgressManager().GetGameProgressData(gameId);
    OrvelApp::Instance().SetGameStartingData(
        std::make_shared<OrvelGameData>(EGameMode::Level, gameId, record != nullptr ? record->Progress : 0, 0));
    m_PlayPressedIn = m_LastEnteredState;
    if (UIManager* ui = UIManager::Instance()) {
        ui->BlackScreenFadeIn([this] { TransitionToGameState(); });
    }
}

// Ends a press on play once the screen is black. Without a parent machine there is nowhere to go,
// and the hub stays as it is.
void AppMainHubState::TransitionToGameState() {
    ZarnTools::FiniteStateMachine* application = GetParent();
    if (application == nullptr) {
        return;
    }
    const ZarnTools::IBaseState* current = application->CurrentState();
    // Two presses during one fade can each bring a callback here; the later one finds the game
    // state current and must not enter it again.
    if (current != nullptr && current->GetStateId() == StateNumber(ApplicationStateId::Game)) {
        return;
    }
    // The menu state is left first; the one in which play was pressed is remembered for the next visit (the hub comes
    // back on its game page, which a section tapped during the fade would no longer match).
    m_MenuStateMachine->TransitionTo(ZarnTools::FiniteStateMachine::INVALID_STATE);
    m_LastEnteredState = m_PlayPressedIn;
    // Going through `INVALID_STATE` keeps leaving the hub and entering the game as two separate
    // steps.
    application->TransitionTo(ZarnTools::FiniteStateMachine::INVALID_STATE);
    application->TransitionTo(StateNumber(ApplicationStateId::Game));
    analytics.LogApplicationStateEntered(ApplicationStateName(StateNumber(ApplicationStateId::Game)));
}

void AppMainHubState::HandleBackToMainMenu() {
    TransitionMenuReported(MenuStateId::MainMenu);
}

void AppMainHubState::HandleRateUs() {
    TransitionMenuReported(MenuStateId::RateUsMenu);
}

// Opens the page from which the given kind of game is started. `Invalid` leads to the main menu,
// and a kind without a case here changes neither the page nor the log.
void AppMainHubState::TransitionToGameMenuState(GameType game) {
    switch (game) {
    case GameType::OrvelStandard:
        TransitionMenuReported(MenuStateId::LevelSelectMenu);
        break;
    case GameType::OrvelTimeChallenge:
        TransitionMenuReported(MenuStateId::TimeChallengeSelectMenu);
        break;
    case GameType::OrvelTapChallenge:
        TransitionMenuReported(MenuStateId::TapChallengeSelectMenu);
        break;
    case GameType::Invalid:
        TransitionMenuReported(MenuStateId::MainMenu);
        break;
    default:
        break;
    }
}

} // namespace Orvel
