/*
 * Forwards start, shutdown, tick, save and clearing to the gameplay managers it holds, and
 * announces pauses. Shutdown runs through the managers in the same order as the start, not in
 * reverse. The tick only processes notifications, and SaveLocal writes only the quests.
 */
#include "shell/core/GameplayCore.h"

#include "progression/profile/PlayerProfile.h"

namespace Orvel {

void GameplayCore::Initialize() {
    m_PlayerActionsManager.Initialize();
    m_GameActionsManager.Initialize();
    m_QuestsManager.Initialize();
    m_QuestScheduler.Initialize();
    m_GameNotificationManager.Initialize();
    // Set before the charge system starts, so the test is in place when it does.
    m_ChargeSystem.SetReturnedTest(&PlayerProfile::HasReturned);
    // The daily gift listens to the application state machine once it exists; until then no state is entered.
    m_ChargeSystem.Initialize();
    m_RewardPanelsController.Initialize();
    m_SkinsManager.Initialize();
}

void GameplayCore::UnInitialize() {
    m_PlayerActionsManager.UnInitialize();
    m_GameActionsManager.UnInitialize();
    m_QuestsManager.UnInitialize();
    m_QuestScheduler.UnBindEvents();
    m_GameNotificationManager.UnInitialize();
    m_ChargeSystem.UnInitialize();
    m_RewardPanelsController.UnInitialize();
    m_SkinsManager.UnInitialize();
}

void GameplayCore::Tick() {
    m_GameNotificationManager.ProcessNotifications();
}

void GameplayCore::SaveLocal() {
    m_QuestsManager.SaveLocal();
}

void GameplayCore::ClearAllSavedData() {
    m_QuestsManager.ClearSavedData();
    m_QuestScheduler.CleanAllSaveData();
    m_ChargeSystem.ClearAllSavedData();
}

void GameplayCore::SetPauseGameState(bool shouldPause) {
    // Stored before the event, so the new state is already set when listeners run. The event fires
    // even when the value has not changed.
    m_GamePaused = shouldPause;
    OnGamePause.Invoke(shouldPause);
}

} // namespace Orvel
