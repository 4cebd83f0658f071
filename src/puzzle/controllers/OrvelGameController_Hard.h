#pragma once

#include <set>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "ui/panels/PanelID.h"

namespace Orvel {

class BoardElement_Pipe;
class UICurlingPagePanel;

/// The hard mode's controller: the standard levels, played with the fluid hidden while it flows. A won board first
/// shows its solution, refilling each filled tube visibly in the order it was filled, and only then completes; the
/// next level arrives behind a page that turns away instead of the camera slide.
class OrvelGameController_Hard : public OrvelGameController {
public:
    /// How many frames the show waits at most for one tube.
    static constexpr int maxRefillWaitFrames = 20;

    void DescribeFields(Engine::Fields& fields) override;

    bool AreAllStagesCompleted() const override { return true; }
    bool EnableTutorial() const override { return false; }
    void InitGameMode(const OrvelGameData& gameData, bool isFirstStart) override;
    void StartNextLevel() override;
    void StartGameAnimation() override;
    void CheckVictoryCondition() override;

    /// Lays the screen's picture over it as a page and lets the page curl away.
    void PlayCurlPageAnimation();
    void ClearPanel(PanelID id);
    /// Ends the solution show, if one runs.
    void StopWaitForFill();

    bool IsShowingSolution() const { return m_WaitForAllOrvelFilled.IsRunning(); }
    UICurlingPagePanel* PageAnimPanel() const { return m_PageAnimPanel.Get(); }

protected:
    void OnDestroy() override;

private:
    Engine::Routine WaitForFill();
    /// The first listed tube that the show has not shown yet, or none.
    BoardElement_Pipe* NextTubeToShow(const std::set<const BoardElement_Pipe*>& shown);
    void TurnPage();
    void StartNextLevelBehindPage();

    Engine::Handle<UICurlingPagePanel> m_PageAnimPanel;
    float m_ZoomOut = 1000;
    float m_ZoomDuration = 1.5f;
    Engine::RoutineHandle m_WaitForAllOrvelFilled;
};

} // namespace Orvel
