/*
 * Holds the tutorial commands that pause a block until something happens in the game, one that
 * forces an application state, and a condition on how the game was started. A waiting command
 * subscribes to an event when entered; several first test whether the awaited state is already
 * there and then continue at once. Its handler filters the event, unsubscribes and only then
 * continues the block. Destroying a command unsubscribes it as well, so the event source is not
 * left with a callback into a dead object. Where the source to listen to is absent, the wait is
 * generally skipped.
 */
#include "shell/tutorials/WaitCommands.h"

#include "engine/values/BigInt.h"
#include "progression/inventory/Inventory.h"
#include "screens/hub/UIMainHubPanel.h"
#include "screens/tutorial/UITutorialDialog.h"
#include "services/analytics/AnalyticsReporter.h"
#include "shell/app/OrvelApp.h"
#include "shell/core/GameplayCore.h"
#include "shell/flow/ApplicationFlowController.h"
#include "shell/games/GameInstancesManager.h"
#include "shell/games/OrvelGame.h"
#include "shell/menus/AppMainHubState.h"
#include "shell/tutorials/TutorialEnumNames.h"
#include "toolkit/fsm/FiniteStateMachine.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

namespace {

// Asked for afresh at each use instead of being stored, so a command that outlives the flow
// controller gets null here rather than an old address.
ZarnTools::FiniteStateMachine* TutorialAppMachine() {
    ApplicationFlowController* flow = ApplicationFlowController::Instance();
    return flow != nullptr ? &flow->StateMachine() : nullptr;
}

int TutorialCurrentState(const ZarnTools::FiniteStateMachine* machine) {
    const ZarnTools::IBaseState* state = machine != nullptr ? machine->CurrentState() : nullptr;
    // -1 stands for no machine or no current state. The comparisons with StateNumber() rely on no
    // real state having that number.
    return state != nullptr ? state->GetStateId() : -1;
}

// Goes through the application instance, so code that may run during shutdown asks
// OrvelApp::HasInstance() first.
PlayerActionsManager& TutorialActions() {
    return OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager();
}

} // namespace

// --- actions

void WaitForActionCommand::DescribeFields(Engine::Fields& fields) {
    fields.Required("Action", Action);
}

std::string WaitForActionCommand::GetSummary() const {
    return "Wait for " + std::string(EnumText(Action));
}

void WaitForActionCommand::OnEnter() {
    // There is no test before listening: an action performed earlier does not count, only one
    // performed from now on.
    TutorialActions().OnPlayerActionPerformed.AddListener(
        ZarnTools::Callback<EPlayerActionType>(this, &WaitForActionCommand::HandleActionPefrormed));
    m_Listening = true;
}

void WaitForActionCommand::HandleActionPefrormed(EPlayerActionType action) {
    if (action != Action) {
        return;
    }
    // Unsubscribing has to come before Continue(). Continuing can run the rest of the block and
    // even enter this command again, and a removal after that would take away the new
    // subscription.
    StopListening();
    Continue();
}

void WaitForActionCommand::StopListening() {
    // Also reached from OnDestroy(), when the command may never have been entered or the
    // application may already be gone. The callback must name the same object and method as the
    // one added.
    if (m_Listening && OrvelApp::HasInstance()) {
        TutorialActions().OnPlayerActionPerformed.RemoveListener(
            ZarnTools::Callback<EPlayerActionType>(this, &WaitForActionCommand::HandleActionPefrormed));
    }
    m_Listening = false;
}

void WaitForActionCommand::OnDestroy() {
    StopListening();
}

// --- application state

void WaitForAppStateCommand::DescribeFields(Engine::Fields& fields) {
    fields.Required("ApplicationState", ApplicationState);
}

std::string WaitForAppStateCommand::GetSummary() const {
    return std::string(EnumText(ApplicationState));
}

