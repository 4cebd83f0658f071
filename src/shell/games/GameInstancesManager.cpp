/*
 * Keeps the list of game instances, looked up by game id, and a separate pointer to the active
 * one. Instances come from the saved progress records or from a request for a new game, which also
 * adds a progress record. Activation by id finds the instance and passes it to the overload that
 * takes a pointer.
 */
#include "shell/games/GameInstancesManager.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "shell/app/OrvelApp.h"
#include "shell/games/OrvelGame.h"

namespace Orvel {

// The member is set before Activate and the event, so code they reach already finds the new
// instance. A null instance clears the member and raises nothing.
void GameInstancesManager::SetActiveGameInstance(const std::shared_ptr<OrvelGame>& instance) {
    ActiveGameInstance = instance;
    if (instance) {
        instance->Activate();
        OnActiveGameInstanceChanged.Invoke(*instance);
    }
}

// Deactivation by id leaves the pointer in place, so the activated flag has to be checked too.
bool GameInstancesManager::HasActiveInstance() const {
    return ActiveGameInstance && ActiveGameInstance->IsActivated;
}

void GameInstancesManager::SpawnInstancesFromProgress() {
    for (const GameProgressData& record : OrvelApp::Instance().GetGameProgressManager().GetGamesProgress()) {
        CreateNewGameInstanceInternal(record.GameId);
    }
}

// Duplicates are recognized by pointer, not by game id; CreateNewGameInstance checks the id
// itself.
void GameInstancesManager::AddGameInstance(const std::shared_ptr<OrvelGame>& instance) {
    if (std::find(m_GameInstances.begin(), m_GameInstances.end(), instance) == m_GameInstances.end()) {
        m_GameInstances.push_back(instance);
    }
}

void GameInstancesManager::RemoveGameInstance(const std::shared_ptr<OrvelGame>& instance) {
    if (!instance) {
        return;
    }
    // The instance is deactivated and cleared before the list lets go of its reference.
    instance->Deactivate();
    instance->ClearGame();
    std::erase(m_GameInstances, instance);
}

bool GameInstancesManager::HasGameInstance(int id) const {
    return GetGameInstance(id) != nullptr;
}

std::shared_ptr<OrvelGame> GameInstancesManager::GetGameInstance(int id) const {
    for (const std::shared_ptr<OrvelGame>& instance : m_GameInstances) {
        if (instance->ID == id) {
            return instance;
        }
    }
    return nullptr;
}

void GameInstancesManager::SetActiveGameInstance(int id) {
    std::shared_ptr<OrvelGame> instance = GetGameInstance(id);
    if (!instance) {
        Log::Error("Tried to set non-exitent instance with id : {}", id);
        return;
    }
    SetActiveGameInstance(instance);
}

void GameInstancesManager::SetInActiveGameInstance(int id) {
    std::shared_ptr<OrvelGame> instance = GetGameInstance(id);
    if (!instance) {
        Log::Error("Tried to set non-exitent instance with id : {}", id);
        return;
    }
    instance->Deactivate();
}

void GameInstancesManager::CreateNewGameInstance(int gameId, bool setActive) {
    if (HasGameInstance(gameId)) {
        Log::Error("Tried to create already existing game instance ! : {}", gameId);
        return;
    }
    OrvelApp& app = OrvelApp::Instance();
    GameProgressManager& progress = app.GetGameProgressManager();
    // The record is added first, so that the lookup below can find it for the starting level.
    progress.AddNewGame(gameId);
    auto instance = std::make_shared<OrvelGame>(gameId);
    AddGameInstance(instance);
    if (setActive) {
        // The level comes from the record: a Progress of 12 gives level 12 at stage 0, and a
        // missing record gives level 0.
        const GameProgressData* record = progress.GetGameProgressData(gameId);
        app.SetGameStartingData(
            std::make_shared<OrvelGameData>(EGameMode::Level, gameId, record != nullptr ? record->Progress : 0, 0));
    }
}

} // namespace Orvel
