/*
 * Runs the level menu of a challenge from a setup record, so both challenges share this code and
 * differ in panels, game, mode and the function that fills the popup. Entering builds the level
 * menu and a hidden popup and binds their events. Choosing a level stores its game data and shows
 * the popup, whose play event raises OnPlayGame with that data. Leaving unbinds at once but closes
 * the panels only after a fade, and the visit number tells a late fade callback whether the panels
 * are still its own.
 */
#include "shell/menus/ChallengeMenuState.h"

#include "screens/levels/UILevelMenuBase.h"
#include "shell/app/OrvelApp.h"
#include "shell/menus/PanelFades.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace ChallengeMenus {

// The cast picks out the popup that has star times; a popup of another kind is left unchanged.
void PrepareTimes(ChallengeInfoView& info) {
    if (auto* time = dynamic_cast<TimeChallengeInfoView*>(&info)) {
        time->PrepareRequiredTimeForStars();
    }
}

void PrepareTaps(ChallengeInfoView& info) {
    if (auto* taps = dynamic_cast<TapChallengeInfoView*>(&info)) {
        taps->PrepareRequiredTaps();
    }
}

const ChallengeMenuSetup TIME_CHALLENGE{
    MenuStateId::TimeChallengeSelectMenu, PanelID::TimeChallengeLevelMenu, PanelID::TimeChallengeInfoPanel,
    GameType::OrvelTimeChallenge,         EGameMode::TimeChallenge,        &PrepareTimes};
const ChallengeMenuSetup TAP_CHALLENGE{
    MenuStateId::TapChallengeSelectMenu, PanelID::TapChallengeLevelMenu, PanelID::TapChallengeInfoPanel,
    GameType::OrvelTapChallenge,         EGameMode::TapChallenge,        &PrepareTaps};

} // namespace ChallengeMenus

TimeChallengeMenuState::TimeChallengeMenuState() : ChallengeMenuState(ChallengeMenus::TIME_CHALLENGE) {
}

TapChallengeMenuState::TapChallengeMenuState() : ChallengeMenuState(ChallengeMenus::TAP_CHALLENGE) {
}

ChallengeMenuState::ChallengeMenuState(const ChallengeMenuSetup& setup) : BaseMenuState(setup.StateId), m_Setup(setup) {
}

ChallengeMenuState::~ChallengeMenuState() {
    UnbindEvents();
}

void ChallengeMenuState::OnEnterState(int prevState) {
    // Raised before LoadUI because the fade callbacks capture it: when the fade-out of visit 1
    // ends during visit 2, it compares 1 with 2 and closes nothing.
    ++m_Visit;
    const GameProgressData* record =
        OrvelApp::Instance().GetGameProgressManager().GetGameProgressData(GameId(m_Setup.Game));
    LoadUI();
    BindEvents();
    BaseMenuState::OnEnterState(prevState);
    // Straight from the main menu into a challenge never played, its first level is offered at once.
    if (prevState == StateNumber(MenuStateId::MainMenu) && record != nullptr && record->Progress == 0) {
        // Comes after BindEvents, so the popup's play control already has its listener when the
        // popup appears.
        HandleLevelSelected(1);
    }
}

void ChallengeMenuState::LoadUI() {
    // Panels of the last visit still fading out (a game left at once) go now: this visit starts from fresh ones.
    UnloadUI();
    BaseMenuState::LoadUI();
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) {
        return;
    }
    m_InfoPanel = ScreenView<ChallengeInfoView>(ui->CreatePanel(m_Setup.InfoPanel));
    if (UIPanel* info = m_InfoPanel.GetScreen()) {
        info->Hide();
    }
    m_LevelMenu = ui->CreatePanel<UILevelMenuBase>(m_Setup.LevelMenu);
    UILevelMenuBase* menu = m_LevelMenu.Get();
    if (menu == nullptr) {
        return;
    }
    menu->Show();
    menu->Initialize();
    FadeInThen(*menu, [this, visit = m_Visit] {
        // The handle is read again when the fade ends, since the menu may have been closed or
        // replaced by then.
        if (UILevelMenuBase* shown = m_LevelMenu.Get(); shown != nullptr && visit == m_Visit) {
            shown->ShowLevelButtons();
        }
    });
}

void ChallengeMenuState::BindEvents() {
    if (UILevelMenuBase* menu = m_LevelMenu.Get()) {
        menu->OnBackPressed.AddListener({this, &ChallengeMenuState::HandleBackButtonPressed});
        menu->OnLevelSelected.AddListener({this, &ChallengeMenuState::HandleLevelSelected});
    }
    if (ChallengeInfoView* info = m_InfoPanel.Get()) {
        info->OnPlayPressed.AddListener({this, &ChallengeMenuState::LaunchGame});
    }
}

void ChallengeMenuState::UnbindEvents() {
    if (UILevelMenuBase* menu = m_LevelMenu.Get()) {
        menu->OnBackPressed.RemoveListener({this, &ChallengeMenuState::HandleBackButtonPressed});
        menu->OnLevelSelected.RemoveListener({this, &ChallengeMenuState::HandleLevelSelected});
    }
    if (ChallengeInfoView* info = m_InfoPanel.Get()) {
        info->OnPlayPressed.RemoveListener({this, &ChallengeMenuState::LaunchGame});
    }
}

void ChallengeMenuState::HandleLevelSelected(int level) {
    // Each choice makes a new object, so picking level 7 after level 4 does not alter data already
    // handed to a listener. LaunchGame passes on the latest one.
    m_GameData = std::make_shared<OrvelGameData>(m_Setup.Mode, GameId(m_Setup.Game), level, 0);
    ChallengeInfoView* info = m_InfoPanel.Get();
    if (info == nullptr) {
        return;
    }
    // The level has to be set before PrepareInfo, which receives the popup alone and no level.
    info->m_Level = level;
    info->SetRvState(level);
    m_Setup.PrepareInfo(*info);
    m_InfoPanel.GetScreen()->Show();
}

void ChallengeMenuState::LaunchGame() {
    OnPlayGame.Invoke(m_GameData);
}

void ChallengeMenuState::HandleBackButtonPressed() {
    OnBackToMainMenu.Invoke();
    TransitionParentReported(MenuStateId::MainMenu);
}

void ChallengeMenuState::OnLeaveState(int newState) {
    // Unbound before the fades start, so a tap on a level or on back while the panels fade no
    // longer reaches this state.
    UnbindEvents();
    FadeOutAndUnload(m_LevelMenu.Get());
    FadeOutAndUnload(m_InfoPanel.GetScreen());
    BaseMenuState::OnLeaveState(newState);
}

// Whichever panel's fade ends first closes both panels through UnloadUI; the other callback then
// finds the handles reset and has nothing left to close.
void ChallengeMenuState::FadeOutAndUnload(UIPanel* panel) {
    if (panel == nullptr) {
        return;
    }
    FadeOutThen(*panel, [this, visit = m_Visit] {
        if (visit == m_Visit) {
            UnloadUI();
        }
    });
}

void ChallengeMenuState::UnloadUI() {
    if (UIPanel* menu = m_LevelMenu.Get()) {
        menu->Close();
    }
    m_LevelMenu.Reset();
    if (UIPanel* info = m_InfoPanel.GetScreen()) {
        info->Close();
    }
    m_InfoPanel.Reset();
}

} // namespace Orvel
