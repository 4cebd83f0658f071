#include "puzzle/controllers/OrvelGameController_Hard.h"

#include "engine/data/Fields.h"
#include "puzzle/camera/LevelAnimationFlowController.h"
#include "puzzle/pieces/BoardElement_Pipe.h"
#include "screens/loading/UICurlingPagePanel.h"
#include "shell/games/OrvelGame.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void OrvelGameController_Hard::DescribeFields(Engine::Fields& fields) {
    OrvelGameController::DescribeFields(fields);
    fields.Optional("ZoomOut", m_ZoomOut);
    fields.Optional("ZoomDuration", m_ZoomDuration);
}

void OrvelGameController_Hard::InitGameMode(const OrvelGameData& gameData, bool isFirstStart) {
    OrvelGameController::InitGameMode(gameData, isFirstStart);
    GetOrvelGameBoard()->InitializeOrvelLists();
}

void OrvelGameController_Hard::StartGameAnimation() {
    // No slide: the new level is already in place beneath the page, and its zoom waits for the page to go.
    StartNewOrvelGame(BoardDimentions, false);
}

void OrvelGameController_Hard::CheckVictoryCondition() {
    if (!GetOrvelGameBoard()->CheckVictoryCondition() || LevelWasFinished) {
        return;
    }
    StopWaitForFill();
    m_WaitForAllOrvelFilled = StartRoutine(WaitForFill());
}

Engine::Routine OrvelGameController_Hard::WaitForFill() {
    if (const OrvelGameBoard::RefillLists* lists = GetOrvelGameBoard()->GetOrvelToRefill()) {
        // The show works on its own copy: a tube that fills again meanwhile moves within the board's lists.
        const OrvelGameBoard::RefillLists show = *lists;
        for (const auto& [fluid, pipes] : show) {
            for (const Engine::Handle<BoardElement_Pipe>& handle : pipes) {
                if (BoardElement_Pipe* pipe = handle.Get()) {
                    pipe->PerformRefillFlow();
                }
                for (int frames = 0; frames <= maxRefillWaitFrames; ++frames) {
                    const BoardElement_Pipe* pipe = handle.Get();
                    if (pipe == nullptr || pipe->Refilled) {
                        break;
                    }
                    co_await Engine::Wait::NextFrame();
                }
            }
        }
    }
    m_WaitForAllOrvelFilled = {};
    PraiseMessageCompleteLevel();
    GetOrvelGameBoard()->InitializeOrvelLists();
}

void OrvelGameController_Hard::StopWaitForFill() {
    StopRoutine(m_WaitForAllOrvelFilled);
    m_WaitForAllOrvelFilled = {};
}

void OrvelGameController_Hard::StartNextLevel() {
    LevelAnimationFlowController* camera = AnimFlowController();
    if (camera == nullptr) {
        TurnPage();
        return;
    }
    const Engine::Handle<OrvelGameController_Hard> self(this);
    camera->TweenCameraZoom(m_ZoomOut, m_ZoomDuration, [self] {
        if (OrvelGameController_Hard* controller = self.Get()) {
            controller->TurnPage();
        }
    });
}

void OrvelGameController_Hard::TurnPage() {
    if (!m_PageAnimPanel.IsEmpty()) {
        return;
    }
    PlayCurlPageAnimation();
    if (OrvelGame* owner = GameOwner()) {
        owner->ProceedToNextLevel(CurrentLevel + 1, 0);
    }
    if (UICurlingPagePanel* page = m_PageAnimPanel.Get()) {
        page->OnCaptureTaken.AddListener({this, &OrvelGameController_Hard::StartNextLevelBehindPage});
    }
}

void OrvelGameController_Hard::StartNextLevelBehindPage() {
    OrvelGameController::StartNextLevel();
}

void OrvelGameController_Hard::PlayCurlPageAnimation() {
    UIManager* ui = UIManager::Instance();
    UICurlingPagePanel* page =
        ui != nullptr ? ui->CreatePanel<UICurlingPagePanel>(PanelID::PageAnimationPanel) : nullptr;
    m_PageAnimPanel = Engine::Handle<UICurlingPagePanel>(page);
    if (page == nullptr) {
        return;
    }
    page->Initialize(RenderCamera());
    page->OnPanelClose.AddListener({this, &OrvelGameController_Hard::ClearPanel});
}

void OrvelGameController_Hard::ClearPanel(PanelID /*id*/) {
    m_PageAnimPanel = {};
}

void OrvelGameController_Hard::OnDestroy() {
    StopWaitForFill();
    // A page still turning when the level screen goes would lie over whatever comes next.
    if (UICurlingPagePanel* page = m_PageAnimPanel.Get()) {
        page->OnCaptureTaken.RemoveListener({this, &OrvelGameController_Hard::StartNextLevelBehindPage});
        page->OnPanelClose.RemoveListener({this, &OrvelGameController_Hard::ClearPanel});
        page->Close();
    }
    m_PageAnimPanel = {};
    OrvelGameController::OnDestroy();
}

} // namespace Orvel
