#include "shell/core/GameplayCore.h"

#include "progression/profile/PlayerProfile.h"

namespace Orvel {

void GameplayCore::Initialize() {
    m_PlayerActionsManager.Initialize();
    m_GameActionsManager.Initialize();
    // The quests, the quest scheduler and the notice queue start here when they arrive.
    m_ChargeSystem.SetReturnedTest(&PlayerProfile::HasReturned);
    // The daily gift listens to the application state machine once it exists; until then no state is entered.
    m_ChargeSystem.Initialize();
    m_RewardPanelsController.Initialize();
    m_SkinsManager.Initialize();
}

void GameplayCore::UnInitialize() {
    m_PlayerActionsManager.UnInitialize();
    m_GameActionsManager.UnInitialize();
    // The quests, the quest scheduler and the notice queue shut down here when they arrive.
    m_ChargeSystem.UnInitialize();
    m_RewardPanelsController.UnInitialize();
    m_SkinsManager.UnInitialize();
}

void GameplayCore::Tick() {
    // The notice queue shows its notices here when it arrives.
}

void GameplayCore::SaveLocal() {
    // The quests save here when they arrive.
}

void GameplayCore::ClearAllSavedData() {
    // The quests and the quest scheduler clear theirs first when they arrive.
    m_ChargeSystem.ClearAllSavedData();
}

void GameplayCore::SetPauseGameState(bool shouldPause) {
    m_GamePaused = shouldPause;
    OnGamePause.Invoke(shouldPause);
}

} // namespace Orvel
