#include "puzzle/controllers/OrvelGameController.h"

#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "progression/achievements/EAchivement.h"
#include "progression/player/EPlayerStatisticType.h"
#include "puzzle/effects/VFXController.h"
#include "puzzle/pieces/MoveableFluidSpriteMask.h"
#include "puzzle/registry/OrvelManager.h"
#include "shell/app/OrvelApp.h"

namespace Orvel {

void GameController::DescribeFields(Engine::Fields& fields) {
    fields.Optional("RenderCamera", m_RenderCamera);
}

OrvelGameController::OrvelGameController() : m_OrvelGameBoard(std::make_shared<OrvelGameBoard>()) {
}

void OrvelGameController::DescribeFields(Engine::Fields& fields) {
    GameController::DescribeFields(fields);
    fields.Optional("VfxController", m_VfxController);
    fields.Optional("FluidSpriteMask", m_FluidSpriteMask);
    fields.Optional("LoadedLevel", m_LoadedLevel);
    fields.Optional("PreviousLevel", m_PreviousLevel);
}

void OrvelGameController::IncreasePipeTapCounter() {
    ++PipeTapCounter;
    OrvelApp& app = OrvelApp::Instance();
    app.GetPlayerProfile().PlayerStatistics.AddToStatistic(EPlayerStatisticType::TapsCount, Engine::BigInt(1));
    app.GetAchievementManager().TryUpdateAchievement(EAchivement::TapsCount, 1);
}

void OrvelGameController::CheckVictoryCondition() {
    if (m_OrvelGameBoard->CheckVictoryCondition() && !LevelWasFinished) {
        PraiseMessageCompleteLevel();
    }
}

OrvelGameController* ActiveGameController(const Engine::Runtime& runtime) {
    // A game scene holds the one controller of the running game.
    return runtime.FindComponent<OrvelGameController>();
}

} // namespace Orvel
