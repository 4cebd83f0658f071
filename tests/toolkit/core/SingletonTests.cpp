/*
 * Checks how a singleton finds, creates and loses its instance, and how a running routine is
 * stopped through its handle. Instance uses a component that is already placed, or else creates a
 * persistent object for one. Its bookkeeping is static and can outlast a runtime, so the order of
 * destroying, stepping frames and resetting statics matters. The two service types differ only in
 * lifetime: one survives scene loads, the other ends with its scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "platform/log/Log.h"
#include "toolkit/core/CoroutineExtensions.h"
#include "toolkit/core/Singleton.h"
#include "toolkit/support/TestSceneSource.h"
#include "toolkit/support/ToolkitFixture.h"

namespace ToolkitTests {

/// A single instance that survives scene loads.
class GlobalService final : public ZarnTools::Singleton<GlobalService> {
public:
    // Shows up in the name of the created object and in the log messages, which the tests compare
    // literally.
    static constexpr std::string_view FULL_TYPE_NAME = "Orvel.GlobalService";
};

/// A single instance that lives with its scene.
class SceneService final : public ZarnTools::Singleton<SceneService> {
public:
    static constexpr std::string_view FULL_TYPE_NAME = "Orvel.SceneService";

protected:
    // Takes effect only once the component has started, so the reload test steps frames before it
    // asks for the instance.
    void OnStart() override { SetSceneLifetime(); }
};

using SingletonTest = ToolkitFixture;

TEST_F(SingletonTest, CreatesOneSurvivingInstanceAndThenReturnsItSilently) {
    Log::Capture capture;
    GlobalService* first = GlobalService::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetObject().Name(), "(singleton) Orvel.GlobalService");
    EXPECT_EQ(first->GetObject().GetScene(), &runtime->PersistentScene());
    EXPECT_TRUE(capture.Contains("[Singleton] An instance of Orvel.GlobalService is needed in the scene, so "
                                 "'(singleton) Orvel.GlobalService' was created with DontDestroyOnLoad."));
    // Emptied so that the second call can be shown to log nothing.
    capture.Clear();
    EXPECT_EQ(GlobalService::Instance(), first);
    EXPECT_TRUE(capture.Text().empty());
}

TEST_F(SingletonTest, UsesThePlacedInstanceWithoutKeepingItAcrossLoads) {
    Engine::Scene& scene = runtime->CreateScene("Level");
    Engine::Object& placed = runtime->CreateObject("Placed Service");
    auto& service = placed.AddComponent<GlobalService>();
    Log::Capture capture;
    EXPECT_EQ(GlobalService::Instance(), &service);
    EXPECT_TRUE(capture.Contains("[Singleton] Using instance already created: Placed Service"));
    // Using a placed instance must not move its object into the persistent scene.
    EXPECT_EQ(placed.GetScene(), &scene);
}

TEST_F(SingletonTest, MoreThanOneInstanceIsAnErrorAndTheFirstIsUsed) {
    runtime->CreateScene("Level");
    auto& first = runtime->CreateObject("One").AddComponent<GlobalService>();
    runtime->CreateObject("Two").AddComponent<GlobalService>();
    Log::Capture capture;
    // The first is the one created first; the error does not keep Instance from returning it.
    EXPECT_EQ(GlobalService::Instance(), &first);
    EXPECT_TRUE(capture.Contains("there should never be more than 1 singleton!"));
}

TEST_F(SingletonTest, DestroyedSurvivingInstanceIsNotCreatedAgainUntilStaticsReset) {
    GlobalService::Instance()->GetObject().Destroy();
    // Destruction is carried out by the frame, so the instance counts as destroyed only from here
    // on.
    Frames(1);
    for (int call = 0; call < 2; ++call) {
        // A new capture for each call shows that the refusal is logged every time, not just once.
        Log::Capture capture;
        EXPECT_EQ(GlobalService::Instance(), nullptr);
        EXPECT_TRUE(capture.Contains("[Singleton] Instance 'Orvel.GlobalService' already destroyed on application "
                                     "quit. Won't create again - returning null."));
    }
    // The order matters: the old runtime goes first, then the statics forget the destroyed
    // instance, and only then does a new runtime start. Without the reset Instance would go on
    // returning null.
    runtime.reset();
    ZarnTools::ResetStatics();
    runtime = std::make_unique<Engine::Runtime>();
    EXPECT_NE(GlobalService::Instance(), nullptr) << "a new engine starts the game again";
}

TEST_F(SingletonTest, SceneLifetimeInstanceIsFoundAnewAfterItsSceneReloads) {
    TestSceneSource scenes(*runtime);
    scenes.Add("Game", [](Engine::Object& root) { root.AddComponent<SceneService>(); });
    runtime->LoadSceneAdditive("Game");
    Frames(2);
    // Makes the singleton remember this instance, so the reload below really has to replace a
    // known one.
    SceneService* first = SceneService::Instance();
    ASSERT_NE(first, nullptr);
    runtime->UnloadScene("Game");
    Frames(1);
    runtime->LoadSceneAdditive("Game");
    Frames(1);
    SceneService* second = SceneService::Instance();
    ASSERT_NE(second, nullptr);
    // The scene is compared rather than the two pointers, because a new component may be given the
    // old one's address.
    EXPECT_EQ(second->GetObject().GetScene(), runtime->FindScene("Game"));
}

/// Starts a routine that would run for many frames.
class RoutineOwner final : public Engine::Component {
public:
    // Empty until Begin is called, and emptied again by KillCoroutine.
    Engine::RoutineHandle routine;
    int steps = 0;
    void Begin() { routine = StartRoutine(Count()); }

private:
    Engine::Routine Count() {
        // Has no end of its own, so a counter that stands still means the routine was stopped from
        // outside.
        for (;;) {
            ++steps;
            co_await Engine::Wait::NextFrame();
        }
    }
};

TEST_F(SingletonTest, KillCoroutineStopsARunningRoutineAndEmptiesTheHandle) {
    auto& owner = runtime->CreateObject("Owner").AddComponent<RoutineOwner>();
    Orvel::CoroutineExtensions::KillCoroutine(owner, owner.routine); // empty: nothing happens
    owner.Begin();
    Frames(1);
    // Two steps after a single frame: one before the first wait and one after it.
    EXPECT_EQ(owner.steps, 2);
    Orvel::CoroutineExtensions::KillCoroutine(owner, owner.routine);
    EXPECT_FALSE(owner.routine.state);
    // Without the kill these frames would raise the counter to 4.
    Frames(2);
    EXPECT_EQ(owner.steps, 2);
}

} // namespace ToolkitTests
