#include <gtest/gtest.h>

#include <sstream>

#include "engine/data/DataLoader.h"
#include "engine/ui/UiComponents.h"
#include "platform/log/Log.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "puzzle/PuzzleComponents.h"
#include "puzzle/controllers/OrvelGameController_Standard.h"
#include "shell/app/OrvelApp.h"
#include "shell/games/OrvelGameKinds.h"
#include "toolkit/core/Statics.h"
#include "toolkit/core/ToolkitServices.h"
#include "toolkit/save/SaveManager.h"
#include "toolkit/time/TimeManagement.h"
#include "ui/UiFrameworkComponents.h"
#include "ui/layers/UICanvas.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

/// A controller of a mode with stages, whose end-of-level panels the tests open.
class ControllerTestStaged final : public OrvelGameController {
public:
    bool AreAllStagesCompleted() const override { return false; }
    void OpenResultPanel() { OpenGameOverPanel(PanelID::GameOverTapChallenge, false); }
};

/// A result panel that counts what the controller asks of it.
class ControllerTestResultPanel final : public UIPanel, public GameOverView {
public:
    void SetGameLost() override {}
    void SetGameWon() override { ++won; }
    void PayOwedReward() override { ++paid; }
    int won = 0;
    int paid = 0;
};

/// A runtime with the test layouts, the UI manager, the app object over a store in memory, and a level controller.
class GameControllerTest : public ::testing::Test {
protected:
    GameControllerTest() : loader(runtime, registry, paths) {
        paths.AddRoot(ORVEL_TEST_DATA);
        Engine::RegisterUiCoreComponents(registry);
        RegisterUiFrameworkComponents(registry);
        RegisterPuzzleComponents(registry);
        registry.Register<ControllerTestStaged>("ControllerTestStaged");
        registry.Register<ControllerTestResultPanel>("ControllerTestResultPanel");
        runtime.SetService<Engine::DataLoader>(&loader);
        toolkit.Paths = &paths;
        runtime.AddSystem(toolkit);
        ZarnTools::SaveManager::Get().SetStore(&store);
        Engine::Object& canvas = runtime.CreateObject("Canvas");
        canvas.AddComponent<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<UICanvas>();
        UIManager::Instance();
        controller = loader.Instantiate("Prefabs/Test/ControllerLevels")->GetComponent<ControllerTestStaged>();
        Frame();
    }
    ~GameControllerTest() override { ZarnTools::SaveManager::Get().SetStore(nullptr); }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            runtime.Step(1.0f / 60);
        }
    }

    /// A tap-challenge game that owns the controller, at a level of the broken list.
    std::shared_ptr<OrvelGame> Own(int level) {
        auto game = std::make_shared<OrvelGame_TapChallenge>(3);
        game->SetGameData(std::make_shared<OrvelGameData>(EGameMode::TapChallenge, 3, level, 0));
        game->SetGameController(*controller);
        return game;
    }

    struct StaticsReset {
        ~StaticsReset() { ZarnTools::ResetStatics(); }
    } statics;
    Platform::MemoryPreferenceStore store;
    Engine::Runtime runtime;
    Engine::ComponentRegistry registry;
    Engine::AssetPaths paths;
    ZarnTools::ToolkitServices toolkit;
    Engine::DataLoader loader;
    ControllerTestStaged* controller = nullptr;
};

// The standard rating: up to one tap over the target is three stars, up to half again as many is two, else one.
TEST(GameControllerRules, StarsOfTheStandardRating) {
    struct Case {
        int target, taps, stars;
    };
    for (const Case c : {Case{10, 10, 3}, Case{10, 11, 3}, Case{10, 12, 2}, Case{10, 15, 2}, Case{10, 16, 1},
                         Case{0, 1, 3}, Case{0, 2, 1}, Case{3, 4, 3}, Case{3, 5, 1}}) {
        EXPECT_EQ(OrvelGameController::StandardStars(c.target, c.taps), c.stars) << c.target << " " << c.taps;
    }
}

