/*
 * Keeps a first-in, first-out queue of panel ids, driven by the events for a panel's creation and
 * closing. A created panel whose id is on the fixed list is appended by SetPanelState, and
 * ProceedQueue then shows it at once or leaves it waiting. m_Dequeued names the panel on show and
 * acts as the gate: while it is set nothing else is shown, and closing that panel clears it and
 * pulls the next id.
 */
#include "shell/core/RewardPanelsController.h"

#include <algorithm>

#include "ui/panels/UIManager.h"

namespace Orvel {

RewardPanelsController::RewardPanelsController()
    : m_PanelsToEnqueue{PanelID::RewardPanelCaseAdd,   PanelID::GameOver,           PanelID::GoldRewardPanel,
                        PanelID::SpinningWheel,        PanelID::NoChargesLeftPanel, PanelID::CalendarRewardPanel,
                        PanelID::QuestRewardPanel,     PanelID::ChargesRewardPanel, PanelID::GameOverTapChallenge,
                        PanelID::GameOverTimeChallenge} {
}

RewardPanelsController::~RewardPanelsController() = default;

void RewardPanelsController::Initialize() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->OnPanelCreated.AddListener(
            ZarnTools::Callback<UIPanel&>(this, &RewardPanelsController::SetPanelState));
        // Set only when there was a manager to listen to, so UnInitialize has nothing to undo
        // otherwise.
        m_Listening = true;
    }
}

void RewardPanelsController::UnInitialize() {
    if (!m_Listening) {
        return;
    }
    m_Listening = false;
    if (UIManager* manager = UIManager::Existing()) {
        manager->OnPanelCreated.RemoveListener(
            ZarnTools::Callback<UIPanel&>(this, &RewardPanelsController::SetPanelState));
    }
}

bool RewardPanelsController::IsRewardPanel(PanelID id) const {
    return std::find(m_PanelsToEnqueue.begin(), m_PanelsToEnqueue.end(), id) != m_PanelsToEnqueue.end();
}

void RewardPanelsController::SetPanelState(UIPanel& panel) {
    const PanelID id = panel.GetPanelID();
    if (!IsRewardPanel(id)) {
        return;
    }
    m_EnqueuedPanels.push_back(id);
    // With nothing on show this takes the new id out again at once. With a panel up the id stays
    // queued, which tells the check below to hide the new panel.
    ProceedQueue();
    if (m_QueueInProgress &&
        std::find(m_EnqueuedPanels.begin(), m_EnqueuedPanels.end(), id) != m_EnqueuedPanels.end()) {
        panel.OnPanelClose.AddListener(
            ZarnTools::Callback<PanelID>(this, &RewardPanelsController::HandleWaitingPanelClosed));
        panel.Hide();
    }
}

void RewardPanelsController::ProceedQueue() {
    if (m_Dequeued != PanelID::Invalid) {
        m_QueueInProgress = true;
        return;
    }
    UIManager* manager = UIManager::Existing();
    while (!m_EnqueuedPanels.empty()) {
        m_QueueInProgress = true;
        const PanelID next = m_EnqueuedPanels.front();
        m_EnqueuedPanels.pop_front();
        UIPanel* panel = manager != nullptr ? manager->GetPanel(next) : nullptr;
        // An id whose panel cannot be found is dropped and the next one tried, so it cannot stall
        // the queue.
        if (panel == nullptr) {
            continue;
        }
        m_Dequeued = next;
        // From here on its close must advance the queue through SetDequeuedPanel, so the waiting
        // listener comes off first.
        panel->OnPanelClose.RemoveListener(
            ZarnTools::Callback<PanelID>(this, &RewardPanelsController::HandleWaitingPanelClosed));
        panel->Show();
        panel->OnPanelClose.AddListener(ZarnTools::Callback<PanelID>(this, &RewardPanelsController::SetDequeuedPanel));
        return;
    }
    m_QueueInProgress = false;
}

void RewardPanelsController::SetDequeuedPanel(PanelID /*panelId*/) {
    m_Dequeued = PanelID::Invalid;
    ProceedQueue();
}

void RewardPanelsController::HandleWaitingPanelClosed(PanelID panelId) {
    auto it = std::find(m_EnqueuedPanels.begin(), m_EnqueuedPanels.end(), panelId);
    if (it != m_EnqueuedPanels.end()) {
        m_EnqueuedPanels.erase(it);
    }
    if (m_Dequeued == PanelID::Invalid && m_EnqueuedPanels.empty()) {
        m_QueueInProgress = false;
    }
}

} // namespace Orvel