void WaitForAppStateCommand::OnEnter() {
    ZarnTools::FiniteStateMachine* machine = TutorialAppMachine();
    // A state that is already current would raise no further change, so it is tested before
    // listening. Without a machine no change could arrive at all, and the tutorial goes on.
    if (machine == nullptr || TutorialCurrentState(machine) == StateNumber(ApplicationState)) {
        Continue();
        return;
    }
    machine->OnStateChanged.AddListener(ZarnTools::Callback<int>(this, &WaitForAppStateCommand::HandleStateChanged));
    m_Listening = true;
}

void WaitForAppStateCommand::HandleStateChanged(int state) {
    // The raised id counts: a nested transition raises the inner state first.
    if (state != StateNumber(ApplicationState)) {
        return;
    }
    StopListening();
    Continue();
}

void WaitForAppStateCommand::StopListening() {
    // Without the machine there is nothing left to unsubscribe from, and only the flag is reset.
    if (ZarnTools::FiniteStateMachine* machine = TutorialAppMachine(); machine != nullptr && m_Listening) {
        machine->OnStateChanged.RemoveListener(
            ZarnTools::Callback<int>(this, &WaitForAppStateCommand::HandleStateChanged));
    }
    m_Listening = false;
}

void WaitForAppStateCommand::OnDestroy() {
    StopListening();
}

// --- menu state

void WaitForMenuStateCommand::DescribeFields(Engine::Fields& fields) {
    fields.Required("MenuState", MenuState);
}

std::string WaitForMenuStateCommand::GetSummary() const {
    return std::string(EnumText(MenuState));
}

bool WaitForMenuStateCommand::IsShown() const {
    // Both machines have to agree. The menu machine's state alone does not tell that the
    // application is in the hub, and the hub alone does not tell which page is open.
    return TutorialCurrentState(TutorialAppMachine()) == StateNumber(ApplicationStateId::MainHub) &&
           TutorialCurrentState(m_MenuMachine) == StateNumber(MenuState);
}

void WaitForMenuStateCommand::OnEnter() {
    ZarnTools::FiniteStateMachine* app = TutorialAppMachine();
    // Looked up by its id rather than taken as the current state, so the wait can begin while the
    // player is still outside the hub.
    auto* hub = app != nullptr
                    ? dynamic_cast<AppMainHubState*>(app->FindState(StateNumber(ApplicationStateId::MainHub)))
                    : nullptr;
    m_MenuMachine = hub != nullptr ? &hub->MenuStateMachinePublic() : nullptr;
    if (m_MenuMachine == nullptr || IsShown()) {
        Continue();
        return;
    }
    // The hub's own machine moves between its pages; the application's brings the player back to the hub.
    const ZarnTools::Callback<int> listener(this, &WaitForMenuStateCommand::HandleStateChanged);
    app->OnStateChanged.AddListener(listener);
    m_MenuMachine->OnStateChanged.AddListener(listener);
    m_Listening = true;
}

// The same handler serves two machines, whose numbers mean different things. The raised number is
// therefore ignored and both current states are read again.
void WaitForMenuStateCommand::HandleStateChanged(int /*state*/) {
    if (!IsShown()) {
        return;
    }
    StopListening();
    Continue();
}

void WaitForMenuStateCommand::StopListening() {
    if (m_Listening) {
        const ZarnTools::Callback<int> listener(this, &WaitForMenuStateCommand::HandleStateChanged);
        if (ZarnTools::FiniteStateMachine* app = TutorialAppMachine()) {
            app->OnStateChanged.RemoveListener(listener);
        }
        // The menu machine is held by its plain address, which is followed only while the
        // application instance exists.
        if (m_MenuMachine != nullptr && OrvelApp::HasInstance()) {
            m_MenuMachine->OnStateChanged.RemoveListener(listener);
        }
    }
    m_Listening = false;
}

void WaitForMenuStateCommand::OnDestroy() {
    StopListening();
}

// --- hub sections

void WaitForMenuSelectionCommand::DescribeFields(Engine::Fields& fields) {
    fields.Required("Selection", m_Selection);
}

