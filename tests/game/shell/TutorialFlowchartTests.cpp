#include <gtest/gtest.h>

#include "engine/data/DataLoader.h"
#include "game/services/ServicesTestSupport.h"
#include "platform/log/Log.h"
#include "platform/remote/RemoteValues.h"
#include "progression/inventory/Inventory.h"
#include "services/ads/AdsManager.h"
#include "services/core/ServiceLinks.h"
#include "services/remote/RemoteConfig.h"
#include "shell/app/ComponentTypes.h"
#include "shell/app/OrvelApp.h"
#include "shell/core/GameplayCore.h"
#include "shell/flow/ApplicationFlowController.h"
#include "shell/menus/AppMainHubState.h"
#include "shell/menus/MenuStateId.h"
#include "shell/tutorials/FlowchartsManager.h"
#include "toolkit/core/ToolkitServices.h"

namespace Orvel {
namespace {

/// The global scene's flow with the flowchart manager over the test flowcharts, a store in memory.
class TutorialFlowchartTest : public ::testing::Test {
protected:
    TutorialFlowchartTest() : loader(runtime, registry, paths) {
        paths.AddRoot(ORVEL_TEST_DATA);
        RegisterAllComponentTypes(registry);
        runtime.SetSceneSource(&loader);
        runtime.SetService<Engine::DataLoader>(&loader);
        toolkit.Paths = &paths;
        runtime.AddSystem(toolkit);
        ZarnTools::SaveManager::Get().SetStore(&store);
        ServiceLinks::Get().analyticsService = &analytics;
        ServiceLinks::Get().engineAnalytics = &analytics;
    }
    ~TutorialFlowchartTest() override { ZarnTools::SaveManager::Get().SetStore(nullptr); }

    /// Loads the scene and runs until the hub is reached.
    void Load(const char* scene = "TutorialScene") {
        AdsManager::Instance().SetRemoteConfig(std::make_shared<RemoteConfig>(&remote));
        runtime.LoadSceneAdditive(scene);
        Frames(2);
        ASSERT_NE(FlowchartsManager::Instance(), nullptr);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Step(1.0f / 60);
        }
    }
    /// Spawns a flowchart; it starts on the next frame.
    void Spawn(std::string_view name) {
        ASSERT_NE(FlowchartsManager::Instance()->SpawnFlowchart(name), nullptr) << name;
        Frames(1);
    }
    PlayerActionsManager& Locks() { return OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager(); }
    bool Open(EPlayerActionType action) { return Locks().CanPerformAction(action); }

