#pragma once

#include "progression/charges/ChargeSystem.h"
#include "progression/notices/GameNotificationManager.h"
#include "progression/quests/QuestScheduler.h"
#include "progression/quests/QuestsManager.h"
#include "progression/skins/SkinsManager.h"
#include "shell/core/ActionLocks.h"
#include "shell/core/RewardPanelsController.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// The gameplay-wide holder of the app object: the action locks, the quests and their scheduler, the notice queue,
/// the hint and skip charges, the reward panel queue and a skins manager of its own; it starts, saves and shuts them
/// down, and carries the tutorials' pause.
class GameplayCore {
public:
    /// Raised with the requested state on every `SetPauseGameState`, also when it does not change.
    ZarnTools::Event<bool> OnGamePause;

    GameplayCore() = default;
    GameplayCore(const GameplayCore&) = delete;
    GameplayCore& operator=(const GameplayCore&) = delete;

    void Initialize();
    void UnInitialize();
    /// Every frame: shows queued notices.
    void Tick();
    void SaveLocal();
    void ClearAllSavedData();

    void SetPauseGameState(bool shouldPause);
    bool GamePaused() const { return m_GamePaused; }
    /// Changes the flag without raising `OnGamePause`.
    void SetGamePaused(bool paused) { m_GamePaused = paused; }

    Orvel::PlayerActionsManager& PlayerActionsManager() { return m_PlayerActionsManager; }
    Orvel::GameActionsManager& GameActionsManager() { return m_GameActionsManager; }
    Orvel::QuestsManager& QuestsManager() { return m_QuestsManager; }
    Orvel::QuestScheduler& QuestScheduler() { return m_QuestScheduler; }
    Orvel::GameNotificationManager& GameNotificationManager() { return m_GameNotificationManager; }
    Orvel::ChargeSystem& ChargeSystem() { return m_ChargeSystem; }
    Orvel::RewardPanelsController& RewardPanelsController() { return m_RewardPanelsController; }
    Orvel::SkinsManager& SkinsManager() { return m_SkinsManager; }

private:
    bool m_GamePaused = false;
    Orvel::PlayerActionsManager m_PlayerActionsManager;
    Orvel::GameActionsManager m_GameActionsManager;
    Orvel::QuestsManager m_QuestsManager;
    Orvel::QuestScheduler m_QuestScheduler{m_QuestsManager};
    Orvel::GameNotificationManager m_GameNotificationManager{m_QuestsManager};
    Orvel::ChargeSystem m_ChargeSystem;
    Orvel::RewardPanelsController m_RewardPanelsController;
    Orvel::SkinsManager m_SkinsManager;
};

} // namespace Orvel