void WaitForMenuSelectionCommand::OnEnter() {
    UIManager* ui = UIManager::Existing();
    auto* hub = ui != nullptr ? dynamic_cast<UIMainHubPanel*>(ui->GetPanel(PanelID::MainHub)) : nullptr;
    // The handle doubles as the record of the subscription: it is empty while nothing is listened
    // to, which makes a second StopListening() do nothing.
    m_MainHubPanel = hub;
    if (hub == nullptr) {
        Continue();
        return;
    }
    // The section selected at this moment is not looked at; the wait ends with the next change
    // that Awaited() accepts.
    hub->OnSelectionChanged.AddListener(
        ZarnTools::Callback<EMainHubSelection>(this, &WaitForMenuSelectionCommand::HandleSelectionChanged));
}

void WaitForMenuSelectionCommand::HandleSelectionChanged(EMainHubSelection selection) {
    if (!Awaited(selection)) {
        return;
    }
    StopListening();
    Continue();
}

void WaitForMenuSelectionCommand::StopListening() {
    if (UIMainHubPanel* hub = m_MainHubPanel.Get()) {
        hub->OnSelectionChanged.RemoveListener(
            ZarnTools::Callback<EMainHubSelection>(this, &WaitForMenuSelectionCommand::HandleSelectionChanged));
    }
    m_MainHubPanel = {};
}

void WaitForMenuSelectionCommand::OnDestroy() {
    StopListening();
}

// --- levels

void WaitForLevelLoadCommand::DescribeFields(Engine::Fields& fields) {
    fields.Required("LevelNum", LevelNum);
    fields.Optional("GameMode", GameMode);
}

std::string WaitForLevelLoadCommand::GetSummary() const {
    return "Wait for level " + std::to_string(LevelNum) + " on mine " + std::string(EnumText(GameMode));
}

void WaitForLevelLoadCommand::OnEnter() {
    // Kept as a separate step because a change of the active game repeats the same check.
    CheckForLevelLoaded();
}

void WaitForLevelLoadCommand::CheckForLevelLoaded() {
    GameInstancesManager& games = OrvelApp::Instance().GetGameInstancesManager();
    if (games.HasActiveInstance()) {
        OrvelGame& game = *games.ActiveGameInstance;
        // A later level counts too: waiting for level 5 ends at once when level 7 is loaded.
        if (game.CurrentlyLoadedLevel >= LevelNum) {
            Continue();
            return;
        }
        game.OnLevelLoaded.AddListener(ZarnTools::Callback<int>(this, &WaitForLevelLoadCommand::HandleLevelLoaded));
        m_WatchedGame = games.ActiveGameInstance;
        m_ListeningToGame = true;
        // A player who leaves and starts again plays in a new instance; the wait follows it there.
    }
    // Added whether or not a game is active, so a wait begun before the first game picks that game
    // up when it starts.
    games.OnActiveGameInstanceChanged.AddListener(
        ZarnTools::Callback<OrvelGame&>(this, &WaitForLevelLoadCommand::HandleActiveGameChanged));
    m_ListeningToManager = true;
}

void WaitForLevelLoadCommand::HandleActiveGameChanged(OrvelGame& /*game*/) {
    // Drops the subscriptions to the old game and to the manager before checking again; otherwise
    // the manager would hold this listener twice. The new game may already have reached the level,
    // which is why it is checked and not just listened to.
    StopListening();
    CheckForLevelLoaded();
}

void WaitForLevelLoadCommand::HandleLevelLoaded(int level) {
    // Waiting for level 5, a load of level 4 is ignored and a load of level 5 or 6 ends the wait.
    if (level < LevelNum) {
        return;
    }
    StopListening();
    Continue();
}

