/*
 * Implements the steps a tutorial flowchart runs. A step starts in OnEnter and hands control on by
 * calling Continue; DescribeFields binds its settings to named data fields beforehand. Most steps
 * continue within OnEnter, while ClosePanelCommand can wait for a panel's close event and
 * ShowTutorialDialogCommand for a button or a timer. Steps share no state directly: they meet in
 * the UI manager's open panels, above all the tutorial dialog, which one step opens and later ones
 * look up. Where a panel is missing, the step skips its work and still continues, so the tutorial
 * does not stall.
 */
#include "shell/tutorials/ActionCommands.h"

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "progression/achievements/AchievementManager.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "screens/calendar/UICalendarUnlockedPopup.h"
#include "screens/tutorial/UIShadowTutorialPanel.h"
#include "services/ads/AdsManager.h"
#include "shell/app/OrvelApp.h"
#include "shell/core/GameplayCore.h"
#include "shell/games/GameInstancesManager.h"
#include "shell/games/OrvelGame.h"
#include "shell/tutorials/TutorialEnumNames.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

namespace {

Engine::Vec2Int TutorialCell(Engine::Vec2 cell) {
    return {static_cast<int>(std::lround(cell.x)), static_cast<int>(std::lround(cell.y))};
}

// The active game shows no tutorial dialogs (the hard mode hides the fluid and talks no one through it).
bool TutorialDialogsSilenced() {
    // HasInstance is asked first so that Instance is not used without an app. With no app or no
    // active game, dialogs are allowed.
    if (!OrvelApp::HasInstance()) {
        return false;
    }
    GameInstancesManager& games = OrvelApp::Instance().GetGameInstancesManager();
    if (!games.HasActiveInstance()) {
        return false;
    }
    const OrvelGameController* controller = games.ActiveGameInstance->GameController();
    return controller != nullptr && !controller->EnableTutorial();
}

// Joins the verb and the action names with single spaces; an empty list gives the verb alone.
template <class E> std::string ActionList(std::string_view verb, const std::vector<E>& actions) {
    std::string text(verb);
    for (E action : actions) {
        text += ' ';
        text += EnumText(action);
    }
    return text;
}

} // namespace

// Null covers three cases: no UI manager, no such panel open, or a panel of another class under
// that id.
UITutorialDialog* OpenTutorialDialog() {
    UIManager* ui = UIManager::Existing();
    return ui != nullptr ? dynamic_cast<UITutorialDialog*>(ui->GetPanel(PanelID::TutorialDialog)) : nullptr;
}

void ClosePanelCommand::DescribeFields(Engine::Fields& fields) {
    fields.Required("Panel", Panel);
}

void ClosePanelCommand::OnEnter() {
    UIManager* ui = UIManager::Existing();
    UIPanel* panel = ui != nullptr ? ui->GetPanel(Panel) : nullptr;
    if (panel == nullptr) {
        // Nothing to close is as good as closed: the block goes on instead of stopping here for good.
        Continue();
        return;
    }
    m_Watched = Engine::Handle<UIPanel>(*panel);
    // The handle and the listener are set before Close, because a panel that closes at once would
    // otherwise raise its event unheard and the step would wait forever.
    panel->OnPanelClose.AddListener(ZarnTools::Callback<PanelID>(this, &ClosePanelCommand::HandlePanelClosed));
    panel->Close();
}

// The id is not needed, as the listener sits on the one watched panel. Unhooking and clearing the
// handle come before Continue, so OnDestroy later finds nothing left to remove.
void ClosePanelCommand::HandlePanelClosed(PanelID /*id*/) {
    if (UIPanel* panel = m_Watched.Get()) {
        panel->OnPanelClose.RemoveListener(ZarnTools::Callback<PanelID>(this, &ClosePanelCommand::HandlePanelClosed));
    }
    m_Watched = {};
    Continue();
}

// Matters when the command is destroyed while still waiting for the panel to close.
void ClosePanelCommand::OnDestroy() {
    if (UIPanel* panel = m_Watched.Get()) {
        panel->OnPanelClose.RemoveListener(ZarnTools::Callback<PanelID>(this, &ClosePanelCommand::HandlePanelClosed));
    }
}

void CreatePanelCommand::DescribeFields(Engine::Fields& fields) {
    fields.Optional("XPos", XPos);
    fields.Optional("YPos", YPos);
}

void CreatePanelCommand::OnEnter() {
    // A shadow that is already open keeps its place; this step's XPos and YPos are then ignored.
    if (UIManager* ui = UIManager::Existing(); ui != nullptr && ui->GetPanel(PanelID::ShadowTutorialPanel) == nullptr) {
        if (auto* shadow = ui->CreatePanel<UIShadowTutorialPanel>(PanelID::ShadowTutorialPanel)) {
            shadow->Initialize(XPos, YPos);
        }
    }
    Continue();
}

