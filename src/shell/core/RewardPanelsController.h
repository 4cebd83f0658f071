#pragma once

#include <deque>
#include <vector>

#include "ui/panels/PanelID.h"

namespace Orvel {

class UIPanel;

/// Shows reward panels one at a time, in the order of their creation: it watches every panel the UI manager
/// builds, shows the first reward panel and hides later ones until the one shown closes.
class RewardPanelsController {
public:
    RewardPanelsController();
    ~RewardPanelsController();
    RewardPanelsController(const RewardPanelsController&) = delete;
    RewardPanelsController& operator=(const RewardPanelsController&) = delete;

    void Initialize();
    void UnInitialize();

    void SetPanelState(UIPanel& panel);
    void ProceedQueue();
    void SetDequeuedPanel(PanelID panelId);

    bool IsQueueInProgress() const { return m_QueueInProgress; }
    PanelID Dequeued() const { return m_Dequeued; }
    std::size_t QueuedCount() const { return m_EnqueuedPanels.size(); }

private:
    /// A queued panel closed before its turn: it leaves the queue, so it never holds the queue up.
    void HandleWaitingPanelClosed(PanelID panelId);
    bool IsRewardPanel(PanelID id) const;

    std::deque<PanelID> m_EnqueuedPanels;
    std::vector<PanelID> m_PanelsToEnqueue;
    PanelID m_Dequeued = PanelID::Invalid;
    bool m_QueueInProgress = false;
    bool m_Listening = false;
};

} // namespace Orvel