void WaitForLevelLoadCommand::StopListening() {
    if (!OrvelApp::HasInstance()) {
        return;
    }
    if (m_ListeningToManager) {
        OrvelApp::Instance().GetGameInstancesManager().OnActiveGameInstanceChanged.RemoveListener(
            ZarnTools::Callback<OrvelGame&>(this, &WaitForLevelLoadCommand::HandleActiveGameChanged));
        m_ListeningToManager = false;
    }
    if (m_ListeningToGame) {
        // The game is watched without being kept alive. If it has gone in the meantime, its event
        // went with it and only the flag is left to reset.
        if (std::shared_ptr<OrvelGame> game = m_WatchedGame.lock()) {
            game->OnLevelLoaded.RemoveListener(
                ZarnTools::Callback<int>(this, &WaitForLevelLoadCommand::HandleLevelLoaded));
        }
        m_ListeningToGame = false;
    }
}

void WaitForLevelLoadCommand::OnDestroy() {
    StopListening();
}

// --- panels

void WaitForPanelClosedCommand::DescribeFields(Engine::Fields& fields) {
    fields.Required("Panel", Panel);
    fields.Optional("OrWaitForSeconds", OrWaitForSeconds);
    fields.Optional("Seconds", Seconds);
    fields.Optional("PanelHasTwoVariants", PanelHasTwoVariants);
    fields.Optional("PanelVariant", PanelVariant);
}

std::string WaitForPanelClosedCommand::GetSummary() const {
    return "Wait for panel " + std::string(EnumText(Panel));
}

void WaitForPanelClosedCommand::OnEnter() {
    UIManager* ui = UIManager::Existing();
    UIPanel* first = ui != nullptr ? ui->GetPanel(Panel) : nullptr;
    // The second panel is asked for only when a variant is set, as Invalid stands for none.
    UIPanel* second = ui != nullptr && PanelVariant != PanelID::Invalid ? ui->GetPanel(PanelVariant) : nullptr;
    if (first == nullptr && second == nullptr) {
        Continue();
        return;
    }
    // One listener serves both variants: whichever closes first ends the wait, and StopListening()
    // takes it off the other.
    const ZarnTools::Callback<PanelID> listener(this, &WaitForPanelClosedCommand::HandlePanelClosed);
    if (first != nullptr) {
        first->OnPanelClose.AddListener(listener);
        m_First = first;
    }
    if (PanelHasTwoVariants && second != nullptr) {
        second->OnPanelClose.AddListener(listener);
        m_Second = second;
    }
    if (OrWaitForSeconds) {
        // The timer runs beside the panel events, and whichever comes first continues the block.
        StartRoutine(WaitSeconds());
    }
}

void WaitForPanelClosedCommand::HandlePanelClosed(PanelID /*id*/) {
    StopListening();
    Continue();
}

Engine::Routine WaitForPanelClosedCommand::WaitSeconds() {
    co_await Engine::Wait::Seconds(Seconds);
    // If a panel closed before the time was up, both handles are already empty, and Continue()
    // ignores a command that is no longer executing.
    StopListening();
    Continue();
}

void WaitForPanelClosedCommand::StopListening() {
    const ZarnTools::Callback<PanelID> listener(this, &WaitForPanelClosedCommand::HandlePanelClosed);
    if (UIPanel* panel = m_First.Get()) {
        panel->OnPanelClose.RemoveListener(listener);
    }
    if (UIPanel* panel = m_Second.Get()) {
        panel->OnPanelClose.RemoveListener(listener);
    }
    m_First = {};
    m_Second = {};
}

void WaitForPanelClosedCommand::OnDestroy() {
    StopListening();
}

// --- currencies

void WaitForResourceCommand::DescribeFields(Engine::Fields& fields) {
    fields.Required("CurrencyType", CurrencyType);
    fields.Required("Amount", Amount);
}

std::string WaitForResourceCommand::GetSummary() const {
    return "Wait for " + std::to_string(Amount) + " " + std::string(EnumText(CurrencyType));
}