void CreateCalendarPopupCommand::DescribeFields(Engine::Fields& fields) {
    fields.Required("TitleKey", TitleKey);
    fields.Required("DescriptionKey", DescriptionKey);
}

void CreateCalendarPopupCommand::OnEnter() {
    // An open popup keeps its texts, since the keys are set only on a newly created one.
    if (UIManager* ui = UIManager::Existing();
        ui != nullptr && ui->GetPanel(PanelID::CalendarUnlockedPopup) == nullptr) {
        if (auto* popup = ui->CreatePanel<UICalendarUnlockedPopup>(PanelID::CalendarUnlockedPopup)) {
            popup->SetLocalizationKeys(TitleKey.value, DescriptionKey.value);
        }
    }
    Continue();
}

void ShowTutorialDialogCommand::DescribeFields(Engine::Fields& fields) {
    fields.Required("TutorialDialogText", TutorialDialogText);
    fields.Optional("VisibleBox", VisibleBox);
    fields.Optional("ArrowVisible", ArrowVisible);
    fields.Optional("WaitForContinue", WaitForContinue);
    fields.Optional("WaitForAutoContinue", WaitForAutoContinue);
    fields.Optional("AutoContinueWaitTime", AutoContinueWaitTime);
    fields.Optional("SetCustomPositionY", SetCustomPositionY);
    fields.Optional("CustomPositionY", CustomPositionY);
}

std::string ShowTutorialDialogCommand::GetSummary() const {
    const LocalizationManager* localization = LocalizationManager::Instance();
    return localization != nullptr ? localization->GetLocalizedText(TutorialDialogText.value) : std::string();
}

void ShowTutorialDialogCommand::OnEnter() {
    // A silenced dialog also skips its waits, even with WaitForContinue set, as there would be no
    // button to press.
    if (TutorialDialogsSilenced()) {
        Continue();
        return;
    }
    // An open dialog is reused and a new one created only if there is none. Either way it is
    // initialised again before this step's settings are applied.
    UITutorialDialog* dialog = OpenTutorialDialog();
    if (dialog == nullptr) {
        if (UIManager* ui = UIManager::Existing()) {
            dialog = ui->CreatePanel<UITutorialDialog>(PanelID::TutorialDialog);
        }
    }
    m_TutorialDialog = dialog;
    if (dialog != nullptr) {
        dialog->Initialize();
        dialog->Show();
        dialog->SetMessageBoxVisibility(VisibleBox);
        dialog->SetTextKey(TutorialDialogText.value);
        dialog->ShowContinueButton(WaitForContinue);
        // This step only hides the arrow; with ArrowVisible set it leaves the placing to
        // ShowTutorialArrowCommand.
        if (!ArrowVisible) {
            dialog->SetArrow(ETutorialArrow::Right, 0, 0, false, false);
        }
        if (WaitForContinue) {
            dialog->OnContinuePressed.AddListener(ZarnTools::Callback<>(this, &ShowTutorialDialogCommand::OnContinue));
            // Records that the listener was added, so OnContinue and OnDestroy remove it only in
            // that case; a step with just a timer also ends through OnContinue.
            m_Listening = true;
        }
    }
    // The timer does not depend on the dialog, so it ends the step even when no dialog could be
    // created.
    if (WaitForAutoContinue) {
        m_AutoContinueRoutine = StartRoutine(HandleAutoContinue());
    }
    if (dialog != nullptr && SetCustomPositionY) {
        dialog->SetTutorialPosY(CustomPositionY);
    }
    // A wait without its dialog would never end; it goes on as the other steps do without their panel.
    if ((!WaitForContinue || dialog == nullptr) && !WaitForAutoContinue) {
        Continue();
    }
}

Engine::Routine ShowTutorialDialogCommand::HandleAutoContinue() {
    co_await Engine::Wait::Seconds(AutoContinueWaitTime);
    // The handle is cleared first because OnContinue stops a running routine, and here that would
    // be the very one executing this call.
    m_AutoContinueRoutine = {};
    OnContinue();
}

// Common end of the button and the timer; whichever comes first cancels the other, so the step
// continues once. With a wait of 5 seconds and a press after 2, the timer is stopped with 3
// seconds left.
void ShowTutorialDialogCommand::OnContinue() {
    if (UITutorialDialog* dialog = m_TutorialDialog.Get(); dialog != nullptr && m_Listening) {
        dialog->OnContinuePressed.RemoveListener(ZarnTools::Callback<>(this, &ShowTutorialDialogCommand::OnContinue));
    }
    m_Listening = false;
    if (m_AutoContinueRoutine.IsRunning()) {
        StopRoutine(m_AutoContinueRoutine);
    }
    Continue();
}

