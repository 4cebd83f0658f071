#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/ServicesTestSupport.h"
#include "platform/network/Reachability.h"
#include "platform/remote/RemoteValues.h"
#include "screens/hub/UIMainHubPanel.h"
#include "screens/levels/UILevelMenuBase.h"
#include "screens/menu/UIBackgroundPanel.h"
#include "services/ads/AdsManager.h"
#include "services/core/ServiceLinks.h"
#include "services/remote/RemoteConfig.h"
#include "shell/app/ComponentTypes.h"
#include "shell/app/OrvelApp.h"
#include "shell/flow/ApplicationFlowController.h"
#include "shell/menus/AppMainHubState.h"
#include "shell/menus/LevelSelectMenuState.h"
#include "shell/menus/MainMenuState.h"
#include "toolkit/core/ToolkitServices.h"
#include "ui/carousel/UICarouselMenuPanel.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

struct FlowTestReachability final : Platform::Reachability {
    bool IsInternetReachable() const override { return reachable; }
    bool reachable = true;
};

/// The button at a path under a screen's object.
UIButton& FlowTestButton(const Engine::Component& screen, const char* path) {
    Engine::Object* object = screen.GetObject().Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<UIButton>();
}

/// The global scene's flow controller with the game's own screens, a store in memory and recorded analytics.
class ApplicationFlowTest : public ::testing::Test {
protected:
    ApplicationFlowTest() : loader(runtime, registry, paths), animations(paths) {
        paths.AddRoot(std::filesystem::path(ORVEL_TEST_DATA) / ".." / ".." / "assets");
        paths.AddRoot(ORVEL_TEST_DATA);
        RegisterAllComponentTypes(registry);
        runtime.SetSceneSource(&loader);
        runtime.SetService<Engine::DataLoader>(&loader);
        runtime.SetService<Engine::AnimatorLibrary>(&animations);
        toolkit.Paths = &paths;
        runtime.AddSystem(toolkit);
        ZarnTools::SaveManager::Get().SetStore(&store);
        ServiceLinks& links = ServiceLinks::Get();
        links.analyticsService = &analytics;
        links.engineAnalytics = &analytics;
        links.reachability = &reachability;
    }
    ~ApplicationFlowTest() override { ZarnTools::SaveManager::Get().SetStore(nullptr); }

    /// Loads the scene; its controller exists after this, and enters its first state on the next frame.
    void Load() {
        AdsManager::Instance().SetRemoteConfig(std::make_shared<RemoteConfig>(&remote));
        runtime.LoadSceneAdditive("FlowScene");
        Frames(1);
        ASSERT_NE(ApplicationFlowController::Instance(), nullptr);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Step(1.0f / 60);
        }
    }

    ZarnTools::FiniteStateMachine& Application() { return ApplicationFlowController::Instance()->StateMachine(); }
    int CurrentState() {
        const ZarnTools::IBaseState* state = Application().CurrentState();
        return state != nullptr ? state->GetStateId() : -1;
    }
    AppMainHubState& Hub() {
        return dynamic_cast<AppMainHubState&>(*Application().FindState(StateNumber(ApplicationStateId::MainHub)));
    }
    int CurrentMenu() {
        const ZarnTools::IBaseState* state = Hub().MenuStateMachinePublic().CurrentState();
        return state != nullptr ? state->GetStateId() : -1;
    }
    std::vector<std::string> EventsStartingWith(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const std::string& event : analytics.events) {
            if (event.starts_with(prefix)) {
                found.push_back(event);
            }
        }
        return found;
    }

    struct StaticsReset {
        ~StaticsReset() { ZarnTools::ResetStatics(); }
    } statics;
    Platform::MemoryPreferenceStore store;
    ServicesTests::RecordingAnalytics analytics;
    FlowTestReachability reachability;
    Platform::RemoteValues remote;
    Engine::AssetPaths paths;
    ZarnTools::ToolkitServices toolkit;
    Engine::ComponentRegistry registry;
    Engine::Runtime runtime;
    Engine::DataLoader loader;
    Engine::AnimatorLibrary animations;
};

