/*
 * Gathers a snapshot of the screen from the game's singletons. The state name is settled first,
 * because the board is described only when that name is "Game". The flow controller and the app
 * are read only when they exist; a field whose source is absent keeps the value the caller passed
 * in.
 */
#include "shell/driver/GameDriverReporter.h"

#include "engine/core/Runtime.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "services/ads/AdsManager.h"
#include "services/consent/ConsentLogic.h"
#include "shell/app/OrvelApp.h"
#include "shell/driver/BoardReport.h"
#include "shell/flow/ApplicationFlowController.h"
#include "shell/games/OrvelGame.h"

namespace Orvel {

void GameDriverReporter::Fill(DriverReport& report) const {
    if (ApplicationFlowController* flow = ApplicationFlowController::Instance()) {
        const ZarnTools::IBaseState* state = flow->StateMachine().CurrentState();
        report.state = state != nullptr ? ApplicationStateName(state->GetStateId()) : "";
    } else if (const Engine::Runtime* runtime = Engine::Runtime::Current();
               runtime != nullptr && runtime->FindComponent<ConsentLogic>() != nullptr) {
        // Reached only while there is no flow controller: a runtime that holds a ConsentLogic
        // component then stands for the first scene.
        report.state = CONSENT_STATE;
    }
    report.advert = AdsManager::Instance().ShownAdvertKind();
    if (OrvelApp::HasInstance()) {
        const std::shared_ptr<OrvelGame>& game = OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
        const OrvelGameController* controller = game != nullptr ? game->GameController() : nullptr;
        // The controller can exist before its level does, so the loaded level is checked as well
        // as the state.
        if (controller != nullptr && report.state == "Game" && controller->LoadedLevel() != nullptr) {
            report.boardJson = DescribeBoard(*controller);
        }
        for (const Currency& currency : OrvelApp::Instance().GetInventory().Currencies()) {
            if (currency.CurrencyType() == ECurrencyType::Gold) {
                report.gold = currency.Amount().ToString();
            }
        }
    }
}

} // namespace Orvel
