#include "shell/driver/GameDriverReporter.h"

#include "engine/core/Runtime.h"
#include "services/ads/AdsManager.h"
#include "services/consent/ConsentLogic.h"
#include "shell/app/OrvelApp.h"
#include "shell/flow/ApplicationFlowController.h"

namespace Orvel {

void GameDriverReporter::Fill(DriverReport& report) const {
    if (ApplicationFlowController* flow = ApplicationFlowController::Instance()) {
        const ZarnTools::IBaseState* state = flow->StateMachine().CurrentState();
        report.state = state != nullptr ? ApplicationStateName(state->GetStateId()) : "";
    } else if (const Engine::Runtime* runtime = Engine::Runtime::Current();
               runtime != nullptr && runtime->FindComponent<ConsentLogic>() != nullptr) {
        report.state = CONSENT_STATE;
    }
    report.advert = AdsManager::Instance().ShownAdvertKind();
    if (OrvelApp::HasInstance()) {
        for (const Currency& currency : OrvelApp::Instance().GetInventory().Currencies()) {
            if (currency.CurrencyType() == ECurrencyType::Gold) {
                report.gold = currency.Amount().ToString();
            }
        }
    }
}

} // namespace Orvel