// With the defaults 11 and 5 the wheel follows levels 11, 15, 20, 25 and so on, and no other.
TEST(GameControllerRules, WheelLevels) {
    std::vector<int> wheel;
    for (int level = 1; level <= 30; ++level) {
        if (OrvelGameController::IsWheelLevel(level, 11, 5)) {
            wheel.push_back(level);
        }
    }
    EXPECT_EQ(wheel, (std::vector<int>{11, 15, 20, 25, 30}));
    EXPECT_FALSE(OrvelGameController::IsWheelLevel(20, 11, 0)) << "no interval: only the first wheel level";
}

// A stage that is not the last completes once, however often its exits fill again: its gold is not doubled.
TEST_F(GameControllerTest, AStageCompletesOnce) {
    int completions = 0;
    controller->OnLevelCompleted.AddListener(ZarnTools::Callback<OrvelGameController&>::Lambda(
        this, [&completions](OrvelGameController& /*controller*/) { ++completions; }));
    controller->CurrentLevel = 5;
    controller->CheckVictoryCondition();
    controller->CheckVictoryCondition();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(controller->GoldCollectedOnLevel, 25) << "the fifth level's gold, once";
}

// Leaving the level while a result or wheel panel is open closes the panel, pays what a won panel still owed and
// lifts the pause the panel held; it is not a choice, so the game does not end and no next level starts.
TEST_F(GameControllerTest, LeavingClosesTheEndPanelsPaysAndLiftsThePause) {
    auto game = Own(1);
    int ends = 0;
    game->OnGameEnd.AddListener(
        ZarnTools::Callback<EGameEndReason>::Lambda(this, [&ends](EGameEndReason /*reason*/) { ++ends; }));

    controller->OpenResultPanel();
    auto* result = UIManager::Instance()->GetPanel<ControllerTestResultPanel>(PanelID::GameOverTapChallenge);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->won, 1);
    EXPECT_TRUE(TimeManagement::Get().IsPaused());
    game->Uninitialize();
    EXPECT_EQ(result->paid, 1);
    EXPECT_FALSE(TimeManagement::Get().IsPaused());
    Frame();
    EXPECT_EQ(UIManager::Instance()->GetPanel(PanelID::GameOverTapChallenge), nullptr) << "not left over the hub";

    game = Own(1);
    controller->ShowWheelOfFortunePanel();
    EXPECT_TRUE(TimeManagement::Get().IsPaused());
    game->Uninitialize();
    EXPECT_FALSE(TimeManagement::Get().IsPaused());
    Frame();
    EXPECT_EQ(UIManager::Instance()->GetPanel(PanelID::SpinningWheel), nullptr);
    EXPECT_EQ(ends, 0);
}

// A malformed stage is named in the log with its fault, no piece of it is built, and the game asks for the hub.
TEST_F(GameControllerTest, AMalformedStageIsNamedAndTheGameReturnsToTheHub) {
    struct Case {
        int level;
        const char* file;
        const char* fault;
    };
    for (const Case c :
         {Case{1, "Broken/Text.json", "not a readable level text"}, Case{2, "Broken/OffBoard.json", "is off the board"},
          Case{3, "Broken/UnknownKind.json", "of no known kind"},
          Case{4, "Broken/LonelyTeleporter.json", "has no partner"},
          Case{5, "Broken/ShortSolution.json", "the solution has 3 entries"}}) {
        SCOPED_TRACE(c.file);
        auto game = Own(c.level);
        int backToHub = 0;
        game->OnBackToMainHub.AddListener(
            ZarnTools::Callback<OrvelGame&>::Lambda(this, [&backToHub](OrvelGame& /*game*/) { ++backToHub; }));
        int loaded = 0;
        game->OnLevelLoaded.AddListener(ZarnTools::Callback<int>::Lambda(this, [&loaded](int /*level*/) { ++loaded; }));
        Log::Capture log;
        controller->StartNewGame(false);
        Frame();
        EXPECT_EQ(backToHub, 1);
        EXPECT_EQ(loaded, 0) << "no level was loaded";
        bool named = false;
        std::istringstream lines(log.Text());
        for (std::string line; std::getline(lines, line);) {
            named = named || (line.find(c.file) != std::string::npos && line.find(c.fault) != std::string::npos);
        }
        EXPECT_TRUE(named) << "no error names the file and the fault";
        game->Uninitialize();
    }
}

} // namespace
} // namespace Orvel
