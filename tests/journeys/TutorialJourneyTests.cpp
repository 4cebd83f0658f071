#include <gtest/gtest.h>

#include "engine/data/DataLoader.h"
#include "journeys/Journey.h"
#include "platform/log/Log.h"
#include "shell/app/OrvelApp.h"
#include "shell/core/GameplayCore.h"
#include "shell/flow/ApplicationFlowController.h"
#include "shell/tutorials/FlowchartsManager.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

constexpr EPlayerActionType TUTORIAL_HUB_SECTIONS[] = {EPlayerActionType::PlayerProfile, EPlayerActionType::Calendar,
                                                       EPlayerActionType::Quests, EPlayerActionType::Shop,
                                                       EPlayerActionType::Challenges};

int TutorialState() {
    const ZarnTools::IBaseState* state = ApplicationFlowController::Instance()->StateMachine().CurrentState();
    return state != nullptr ? state->GetStateId() : -1;
}

bool TutorialPanelOpen(PanelID id) {
    return UIManager::Existing()->GetPanel(id) != nullptr;
}

int LockedSections() {
    const PlayerActionsManager& locks = OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager();
    int locked = 0;
    for (EPlayerActionType action : TUTORIAL_HUB_SECTIONS) {
        locked += locks.CanPerformAction(action) ? 0 : 1;
    }
    return locked;
}

using TutorialJourney = Journey;

// A new player: the hub tutorial shuts the sections and the first level's tutorial talks. Leaving by the back key
// takes the dialog and the level's flowchart away; a restarted level has one flowchart again; the sections open at
// levels 3 and 6. After a quit, the next run has the hub tutorial no more: nothing locked, nothing dimmed.
TEST_F(TutorialJourney, LeavingRestartingAndQuittingLeaveNothingLockedOrDimmed) {
    {
        ASSERT_TRUE(EnterGame());
        Wait(0.5);
        FlowchartsManager& flowcharts = *FlowchartsManager::Instance();
        EXPECT_TRUE(flowcharts.IsFlowchartActive("menu_tutorial_flow"));
        EXPECT_TRUE(flowcharts.IsFlowchartActive("Tutorial_Level1"));
        EXPECT_TRUE(TutorialPanelOpen(PanelID::TutorialDialog));
        EXPECT_EQ(LockedSections(), 5);

        // The game was entered before the hub had a frame, so the greeting waits for the hub: back there it dims
        // all but the play button; the level's own dialog and flowchart are gone.
        Back();
        Wait(1);
        ASSERT_EQ(TutorialState(), StateNumber(ApplicationStateId::MainHub));
        EXPECT_FALSE(flowcharts.IsFlowchartActive("Tutorial_Level1"));
        EXPECT_TRUE(TutorialPanelOpen(PanelID::ShadowTutorialPanel));

        // Back in, and the level restarted: the shadow and the greeting go with the hub; one level flowchart, which
        // one destruction ends.
        OrvelApp::Instance().SetGameStartingData(std::make_shared<OrvelGameData>(EGameMode::Level, 1, 1, 0));
        ApplicationFlowController::Instance()->StateMachine().TransitionTo(StateNumber(ApplicationStateId::Game));
        Wait(3);
        EXPECT_FALSE(TutorialPanelOpen(PanelID::ShadowTutorialPanel));
        ASSERT_TRUE(StartStage(EGameMode::Level, 1, 0));
        EXPECT_TRUE(flowcharts.IsFlowchartActive("Tutorial_Level1"));
        flowcharts.DestroyFlowchart("Tutorial_Level1");
        EXPECT_FALSE(flowcharts.IsFlowchartActive("Tutorial_Level1"));

        ASSERT_TRUE(StartStage(EGameMode::Level, 3, 0));
        EXPECT_EQ(LockedSections(), 2) << "profile, calendar and quests open at level 3";
        ASSERT_TRUE(StartStage(EGameMode::Level, 6, 0));
        EXPECT_EQ(LockedSections(), 0);

        Back();
        Wait(20);
        EXPECT_EQ(TutorialState(), StateNumber(ApplicationStateId::MainHub));
        EXPECT_FALSE(TutorialPanelOpen(PanelID::TutorialDialog)) << "the hub's messages put themselves away in turn";
        EXPECT_FALSE(TutorialPanelOpen(PanelID::ShadowTutorialPanel));
        Quit();
    }
    ASSERT_TRUE(Open());
    for (int step = 0; step < 200 && (ApplicationFlowController::Instance() == nullptr ||
                                      TutorialState() != StateNumber(ApplicationStateId::MainHub));
         ++step) {
        Wait(0.1);
    }
    ASSERT_EQ(TutorialState(), StateNumber(ApplicationStateId::MainHub));
    Wait(1);
    EXPECT_FALSE(FlowchartsManager::Instance()->IsFlowchartActive("menu_tutorial_flow"));
    EXPECT_EQ(LockedSections(), 0);
    EXPECT_FALSE(TutorialPanelOpen(PanelID::ShadowTutorialPanel));
    EXPECT_FALSE(TutorialPanelOpen(PanelID::TutorialDialog));
    Quit();
}

// Every flowchart the game registers builds from its template without a fault (unknown commands, fields, values,
// texts or blocks are reported with their file and line), under the name it is asked by.
TEST_F(TutorialJourney, EveryRegisteredFlowchartBuilds) {
    ASSERT_TRUE(EnterGame());
    Engine::DataLoader& loader = *Driver().Session().GetRuntime().GetService<Engine::DataLoader>();
    FlowchartsManager& flowcharts = *FlowchartsManager::Instance();
    const auto& definitions = flowcharts.GetRegistry().m_Flowcharts;
    EXPECT_EQ(definitions.size(), 11u) << "the hub's and ten levels'";
    for (const FlowchartDefinition& definition : definitions) {
        SCOPED_TRACE(definition.FlowchartPrefab.value);
        const int errors = loader.ErrorCount();
        Log::Capture log;
        const std::string name = definition.FlowchartName();
        ASSERT_NE(flowcharts.SpawnFlowchart(name), nullptr);
        EXPECT_EQ(loader.ErrorCount(), errors);
        EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.Text();
        flowcharts.DestroyFlowchart(name); // before its first frame: it never runs
    }
}

} // namespace
} // namespace Orvel