// A first start with little progress runs initialize, intro and hub within the first frame: the transitions nest,
// so the listeners and the reports hear the innermost state first, and the first transition is not reported.
TEST_F(ApplicationFlowTest, FirstStartGoesStraightToTheHubInnermostFirst) {
    Load();
    std::vector<int> heard;
    Application().OnStateChanged.AddListener(
        ZarnTools::Callback<int>::Lambda(this, [&heard](int state) { heard.push_back(state); }));
    Frames(1);
    EXPECT_EQ(CurrentState(), StateNumber(ApplicationStateId::MainHub));
    EXPECT_EQ(heard, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(EventsStartingWith("application_state_entered_"),
              (std::vector<std::string>{"application_state_entered_MainHub", "application_state_entered_Intro"}));
    EXPECT_EQ(UIManager::Instance()->GetPanel(PanelID::LoadingScreen), nullptr) << "no loading screen";
    EXPECT_EQ(CurrentMenu(), StateNumber(MenuStateId::MainMenu));
    EXPECT_FALSE(Hub().HasPremiumShop()) << "a region outside the table gets the rewarded-video shop";
}

// A returning player without internet is held on the no-connection panel, reported once, and reaches the hub when
// the panel closes while connected; a first-time player is never held.
TEST_F(ApplicationFlowTest, ReturningPlayerOfflineWaitsOnTheNoConnectionPanel) {
    store.SetString("PLAYER_RETURN_COUNT", "2");
    reachability.reachable = false;
    Load();
    Frames(2);
    EXPECT_EQ(CurrentState(), StateNumber(ApplicationStateId::Intro));
    UIPanel* panel = UIManager::Instance()->GetPanel(PanelID::NoConnection);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(EventsStartingWith("network_state_disconnected").size(), 1u);

    reachability.reachable = true;
    panel->Close();
    Frames(1);
    EXPECT_EQ(CurrentState(), StateNumber(ApplicationStateId::MainHub));
    EXPECT_EQ(EventsStartingWith("application_state_entered_MainHub").size(), 1u);
}

// The play button starts the next standard level once one is won; before that the remote default game decides,
// in the mode the catalogue plays it.
TEST_F(ApplicationFlowTest, PlayButtonStartsTheNextLevel) {
    Load();
    Frames(1);
    GameProgressManager& progress = OrvelApp::Instance().GetGameProgressManager();
    progress.GetGameProgressData(GameId(GameType::OrvelTapChallenge))->Progress = 4;
    struct Case {
        int standardProgress;
        const char* remoteValues;
        int gameId;
        EGameMode mode;
        int level;
    };
    for (const Case& c : {Case{0, "{}", 1, EGameMode::Level, 1},
                          Case{0, R"({"game_type_as_default": 3})", 3, EGameMode::TapChallenge, 5},
                          Case{12, R"({"game_type_as_default": 3})", 1, EGameMode::Level, 13}}) {
        SCOPED_TRACE(c.remoteValues);
        progress.GetGameProgressData(GameId(GameType::OrvelStandard))->Progress = c.standardProgress;
        ASSERT_TRUE(remote.ActivateDocument(c.remoteValues));
        const std::shared_ptr<AGameData> data = MainMenuState::NextGameData();
        EXPECT_EQ(data->GameID, c.gameId);
        EXPECT_EQ(data->Mode, c.mode);
        EXPECT_EQ(data->Level, c.level);
        EXPECT_EQ(data->Stage, 0);
    }
}

// The hub remembers the last menu state across a visit of another application state, and re-enters it unreported.
TEST_F(ApplicationFlowTest, HubReturnsToTheLastMenuState) {
    Load();
    Frames(1);
    Hub().MenuStateMachinePublic().TransitionTo(StateNumber(MenuStateId::LevelSelectMenu));
    Application().TransitionTo(StateNumber(ApplicationStateId::Intro));
    EXPECT_EQ(CurrentMenu(), -1) << "leaving the hub leaves its menu state";
    analytics.events.clear();
    Application().TransitionTo(StateNumber(ApplicationStateId::MainHub));
    EXPECT_EQ(CurrentMenu(), StateNumber(MenuStateId::LevelSelectMenu));
    EXPECT_TRUE(EventsStartingWith("menu_state_entered_").empty());
}

// Coming back to the level menu while its panel still fades out keeps the panel open and bound: the old fade-out's
// end must not close the new visit's panel.
TEST_F(ApplicationFlowTest, LevelMenuReenteredDuringItsFadeOutStaysOpen) {
    Load();
    Frames(1);
    ZarnTools::FiniteStateMachine& menus = Hub().MenuStateMachinePublic();
    menus.TransitionTo(StateNumber(MenuStateId::LevelSelectMenu));
    auto* menu = UIManager::Instance()->GetPanel<UILevelMenu>(PanelID::LevelMenu);
    ASSERT_NE(menu, nullptr);
    UIButton& back = FlowTestButton(*menu, "Frame/Back");
    Frames(1);
    EXPECT_FALSE(back.IsInteractable()) << "the back button waits for the fade-in";
    Frames(30);
    EXPECT_TRUE(back.IsInteractable()) << "the buttons answer once the fade-in is done";
    const std::size_t levels = menu->LevelButtons().size();
    ASSERT_GT(levels, 0u);

    menus.TransitionTo(StateNumber(MenuStateId::MainMenu));
    Frames(5);
    menus.TransitionTo(StateNumber(MenuStateId::LevelSelectMenu));
    Frames(60);
    auto* again = UIManager::Instance()->GetPanel<UILevelMenu>(PanelID::LevelMenu);
    ASSERT_EQ(again, menu) << "the same panel stays registered";
    EXPECT_FLOAT_EQ(again->PanelCanvasGroup()->Alpha(), 1) << "faded in again";
    EXPECT_EQ(again->LevelButtons().size(), levels) << "its buttons are built once";

    analytics.events.clear();
    back.OnClick.Invoke();
    EXPECT_EQ(CurrentMenu(), StateNumber(MenuStateId::MainMenu)) << "its back button is bound";
    EXPECT_EQ(EventsStartingWith("menu_state_entered_"), (std::vector<std::string>{"menu_state_entered_MainMenu"}));
    Frames(30);
    EXPECT_EQ(UIManager::Instance()->GetPanel(PanelID::LevelMenu), nullptr) << "closed after its fade-out";
}

// The hub opens its screens as they need: the hub panel initialised and shown over the backdrop, and the carousel
// built in the same frame, so that the hub's first frame binds its section buttons and the pages answer. Each
// control that leads to another menu state gets there, reported once.
TEST_F(ApplicationFlowTest, HubScreensLeadToTheirMenuStates) {
    Load();
    Frames(30);
    UIManager& ui = *UIManager::Instance();
    auto* hub = ui.GetPanel<UIMainHubPanel>(PanelID::MainHub);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->IsVisible());
    EXPECT_FLOAT_EQ(Engine::CanvasGroup::AlphaOf(*hub->GetObject().Find("Bar")), 1) << "the bar fades in";
    auto* background = ui.GetPanel<UIBackgroundPanel>(PanelID::BackgroundPanel);
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->IsVisible());
    auto* carousel = ui.GetPanel<UICarouselMenuPanel>(PanelID::CarouselMainMenu);
    ASSERT_NE(carousel, nullptr);
    ASSERT_NE(carousel->GetGamePanel(), nullptr) << "the carousel has built its pages";

    // A screen is a panel, or with `page` set the carousel's page of that section.
    struct Step {
        PanelID panel;
        std::optional<EMainHubSelection> page;
        const char* button;
        MenuStateId reached;
    };
    const std::optional<EMainHubSelection> panel;
    for (const Step& step : {
             Step{PanelID::MainHub, panel, "Bar/Sections/Challenge", MenuStateId::ChallengeSelectionMenu},
             Step{PanelID::CarouselMainMenu, EMainHubSelection::Challenge, "Cards/Tap",
                  MenuStateId::TapChallengeSelectMenu},
             Step{PanelID::TapChallengeLevelMenu, panel, "Frame/Back", MenuStateId::MainMenu},
             Step{PanelID::MainHub, panel, "Bar/Sections/Challenge", MenuStateId::ChallengeSelectionMenu},
             Step{PanelID::CarouselMainMenu, EMainHubSelection::Challenge, "Cards/Time",
                  MenuStateId::TimeChallengeSelectMenu},
             Step{PanelID::TimeChallengeLevelMenu, panel, "Frame/Back", MenuStateId::MainMenu},
             Step{PanelID::CarouselMainMenu, EMainHubSelection::Game, "Modes/Levels", MenuStateId::LevelSelectMenu},
             Step{PanelID::LevelMenu, panel, "Frame/Back", MenuStateId::MainMenu},
             Step{PanelID::MainHub, panel, "Bar/Sections/Shop", MenuStateId::ShopMenu},
             Step{PanelID::MainHub, panel, "Bar/Sections/Quests", MenuStateId::QuestsMenu},
             Step{PanelID::MainHub, panel, "Bar/Sections/Profile", MenuStateId::ProfileMenu},
             Step{PanelID::MainHub, panel, "Bar/Sections/Game", MenuStateId::MainMenu},
         }) {
        SCOPED_TRACE(step.button);
        const Engine::Component* screen = step.page
                                              ? static_cast<const Engine::Component*>(
                                                    ui.GetPanel<UICarouselMenuPanel>(step.panel)->GetItem(*step.page))
                                              : ui.GetPanel(step.panel);
        ASSERT_NE(screen, nullptr);
        analytics.events.clear();
        FlowTestButton(*screen, step.button).OnClick.Invoke();
        EXPECT_EQ(CurrentMenu(), StateNumber(step.reached));
        EXPECT_EQ(
            EventsStartingWith("menu_state_entered_"),
            (std::vector<std::string>{"menu_state_entered_" + std::string(MenuStateName(StateNumber(step.reached)))}));
        Frames(40);
    }
    EXPECT_EQ(hub->GetCurrentSelection(), EMainHubSelection::Game);

    carousel->OnScrolled.Invoke(EMainHubSelection::Challenge);
    EXPECT_EQ(CurrentMenu(), StateNumber(MenuStateId::ChallengeSelectionMenu)) << "a swipe reaches the hub";
}

} // namespace
} // namespace Orvel