    struct StaticsReset {
        ~StaticsReset() { ZarnTools::ResetStatics(); }
    } statics;
    Platform::MemoryPreferenceStore store;
    ServicesTests::RecordingAnalytics analytics;
    Platform::RemoteValues remote;
    Engine::AssetPaths paths;
    ZarnTools::ToolkitServices toolkit;
    Engine::ComponentRegistry registry;
    Engine::Runtime runtime;
    Engine::DataLoader loader;
};

// Commands run in their order; a wait holds the block until an action reported after its entry, and the steps that
// go on at once then run in the same call, up to a wait that already holds (the hub is current).
TEST_F(TutorialFlowchartTest, ABlockRunsToItsWaitAndGoesOnWhenTheActionIsReported) {
    Load();
    Locks().InformAboutAction(EPlayerActionType::Calendar); // before the flowchart: does not count
    Spawn("test_locks");
    EXPECT_FALSE(Open(EPlayerActionType::Shop));
    EXPECT_FALSE(Open(EPlayerActionType::Quests));

    Locks().InformAboutAction(EPlayerActionType::Shop);
    EXPECT_FALSE(Open(EPlayerActionType::Shop)) << "another action leaves the wait";

    Locks().InformAboutAction(EPlayerActionType::Calendar);
    EXPECT_TRUE(Open(EPlayerActionType::Shop));
    EXPECT_TRUE(Open(EPlayerActionType::Quests));

    Locks().ForceSetActionLock(EPlayerActionType::Shop);
    Locks().InformAboutAction(EPlayerActionType::Calendar);
    EXPECT_FALSE(Open(EPlayerActionType::Shop)) << "a finished wait does not continue twice";
}

// A flowchart destroyed while it waits stops listening: the awaited report then changes nothing (and touches no
// freed command). Spawning a name twice makes two; destroying one leaves the other. Unknown names only warn.
TEST_F(TutorialFlowchartTest, SpawningAndDestroyingByName) {
    Load();
    FlowchartsManager& flowcharts = *FlowchartsManager::Instance();
    Spawn("test_locks");
    Spawn("test_locks");
    flowcharts.DestroyFlowchart("test_locks");
    Frames(1);
    EXPECT_TRUE(flowcharts.IsFlowchartActive("test_locks"));
    flowcharts.DestroyFlowchart("test_locks");
    Frames(1);
    EXPECT_FALSE(flowcharts.IsFlowchartActive("test_locks"));
    Locks().InformAboutAction(EPlayerActionType::Calendar);
    EXPECT_FALSE(Open(EPlayerActionType::Shop));

    Log::Capture log;
    EXPECT_EQ(flowcharts.SpawnFlowchart("Tutorial_Level99"), nullptr);
    flowcharts.DestroyFlowchart("test_locks");
    EXPECT_TRUE(log.Contains("Cannot find flowchart with name : Tutorial_Level99"));
    EXPECT_TRUE(log.Contains("No flowchart named test_locks to destroy"));
}

// A currency wait: held already on entry goes on at once; otherwise only a change of that currency reaching the
// amount does.
TEST_F(TutorialFlowchartTest, ResourceWaitGoesOnAtTheAmountOfItsCurrency) {
    struct Case {
        int goldAtStart;
        bool openOnEntry;
    };
    for (const Case c : {Case{100, true}, Case{40, false}}) {
        SCOPED_TRACE(c.goldAtStart);
        Load();
        Inventory& inventory = OrvelApp::Instance().GetInventory();
        inventory.ConsumeCurrency(ECurrencyType::Gold, inventory.GetCurrencyAmount(ECurrencyType::Gold));
        inventory.AddCurrency(ECurrencyType::Gold, c.goldAtStart);
        Locks().ForceSetActionLock(EPlayerActionType::Shop);
        Spawn("test_gold");
        EXPECT_EQ(Open(EPlayerActionType::Shop), c.openOnEntry);
        if (!c.openOnEntry) {
            inventory.AddCurrency(ECurrencyType::Battery, 500);
            EXPECT_FALSE(Open(EPlayerActionType::Shop));
            inventory.AddCurrency(ECurrencyType::Gold, 60);
            EXPECT_TRUE(Open(EPlayerActionType::Shop));
        }
        runtime.DestroyAllScenes();
        ZarnTools::ResetStatics();
    }
}

// A branch runs the block of its outcome in place of the rest of its block, and a jump does the same.
TEST_F(TutorialFlowchartTest, BranchesFollowTheCleanStart) {
    struct Case {
        const char* scene;
        bool quests;
        bool shop;
    };
    for (const Case c : {Case{"TutorialScene", false, true}, Case{"TutorialCleanScene", true, false}}) {
        SCOPED_TRACE(c.scene);
        Load(c.scene);
        for (EPlayerActionType action :
             {EPlayerActionType::Quests, EPlayerActionType::Shop, EPlayerActionType::Calendar}) {
            Locks().ForceSetActionLock(action);
        }
        Spawn("test_jumps");
        EXPECT_EQ(Open(EPlayerActionType::Quests), c.quests);
        EXPECT_EQ(Open(EPlayerActionType::Shop), c.shop);
        EXPECT_FALSE(Open(EPlayerActionType::Calendar)) << "a step after a jump never runs";
        runtime.DestroyAllScenes();
        ZarnTools::ResetStatics();
    }
}

// Closing a panel that is not open goes on at once instead of stopping its block for good. A wait for a hub page
// watches the hub's own machine of pages: it goes on when the hub turns to that page, which the application's
// machine never tells.
TEST_F(TutorialFlowchartTest, ClosingWhatIsNotOpenGoesOnAndAPageWaitWatchesTheHubsPages) {
    Load();
    ApplicationFlowController& flow = *ApplicationFlowController::Instance();
    ASSERT_EQ(flow.StateMachine().CurrentState()->GetStateId(), StateNumber(ApplicationStateId::MainHub));
    auto* hub = dynamic_cast<AppMainHubState*>(flow.StateMachine().FindState(StateNumber(ApplicationStateId::MainHub)));
    ASSERT_NE(hub, nullptr);
    Spawn("test_pages");
    EXPECT_TRUE(Open(EPlayerActionType::Shop)) << "the block went past the close";
    EXPECT_FALSE(Open(EPlayerActionType::Quests));
    hub->MenuStateMachinePublic().TransitionTo(StateNumber(MenuStateId::LevelSelectMenu));
    Frames(1);
    EXPECT_TRUE(Open(EPlayerActionType::Quests)) << "the hub turned to the level menu";
}

} // namespace
} // namespace Orvel
