/*
 * Announces a loaded game scene and connects its controller to the active game. Listeners hear of
 * the scene first and of the controller last, when the game instance already has it.
 */
#include "shell/flow/GameSceneManager.h"

#include "engine/data/Fields.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "shell/app/OrvelApp.h"
#include "shell/flow/GlobalEventsManager.h"
#include "shell/games/OrvelGame.h"

namespace Orvel {

void GameSceneManager::DescribeFields(Engine::Fields& fields) {
    fields.Required("GameController", m_gameController);
}

void GameSceneManager::OnCreate() {
    GlobalEventsManager::OnGameSceneLoaded().Invoke(*this);
    SetupPipeGameController();
}

void GameSceneManager::SetupPipeGameController() {
    OrvelGameController* controller = m_gameController.Get();
    // Without a controller the second event is not raised.
    if (controller == nullptr) {
        return;
    }
    controller->GetObject().SetName("PipeGameController");
    // A scene opened with no active game still announces its controller.
    if (const std::shared_ptr<OrvelGame>& game = OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance) {
        game->SetGameController(*controller);
    }
    GlobalEventsManager::OnGameControllerCreated().Invoke(*controller);
}

} // namespace Orvel
