/*
 * Pins down the life cycle of objects, components, handles and scenes as the runtime steps through
 * frames. Recorder components write a line or a letter per hook into a log owned by the test, and
 * the tests compare that log with the expected order. The rule behind many of them is that
 * destruction is only requested by the call and carried out at the end of the next step, so checks
 * are made both before and after stepping.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {

/// Records the order in which the engine calls its hooks.
class HookRecorder : public Component {
public:
    // Keeps a reference to the log, which must outlive the component. The tests declare the log
    // before the Runtime, so it is still there while the runtime is being torn down.
    explicit HookRecorder(std::vector<std::string>& log, std::string tag = "") : m_Log(log), m_Tag(std::move(tag)) {}

protected:
    void OnCreate() override { m_Log.push_back(m_Tag + "create"); }
    void OnEnable() override { m_Log.push_back(m_Tag + "enable"); }
    void OnStart() override { m_Log.push_back(m_Tag + "start"); }
    void OnUpdate() override { m_Log.push_back(m_Tag + "update"); }
    void OnLateUpdate() override { m_Log.push_back(m_Tag + "late"); }
    void OnDisable() override { m_Log.push_back(m_Tag + "disable"); }
    void OnDestroy() override { m_Log.push_back(m_Tag + "destroy"); }

private:
    std::vector<std::string>& m_Log;
    std::string m_Tag;
};

TEST(Object, HooksRunInFrameOrder) {
    std::vector<std::string> log;
    Runtime runtime;
    Object& object = runtime.CreateObject("A");
    object.AddComponent<HookRecorder>(log);
    // Creation and enabling happen inside AddComponent, while start waits for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"create", "enable"}));
    runtime.Step(1.0f / 60);
    runtime.Step(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"create", "enable", "start", "update", "late", "update", "late"}));
    log.clear();
    object.Destroy();
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    // The object still gets its update and late update in this frame; disable and destroy follow
    // at its end.
    runtime.Step(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "late", "disable", "destroy"}));
}

TEST(Object, InactiveObjectsGetNoHooksUntilActivated) {
    std::vector<std::string> log;
    Runtime runtime;
    Object& parent = runtime.CreateObject("Parent");
    // The parent is switched off before the child exists, so the child's component is added under
    // an inactive parent and even its create hook is held back.
    parent.SetActive(false);
    Object& child = runtime.CreateObject("Child", &parent);
    child.AddComponent<HookRecorder>(log);
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    // Both held-back hooks run inside SetActive, with no frame in between.
    EXPECT_EQ(log, (std::vector<std::string>{"create", "enable"}));
    parent.SetActive(false);
    EXPECT_EQ(log.back(), "disable");
}

TEST(Object, HandleReadsEmptyAfterDestructionAndReportsUse) {
    Runtime runtime;
    Object& object = runtime.CreateObject("A");
    Handle<Object> handle(object);
    EXPECT_TRUE(handle);
    object.Destroy();
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    runtime.Step(0.016f);
    EXPECT_FALSE(handle);
    Log::Capture capture;
    // Using an empty handle throws and also logs one error, which the capture counts.
    EXPECT_THROW(handle->Name(), EmptyHandleError);
    EXPECT_EQ(capture.Count(Log::Level::Error), 1);
}

TEST(Object, WorldTransformFollowsParentsAndReparenting) {
    Runtime runtime;
    Object& parent = runtime.CreateObject("P");
    parent.SetLocalPosition({100, 50});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2, 1});
    Object& child = runtime.CreateObject("C", &parent);
    child.SetLocalPosition({10, 0});
    // The child's offset (10, 0) is scaled by 2 to (20, 0), turned by 90 degrees to (0, 20) and
    // moved by (100, 50), which gives (100, 70).
    const Vec3 world = child.WorldPosition();
    EXPECT_NEAR(world.x, 100, 1e-3);
    EXPECT_NEAR(world.y, 70, 1e-3);
    // The true argument keeps the place in the world, so with no parent left the local values
    // become the former world values.
    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.LocalPosition().x, 100, 1e-3);
    EXPECT_NEAR(child.LocalPosition().y, 70, 1e-3);
    EXPECT_NEAR(child.LocalRotation(), 90, 1e-3);
    EXPECT_EQ(parent.ChildCount(), 0u);
}

TEST(Object, FindWalksPathsAndSkipsDestroyed) {
    Runtime runtime;
    Object& root = runtime.CreateObject("Root");
    Object& a = runtime.CreateObject("A", &root);
    Object& b = runtime.CreateObject("B", &a);
    EXPECT_EQ(root.Find("A/B"), &b);
    EXPECT_EQ(root.Find("."), &root);
    EXPECT_EQ(b.Find(".."), &a);
    EXPECT_EQ(root.Find("A/C"), nullptr);
    b.Destroy();
    // The search leaves out a destroyed object at once, although a handle to it would still read
    // as present until the frame ends.
    EXPECT_EQ(root.Find("A/B"), nullptr);
}

/// Destroys its own object from inside its per-frame hook.
class SelfDestroyer : public Component {
protected:
    void OnUpdate() override {
        GetObject().Destroy();
        // The second request must change nothing. GetObject still works here because the object
        // stays until the end of the frame.
        GetObject().Destroy();
    }
};

TEST(Object, DestroyingSelfInsideUpdateIsHarmless) {
    Runtime runtime;
    Object& object = runtime.CreateObject("A");
    object.AddComponent<SelfDestroyer>();
    Handle<Object> handle(object);
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    EXPECT_FALSE(handle);
}

TEST(Scene, UnloadDestroysItsObjectsOnTheNextFrame) {
    std::vector<std::string> log;
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Level");
    Object& object = runtime.CreateObjectIn(scene, "A", nullptr, false);
    object.AddComponent<HookRecorder>(log);
    Handle<Object> handle(object);
    // Unloading only starts an operation; the step below destroys the objects and marks it done.
    Handle<SceneOperation> op = runtime.UnloadScene("Level");
    ASSERT_TRUE(op);
    runtime.Step(0.016f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(log.back(), "destroy");
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(runtime.FindScene("Level"), nullptr);
}

TEST(Object, PersistentObjectsSurviveSceneUnload) {
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Level");
    Object& object = runtime.CreateObjectIn(scene, "Keeper", nullptr, false);
    object.DontDestroyOnLoad();
    Handle<Object> handle(object);
    runtime.UnloadScene("Level");
    runtime.Step(0.016f);
    EXPECT_TRUE(handle);
    // Surviving means belonging to another scene: the object has moved to the persistent one, so
    // unloading Level no longer touches it.
    EXPECT_EQ(handle->GetScene(), &runtime.PersistentScene());
}

/// Updates only, tagged, to read the order in which a frame visits the components.
class UpdateRecorder : public Component {
public:
    UpdateRecorder(std::string& log, char tag) : m_Log(log), m_Tag(tag) {}

protected:
    void OnUpdate() override { m_Log.push_back(m_Tag); }

private:
    std::string& m_Log;
    char m_Tag;
};

TEST(Object, EachFrameVisitsTheSceneAsItStandsAfterEveryKindOfChange) {
    // The frame keeps its list of components while nothing changes; each change below must reach the next frame.
    std::string log;
    Runtime runtime;
    Object& a = runtime.CreateObject("A");
    a.AddComponent<UpdateRecorder>(log, 'a');
    Object& b = runtime.CreateObject("B");
    b.AddComponent<UpdateRecorder>(log, 'b');
    Object& c = runtime.CreateObject("C", &b);
    c.AddComponent<UpdateRecorder>(log, 'c');
    // Filled in by one of the changes below and captured by reference, so the later changes see
    // the object it then points to.
    Object* d = nullptr;
    struct Change {
        const char* what;
        std::function<void()> make;
        const char* visited;
    };
    // The changes build on one another, so their order matters. A frame visits an object's own
    // components first, then its children, then the next sibling. With b first and c moved under
    // d, which is under a, that reads b, a, x, d, c. A removed component is already missing from
    // the next frame, but a destroyed object is visited once more: "badc" still includes d and its
    // child c, and only the frame after gives "ba".
    const std::vector<Change> changes{
        {"nothing", [] {}, "abc"},
        {"a component added", [&] { a.AddComponent<UpdateRecorder>(log, 'x'); }, "axbc"},
        {"an object added",
         [&] {
             d = &runtime.CreateObject("D", &a);
             d->AddComponent<UpdateRecorder>(log, 'd');
         },
         "axdbc"},
        {"siblings reordered", [&] { b.SetAsFirstSibling(); }, "bcaxd"},
        {"an object moved", [&] { c.SetParent(d); }, "baxdc"},
        {"an object deactivated", [&] { a.SetActive(false); }, "b"},
        {"an object activated again", [&] { a.SetActive(true); }, "baxdc"},
        {"a component removed", [&] { a.DestroyComponent(a.ComponentAt(1)); }, "badc"},
        {"after its removal", [] {}, "badc"},
        {"an object destroyed", [&] { d->Destroy(); }, "badc"},
        {"after its destruction", [] {}, "ba"},
        {"a scene added",
         [&] {
             runtime.CreateObjectIn(runtime.CreateScene("More"), "E", nullptr, false)
                 .AddComponent<UpdateRecorder>(log, 'e');
         },
         "bae"},
    };
    // This first frame gets the starting hooks over with and lets the "nothing" case test an
    // unchanged scene.
    runtime.Step(1.0f / 60);
    for (const Change& change : changes) {
        change.make();
        // Cleared after the change, so only visits made by the frame itself are compared.
        log.clear();
        runtime.Step(1.0f / 60);
        EXPECT_EQ(log, change.visited) << change.what;
    }
}

} // namespace
} // namespace Engine
