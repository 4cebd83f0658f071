/*
 * Runs the consent scene through one or more starts of a runtime and checks what each start leaves
 * behind. Start builds a new runtime, loader and analytics, points ServiceLinks at them and steps
 * frames until the logic has started. The tests then tap switches, press play and look at the
 * store, the log file and the loaded scenes. The store and the folder outlive each runtime, so the
 * answers of one start reach the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/data/DataLoader.h"
#include "engine/ui/Button.h"
#include "game/services/ServicesTestSupport.h"
#include "platform/analytics/Analytics.h"
#include "platform/log/Log.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/consent/ConsentLogic.h"
#include "services/consent/ConsentSlider.h"
#include "services/core/ServiceLinks.h"
#include "shell/app/ComponentTypes.h"
#include "toolkit/core/ToolkitServices.h"

namespace ServicesTests {
namespace {

/// The shipped consent scene on one profile (a store and an analytics file), run start after start.
class ConsentFlowTest : public ::testing::Test {
protected:
    // Names the folder after the running test, so no two tests of this fixture share a log, and
    // empties it first because a previous run of the program may have left one there.
    ConsentFlowTest() {
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("consent_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Orvel::RegisterAllComponentTypes(registry);
        paths.AddRoot(std::filesystem::path(ORVEL_TEST_DATA) / ".." / ".." / "assets");
    }
    ~ConsentFlowTest() override { Stop(); }

    /// One start of the game in the consent scene; the readiness check's answer is awaited frame by frame.
    void Start() {
        // Ends the previous start first, since a test may call Start several times. The store and
        // the folder are left alone, which makes the next start a return on the same profile.
        Stop();
        ZarnTools::ResetStatics();
        runtime = std::make_unique<Engine::Runtime>();
        runtime->SetClock(&clock);
        loader = std::make_unique<Engine::DataLoader>(*runtime, registry, paths);
        runtime->SetSceneSource(loader.get());
        runtime->SetService<Engine::DataLoader>(loader.get());
        toolkit.Paths = &paths;
        runtime->AddSystem(toolkit);
        ZarnTools::SaveManager::Get().SetStore(&store);
        analytics = std::make_unique<Platform::AnalyticsLogFile>(folder / "analytics.log", &clock);
        reporter = std::make_unique<Orvel::AnalyticsReporter>();
        auto& links = Orvel::ServiceLinks::Get();
        links.analyticsService = analytics.get();
        links.engineAnalytics = analytics.get();
        links.analytics = reporter.get();
        runtime->LoadSceneAdditive("ConsentScene");
        runtime->Step(FRAME);
        // A later run leaves the scene as soon as it starts, so the flow is held by a handle that empties then.
        Engine::Handle<Orvel::ConsentLogic> logic(runtime->FindComponent<Orvel::ConsentLogic>());
        ASSERT_TRUE(logic);
        ASSERT_EQ(loader->ErrorCount(), 0);
        // Ends at the first of three: 600 frames, an emptied handle or a started logic. The handle
        // is tested before it is dereferenced because a step may unload the scene. A framesToStart
        // of 0 means the logic had started by the end of the first step above.
        for (framesToStart = 0; framesToStart < 600 && logic && !logic->HasStarted(); ++framesToStart) {
            runtime->Step(FRAME);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Stop() {
        reporter.reset();
        runtime.reset();
        analytics.reset();
        ZarnTools::ResetStatics();
    }

    /// An object of the consent scene by its path from a root ("Canvas/Notice").
    Engine::Object* Find(const std::string& path) {
        Engine::Scene* scene = runtime->FindScene("ConsentScene");
        // For "Canvas/Notice" the slash is at 6, so the root is "Canvas" and "Notice" is sought
        // below it. A path without a slash names the root itself. An unloaded scene gives null,
        // which NoticeShown turns into false once the flow has moved on.
        const std::size_t slash = path.find('/');
        Engine::Object* root = scene != nullptr ? scene->FindRoot(path.substr(0, slash)) : nullptr;
        return root == nullptr || slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
    }

    Orvel::ConsentSlider* Switch(const std::string& row) {
        Engine::Object* object = Find("Canvas/Notice/Paper/Choices/" + row + "/Switch");
        return object != nullptr ? object->GetComponent<Orvel::ConsentSlider>() : nullptr;
    }

    void Accept() {
        Engine::Object* play = Find("Canvas/Notice/Paper/Play");
        ASSERT_NE(play, nullptr);
        play->GetComponent<Engine::Button>()->Click();
        runtime->Step(FRAME);
    }

    bool NoticeShown() {
        Engine::Object* notice = Find("Canvas/Notice");
        return notice != nullptr && notice->IsActiveInHierarchy();
    }

    std::string Recorded() const {
        // Opens the file anew on each call. When it does not exist, nothing is streamed and the
        // result is an empty text, so a search for an event name finds nothing.
        std::ifstream in(folder / "analytics.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    /// Events a running game would send later.
    void PlayALittle() {
        reporter->LogLevelStart("Level", 3);
        reporter->LogHintUsed();
        // 2500 passes the 1000 milestone, so with analytics allowed this also stores
        // gold_earned_milestone; the declined cases check that the key is absent.
        reporter->LogEarnedGold(Engine::BigInt(2500));
    }

    static constexpr float FRAME = 1.0f / 60;
    std::filesystem::path folder;
    Platform::VirtualClock clock{NOON_UTC_MICROS};
    // Declared before runtime, like the clock and the toolkit, so all three are still alive
    // whenever the runtime is destroyed.
    Platform::MemoryPreferenceStore store;
    Engine::ComponentRegistry registry;
    Engine::AssetPaths paths;
    ZarnTools::ToolkitServices toolkit;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::DataLoader> loader;
    std::unique_ptr<Platform::AnalyticsLogFile> analytics;
    std::unique_ptr<Orvel::AnalyticsReporter> reporter;
    int framesToStart = 0;
};

TEST_F(ConsentFlowTest, TheFirstRunAsksOnceAndLaterRunsCountReturns) {
    Start();
    EXPECT_LE(framesToStart, 10) << "readiness arrives within a few frames";
    ASSERT_TRUE(NoticeShown());
    for (const char* row : {"PersonalizedAds", "Analytics", "Adult"}) {
        ASSERT_NE(Switch(row), nullptr) << row;
        EXPECT_TRUE(Switch(row)->IsEnabled()) << row << ": starts on, as its knob stands";
        EXPECT_EQ(Switch(row)->NormalizedValue(), 1.0f) << row;
    }
    Accept();
    EXPECT_EQ(store.GetInt("WAS_CONSENT_SHOWN_KEY", 0), 1);
    // The fallback -1 is neither answer, so a key that was never written fails the check instead
    // of passing as a no.
    EXPECT_EQ(store.GetInt("WAS_PERSONALIZED_ADS_ALLOWED", -1), 1);
    EXPECT_EQ(store.GetInt("WAS_ANALYTICS_ALLOWED", -1), 1);
    EXPECT_EQ(store.GetInt("IS_OVER_SIXTEEN", -1), 1);
    EXPECT_FALSE(store.HasKey("PLAYER_RETURN_COUNT")) << "the answering run is no return";
    EXPECT_EQ(runtime->FindScene("ConsentScene"), nullptr) << "on to the global scene";
    const std::string recorded = Recorded();
    EXPECT_EQ(recorded.find("consent_shown"), std::string::npos) << "asked before consent was given";
    EXPECT_NE(recorded.find("\"consent_accepted\""), std::string::npos);

    // The count is stored as text. Start makes a new analytics object each time, so the switch
    // checked below cannot be left over from the run before.
    for (const char* count : {"1", "2"}) {
        Start();
        EXPECT_FALSE(NoticeShown());
        EXPECT_EQ(store.GetString("PLAYER_RETURN_COUNT").value_or(""), count);
        EXPECT_NE(Recorded().find(std::string("\"player_return_") + count + "\""), std::string::npos);
        EXPECT_TRUE(analytics->IsCollectionEnabled()) << "the stored answers apply again";
    }
}

TEST_F(ConsentFlowTest, WithAnalyticsDeclinedNoEventIsRecordedAnywhere) {
    struct Case {
        const char* off;
    };
    for (const Case c : {Case{"Analytics"}, Case{"Adult"}}) {
        // Without the shown key the next start asks again, and with the old file gone its absence
        // later proves that this case wrote nothing. The rest of the store is kept between the two
        // cases.
        std::filesystem::remove(folder / "analytics.log");
        store.DeleteKey("WAS_CONSENT_SHOWN_KEY");
        Start();
        Orvel::ConsentSlider* slider = Switch(c.off);
        ASSERT_NE(slider, nullptr);
        slider->OnPointerUp({});
        EXPECT_FALSE(slider->IsEnabled()) << c.off << ": a tap on the knob flips it";
        // Set up before Accept, so that anything logged while the answers are applied is caught
        // too.
        Log::Capture capture;
        Accept();
        PlayALittle();
        EXPECT_FALSE(std::filesystem::exists(folder / "analytics.log")) << c.off;
        EXPECT_FALSE(capture.Contains("Logged")) << c.off << ": not even the log names an event";
        EXPECT_FALSE(store.HasKey("gold_earned_milestone")) << c.off;
        EXPECT_EQ(store.GetInt("WAS_ANALYTICS_ALLOWED", -1), 0) << c.off;

        Start();
        PlayALittle();
        EXPECT_FALSE(std::filesystem::exists(folder / "analytics.log")) << c.off << ": later runs keep the answer";
    }
}

TEST_F(ConsentFlowTest, AdvertConsentNeedsTheAgeAnswer) {
    Start();
    // Turns off the age switch alone. The personalized ads switch stays on, yet its stored answer
    // is expected to be 0.
    Switch("Adult")->OnPointerUp({});
    Accept();
    EXPECT_EQ(store.GetInt("WAS_PERSONALIZED_ADS_ALLOWED", -1), 0);
    EXPECT_EQ(store.GetInt("IS_OVER_SIXTEEN", -1), 0);
    EXPECT_TRUE(analytics->IsUserTrackingLimited());
}

} // namespace
} // namespace ServicesTests