void WaitForResourceCommand::OnEnter() {
    Inventory& inventory = OrvelApp::Instance().GetInventory();
    // The event reports changes only, so an amount the player already owns has to be tested here
    // or the wait could last until the next change.
    if (inventory.GetCurrencyAmount(CurrencyType) >= Engine::BigInt(Amount)) {
        Continue();
        return;
    }
    inventory.OnCurrencyChanged.AddListener(ZarnTools::Callback<ECurrencyType, Engine::BigInt, Engine::BigInt>(
        this, &WaitForResourceCommand::HandleCurrencyChanged));
    m_Listening = true;
}

void WaitForResourceCommand::HandleCurrencyChanged(ECurrencyType currency, const Engine::BigInt& /*previous*/,
                                                   const Engine::BigInt& current) {
    // With Amount 100, a change from 80 to 99 is ignored and one from 80 to 120 passes; changes of
    // other currencies are skipped whatever their amount.
    if (currency != CurrencyType || current < Engine::BigInt(Amount)) {
        return;
    }
    StopListening();
    Continue();
}

void WaitForResourceCommand::StopListening() {
    // The inventory is reached through the application, hence the test for an instance before it
    // is asked for.
    if (m_Listening && OrvelApp::HasInstance()) {
        OrvelApp::Instance().GetInventory().OnCurrencyChanged.RemoveListener(
            ZarnTools::Callback<ECurrencyType, Engine::BigInt, Engine::BigInt>(
                this, &WaitForResourceCommand::HandleCurrencyChanged));
    }
    m_Listening = false;
}

void WaitForResourceCommand::OnDestroy() {
    StopListening();
}

// --- the dialog's continue

void WaitForTutorialContinueCommand::OnEnter() {
    UIManager* ui = UIManager::Existing();
    auto* dialog = ui != nullptr ? dynamic_cast<UITutorialDialog*>(ui->GetPanel(PanelID::TutorialDialog)) : nullptr;
    m_TutorialDialog = dialog;
    // Also true when the panel exists but is of another type, as the cast then gives null.
    if (dialog == nullptr) {
        Continue();
        return;
    }
    // The button is shown before listening, since its press is what ends this wait.
    dialog->ShowContinueButton(true);
    dialog->OnContinuePressed.AddListener(
        ZarnTools::Callback<>(this, &WaitForTutorialContinueCommand::HandleContinuePressed));
}

void WaitForTutorialContinueCommand::HandleContinuePressed() {
    StopListening();
    Continue();
}

void WaitForTutorialContinueCommand::StopListening() {
    if (UITutorialDialog* dialog = m_TutorialDialog.Get()) {
        dialog->OnContinuePressed.RemoveListener(
            ZarnTools::Callback<>(this, &WaitForTutorialContinueCommand::HandleContinuePressed));
    }
    m_TutorialDialog = {};
}

void WaitForTutorialContinueCommand::OnDestroy() {
    StopListening();
}

// --- forcing a state

void ForceBackToMenuCommand::DescribeFields(Engine::Fields& fields) {
    fields.Required("StateToEnter", StateToEnter);
}

void ForceBackToMenuCommand::OnEnter() {
    HandleEnterState(StateToEnter);
    // Runs whether or not a transition was made, so a state that is already current does not hold
    // up the block.
    Continue();
}

void ForceBackToMenuCommand::HandleEnterState(ApplicationStateId state) {
    ZarnTools::FiniteStateMachine* machine = TutorialAppMachine();
    // Returning here skips the analytics entry too, so a state the application is already in is
    // not reported as entered again.
    if (machine == nullptr || TutorialCurrentState(machine) == StateNumber(state)) {
        return;
    }
    machine->TransitionTo(StateNumber(state));
    OrvelApp::Instance().GetAnalytics().LogApplicationStateEntered(ApplicationStateName(StateNumber(state)));
}

bool CleanStartCondition::Evaluate() const {
    const ApplicationFlowController* flow = ApplicationFlowController::Instance();
    // Without a flow controller the condition does not hold, which sends an if command down its
    // Else branch.
    return flow != nullptr && flow->GetForceCleanStart();
}

} // namespace Orvel