void ShowTutorialDialogCommand::OnDestroy() {
    if (UITutorialDialog* dialog = m_TutorialDialog.Get(); dialog != nullptr && m_Listening) {
        dialog->OnContinuePressed.RemoveListener(ZarnTools::Callback<>(this, &ShowTutorialDialogCommand::OnContinue));
    }
    m_Listening = false;
}

// Continues right after asking for the close, without waiting for the panel's close event as
// ClosePanelCommand does.
void HideTutorialDialogCommand::OnEnter() {
    if (UITutorialDialog* dialog = OpenTutorialDialog()) {
        dialog->Close();
    }
    Continue();
}

void ShowTutorialArrowCommand::DescribeFields(Engine::Fields& fields) {
    fields.Optional("ArrowVisible", ArrowVisible);
    fields.Optional("CorrectAspectRatio", CorrectAspectRatio);
    fields.Optional("ArrowType", ArrowType);
    fields.Optional("XArrowPos", XArrowPos);
    fields.Optional("YArrowPos", YArrowPos);
    fields.Optional("PipePosition", PipePosition);
    fields.Optional("ArrowStateType", ArrowStateType);
    fields.Optional("Animation", Animation);
}

std::string ShowTutorialArrowCommand::GetSummary() const {
    return std::string(ArrowVisible ? "Show " : "Hide ") + std::string(EnumText(ArrowType));
}

void ShowTutorialArrowCommand::OnEnter() {
    if (UITutorialDialog* dialog = OpenTutorialDialog()) {
        Engine::Vec2 position{XArrowPos, YArrowPos};
        // For Gameplay the board cell decides and XArrowPos and YArrowPos are ignored; the cell is
        // converted to a viewport position whose z is dropped. For Menu the two fields are used as
        // they stand.
        if (ArrowStateType == EArrowType::Gameplay) {
            const Engine::Vec3 onScreen = dialog->GetNormalizeViewportPipePostion(TutorialCell(PipePosition));
            position = {onScreen.x, onScreen.y};
        }
        // Called for a hidden arrow too, since ArrowVisible false is how this step hides it.
        dialog->SetArrow(ArrowType, position, ArrowVisible, CorrectAspectRatio);
        dialog->SetAnimationType(Animation);
    }
    Continue();
}

void ShowVFXI::DescribeFields(Engine::Fields& fields) {
    fields.Optional("ActiveVFXI", ActiveVFXI);
    fields.Optional("PositionOrvel", PositionOrvel);
}

void ShowVFXI::OnEnter() {
    if (UITutorialDialog* dialog = OpenTutorialDialog()) {
        // The position is set even when the highlight is being switched off.
        dialog->SetIluminationItem(dialog->GetNormalizeViewportPipePostion(TutorialCell(PositionOrvel)), ActiveVFXI);
    }
    Continue();
}

void LockActionCommand::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Actions", Actions);
}

std::string LockActionCommand::GetSummary() const {
    return ActionList("Lock", Actions);
}

void LockActionCommand::OnEnter() {
    PlayerActionsManager& locks = OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager();
    // Locks are set one by one and outlast this step; UnLockActionCommand is the counterpart that
    // lifts them.
    for (EPlayerActionType action : Actions) {
        locks.ForceSetActionLock(action);
    }
    Continue();
}

void UnLockActionCommand::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Actions", Actions);
    fields.Optional("GameActions", GameActions);
}

std::string UnLockActionCommand::GetSummary() const {
    return ActionList("UnLock", Actions);
}

void UnLockActionCommand::OnEnter() {
    PlayerActionsManager& locks = OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager();
    for (EPlayerActionType action : Actions) {
        locks.ForceSetActionUnLock(action);
    }
    Continue();
}

void MarkAccomplishment::DescribeFields(Engine::Fields& fields) {
    fields.Required("Achievement", Achievement);
}

std::string MarkAccomplishment::GetSummary() const {
    return std::string(EnumText(Achievement));
}

void MarkAccomplishment::OnEnter() {
    OrvelApp::Instance().GetAchievementManager().SetAchievementComplete(Achievement, 0);
    Continue();
}

void SetGamePauseCommand::DescribeFields(Engine::Fields& fields) {
    fields.Optional("PauseGame", PauseGame);
}

void SetGamePauseCommand::OnEnter() {
    // The pause state outlasts the step, so a tutorial that pauses needs a later step with
    // PauseGame false, which is also the default.
    OrvelApp::Instance().GetGlobalGameplayCore().SetPauseGameState(PauseGame);
    Continue();
}

void ShowBannerAdCommand::OnEnter() {
    AdsManager& ads = AdsManager::Instance();
    // A banner already on screen is left alone instead of being requested again.
    if (!ads.IsBannerAdVisible()) {
        ads.ShowBannerAd();
    }
    Continue();
}

} // namespace Orvel
