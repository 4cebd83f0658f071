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
    // A tube that fills while the solution is shown joins the running show: starting it again at every fill would
    // never let it end on a board whose fluid keeps running round.
    if (!GetOrvelGameBoard()->CheckVictoryCondition() || LevelWasFinished || IsShowingSolution()) {
        return;
    }
    StopWaitForFill();
    m_WaitForAllOrvelFilled = StartRoutine(WaitForFill());
}

BoardElement_Pipe* OrvelGameController_Hard::NextTubeToShow(const std::set<const BoardElement_Pipe*>& shown) {
    // The board's lists as they stand now: a tube that fills again meanwhile moves within them.
    if (const OrvelGameBoard::RefillLists* lists = GetOrvelGameBoard()->GetOrvelToRefill()) {
        for (const auto& [fluid, pipes] : *lists) {
            for (const Engine::Handle<BoardElement_Pipe>& handle : pipes) {
                BoardElement_Pipe* pipe = handle.Get();
                if (pipe != nullptr && !shown.contains(pipe)) {
                    return pipe;
                }
            }
        }
    }
    return nullptr;
}

Engine::Routine OrvelGameController_Hard::WaitForFill() {
    // Each tube is shown once, in the order the fluid reached it, those that fill during the show after the rest.
    std::set<const BoardElement_Pipe*> shown;
    while (BoardElement_Pipe* next = NextTubeToShow(shown)) {
        shown.insert(next);
        const Engine::Handle<BoardElement_Pipe> handle(next);
        next->PerformRefillFlow();
        for (int frames = 0; frames <= maxRefillWaitFrames; ++frames) {
            const BoardElement_Pipe* pipe = handle.Get();
            if (pipe == nullptr || pipe->Refilled) {
                break;
            }
            co_await Engine::Wait::NextFrame();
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
