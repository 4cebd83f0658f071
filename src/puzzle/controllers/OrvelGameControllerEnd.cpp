/*
 * Carries a won board through to the next stage, the next level or the menu. CheckVictoryCondition
 * leads to PraiseMessageCompleteLevel and CompleteLevel, which rates the stage and plays the
 * camera move; HandleAnimationToNextLevelCompleted then either starts the next stage or shows a
 * result panel. The flags m_StageCompleted and LevelWasFinished keep one win from being counted
 * twice. Stars, praise and StartNextLevel go through virtual methods, so a mode's controller can
 * put its own rule into this path.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/log/Log.h"
#include "puzzle/camera/LevelAnimationFlowController.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/levels/OrvelLevelLoader.h"
#include "puzzle/praise/MessagePraiseManager.h"
#include "puzzle/solver/BoardModel.h"
#include "services/ads/AdsManager.h"
#include "services/core/ServiceLinks.h"
#include "services/remote/RemoteConfig.h"
#include "shell/app/OrvelApp.h"
#include "shell/flow/ApplicationStateId.h"
#include "shell/games/OrvelGame.h"

namespace Orvel {

// With a target of 10, up to 11 taps give three stars, 12 to 15 give two and 16 or more give one.
// Below a target of 4 there is no two-star range: for 3, four taps still give three stars, and
// five already exceed 4.5.
int OrvelGameController::StandardStars(int target, int taps) {
    if (taps <= target + 1) {
        return 3;
    }
    if (static_cast<double>(target) * 1.5 >= static_cast<double>(taps)) {
        return 2;
    }
    return 1;
}

// With a first level of 11 and an interval of 5 the wheel comes at 11, 15, 20, 25: later levels
// count by multiples of the interval, not by distance from the first. The zero test must stay
// ahead of the modulo, which would otherwise divide by zero; a zero interval leaves just the first
// level.
bool OrvelGameController::IsWheelLevel(int level, int firstLevel, int interval) {
    return level == firstLevel || (level > firstLevel && interval != 0 && level % interval == 0);
}

void OrvelGameController::CheckVictoryCondition() {
    if (m_OrvelGameBoard->CheckVictoryCondition() && !LevelWasFinished && !m_StageCompleted) {
        PraiseMessageCompleteLevel();
    }
}

void OrvelGameController::PraiseMessageCompleteLevel() {
    if (!AreAllStagesCompleted()) {
        CompleteLevel();
        return;
    }
    // A second fill while the praise is on screen waits for the same message.
    if (m_MessagePraiseManager->GetUITutorialDialog() != nullptr ||
        m_MessagePraiseManager->GetUIMessageSmallerMirelda() != nullptr) {
        return;
    }
    m_MessagePraiseManager->TryShowMessage();
    // A message on screen completes the level when it is answered or its time is up.
    if (m_MessagePraiseManager->GetUITutorialDialog() == nullptr &&
        m_MessagePraiseManager->GetUIMessageSmallerMirelda() == nullptr) {
        CompleteLevel();
    }
}

void OrvelGameController::CompleteLevel() {
    if (m_StageCompleted) {
        return;
    }
    m_StageCompleted = true;
    SetCanLevelSkip(false);
    SetStarsNumber();
    if (CurrentLevel % 5 == 0) {
        GoldCollectedOnLevel += PeriodicLevelGold;
    }
    if (AreAllStagesCompleted()) {
        if (OrvelGame* owner = GameOwner()) {
            owner->SetLevelComplete();
        }
        LevelWasFinished = true;
        ClearOldLevel(true);
    }
    // The camera may finish after this controller is gone, so the callback holds a handle and does
    // nothing once it is empty. Without a camera the step runs at once, ahead of OnLevelCompleted.
    const Engine::Handle<OrvelGameController> self(this);
    auto next = [self] {
        if (OrvelGameController* controller = self.Get()) {
            controller->HandleAnimationToNextLevelCompleted();
        }
    };
    if (LevelAnimationFlowController* camera = m_AnimFlowController.Get()) {
        camera->PlayMoveCameraToNextLevel(next);
    } else {
        next();
    }
    OnLevelCompleted.Invoke(*this);
}

void OrvelGameController::SetStarsNumber() {
    CollectedStars = StandardStars(OrvelTapTarget, PipeTapCounter);
}

void OrvelGameController::HandleAnimationToNextLevelCompleted() {
    if (!AreAllStagesCompleted()) {
        OnGameWon();
        return;
    }
    const std::shared_ptr<OrvelGame>& game = OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
    const OrvelGameData* data = game ? game->GameData() : nullptr;
    const int level = data != nullptr ? data->Level : CurrentLevel;
    const std::shared_ptr<RemoteConfig>& remote = AdsManager::Instance().GetRemoteConfig();
    const int firstLevel = remote ? remote->WheelFirstLevel() : 11;
    const int interval = remote ? remote->WheelLevelInterval() : 5;
    if (IsWheelLevel(level, firstLevel, interval)) {
        ShowWheelOfFortunePanel();
    } else {
        ShowGameOverPanel(false);
    }
}

void OrvelGameController::StartNextLevel() {
    const ServiceLinks& links = ServiceLinks::Get();
    // An unset state callback counts as not being in the game, so nothing starts then either.
    if (links.applicationState && links.applicationState() == StateNumber(ApplicationStateId::Game)) {
        StartNewGame(false);
    }
}

void OrvelGameController::OnGameWon() {
    CloseGameOverPanel();
    GameController::OnGameWon();
    StartNextLevel();
}

void OrvelGameController::OnGameRestart() {
    CloseGameOverPanel();
    if (OrvelGame* owner = GameOwner()) {
        // Passing the current level with stage 0 makes this a restart from the first stage.
        owner->ProceedToNextLevel(CurrentLevel, 0);
    }
    StartNewGame(false);
}

void OrvelGameController::OnGameOver() {
    CloseGameOverPanel();
    GameController::OnGameOver();
    OnGameQuit();
}

void OrvelGameController::OnGameQuit() {
    CloseGameOverPanel();
    if (OrvelGame* owner = GameOwner()) {
        owner->RequestBackToMenu();
    }
}

std::string OrvelGameController::StagePath(const OrvelGameData& gameData) {
    OrvelLevelLoader* loader = m_OrvelLevelLoader.Get();
    const LevelData* data = loader != nullptr ? loader->GetLevelData(gameData.Mode, CurrentLevel) : nullptr;
    if (data != nullptr && gameData.Stage >= 0 && gameData.Stage < static_cast<int>(data->jsonLevelData.size())) {
        return data->jsonLevelData[static_cast<std::size_t>(gameData.Stage)];
    }
    return fmt::format("{} level {} stage {}", GameModeName(gameData.Mode), CurrentLevel, gameData.Stage);
}

bool OrvelGameController::IsPlayableRecord(const LevelDefiniton& record, const OrvelGameData& gameData) {
    std::vector<std::string> faults;
    if (record.IsEmpty()) {
        faults.emplace_back("the stage text could not be read");
    } else {
        // The built model is dropped; the call serves to collect faults, and one is enough to
        // reject the stage.
        BoardModel::FromLevel(record, faults);
    }
    if (faults.empty()) {
        return true;
    }
    Log::Error("{}: {}", StagePath(gameData), fmt::join(faults, "; "));
    if (OrvelGame* owner = GameOwner()) {
        owner->RequestBackToMenu();
    }
    return false;
}

} // namespace Orvel
