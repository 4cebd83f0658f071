/*
 * Owns the scenes and drives the frame. Step fixes the order: system input, OnStart and OnUpdate,
 * routines, tweens, OnLateUpdate, layout, drawing, end-of-frame work, then queued destruction,
 * scene operations and deferred work. Component hooks run over m_FrameComponents, a list of
 * handles that CollectComponents rebuilds when the scene shape version changes. Each handle is
 * checked again right before its hook, because an earlier hook may have destroyed or disabled the
 * component.
 */
#include "engine/core/Runtime.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace Engine {
namespace RuntimeState {
Runtime* g_Current = nullptr;
}

Runtime::Runtime(std::uint64_t seed) : m_Random(seed), m_Tweens(m_Random) {
    SceneShape::Changed();
    // Runtimes nest: the newest is current, and its destructor hands back to the one it replaced.
    m_PreviousCurrent = RuntimeState::g_Current;
    RuntimeState::g_Current = this;
    auto persistent = std::make_unique<Scene>(PERSISTENT_SCENE_NAME);
    m_Persistent = persistent.get();
    m_ActiveScene = m_Persistent;
    m_Scenes.push_back(std::move(persistent));
}

Runtime::~Runtime() {
    // Runs before g_Current is handed back, so that destruction hooks calling Current() do not get
    // the previous runtime.
    DestroyAllScenes();
    m_Scenes.clear();
    if (RuntimeState::g_Current == this) {
        RuntimeState::g_Current = m_PreviousCurrent;
    }
}

void Runtime::DestroyAllScenes() {
    // Tear the scenes down with their hooks, the most recent first and the persistent one last.
    for (auto it = m_Scenes.rbegin(); it != m_Scenes.rend(); ++it) {
        Scene& scene = **it;
        for (std::size_t i = scene.m_Roots.size(); i-- > 0;) {
            // A hook may remove other roots, so the index is checked again before use.
            if (i < scene.m_Roots.size()) {
                scene.m_Roots[i]->DestroyNow();
            }
        }
    }
    // Routines and tweens end after the hooks have run, but before the objects still in the root
    // lists are freed below.
    m_Routines.StopAll();
    m_Tweens.KillAll();
    m_Tweens.Update(0, 0);
    for (auto it = m_Scenes.rbegin(); it != m_Scenes.rend(); ++it) {
        (*it)->m_Roots.clear();
    }
    SceneShape::Changed();
    m_DestroyObjects.clear();
    m_DestroyComponents.clear();
}

Runtime* Runtime::Current() {
    return RuntimeState::g_Current;
}

Scene& Runtime::CreateScene(std::string name) {
    auto scene = std::make_unique<Scene>(std::move(name));
    Scene& ref = *scene;
    m_Scenes.push_back(std::move(scene));
    SceneShape::Changed();
    // A new scene takes over only from the persistent one; with another scene active, that one
    // stays active.
    if (m_ActiveScene == m_Persistent) {
        m_ActiveScene = &ref;
    }
    return ref;
}

// Names need not be unique. Scenes are kept in order of creation, so the oldest match wins, also
// for an unload by name.
Scene* Runtime::FindScene(std::string_view name) const {
    for (const auto& scene : m_Scenes) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

Object& Runtime::CreateObject(std::string name, Object* parent) {
    // A parent decides the scene, even when another one is active, so it must already belong to a
    // scene.
    Scene& scene = parent != nullptr ? *parent->GetScene() : ActiveScene();
    return CreateObjectIn(scene, std::move(name), parent, false);
}

Object& Runtime::CreateObjectIn(Scene& scene, std::string name, Object* parent, bool wiring) {
    auto object = std::make_unique<Object>(*this, std::move(name));
    Object& ref = *object;
    ref.m_Scene = &scene;
    // A child of an object that is still being wired is wired too, whatever the caller passed.
    ref.m_Wiring = wiring || (parent != nullptr && parent->m_Wiring);
    ref.m_ActiveInHierarchy = parent == nullptr || parent->m_ActiveInHierarchy;
    ref.InsertUnder(parent, std::move(object));
    return ref;
}

// The name is not checked here. A load that the scene source cannot build ends as done but not
// succeeded.
Handle<SceneOperation> Runtime::LoadSceneAdditive(std::string_view name) {
    auto op = std::make_unique<SceneOperation>();
    op->m_SceneName = std::string(name);
    op->m_Load = true;
    Handle<SceneOperation> handle(*op);
    m_SceneOperations.push_back(std::move(op));
    return handle;
}

Handle<SceneOperation> Runtime::UnloadScene(std::string_view name) {
    if (FindScene(name) == nullptr || name == PERSISTENT_SCENE_NAME) {
        return {};
    }
    auto op = std::make_unique<SceneOperation>();
    op->m_SceneName = std::string(name);
    op->m_Load = false;
    Handle<SceneOperation> handle(*op);
    m_SceneOperations.push_back(std::move(op));
    return handle;
}

void Runtime::ApplySceneOperations() {
    // Finished operations live one more frame so that pollers can read them; then they go.
    std::erase_if(m_SceneOperations, [](const auto& op) { return op->m_Done; });
    // Counted up front, so that operations queued by a build or a destruction hook wait for the
    // next call. They may grow the vector, but op stays valid because each operation is on the
    // heap.
    const std::size_t count = m_SceneOperations.size();
    for (std::size_t i = 0; i < count; ++i) {
        SceneOperation& op = *m_SceneOperations[i];
        if (op.m_Load) {
            Scene& scene = CreateScene(op.m_SceneName);
            // The scene is already listed while it is built, so the source can find it by name.
            // Without a source the load fails.
            op.m_Succeeded = m_SceneSource != nullptr && m_SceneSource->BuildScene(op.m_SceneName, scene);
            if (!op.m_Succeeded) {
                // The returned owner is discarded, which frees the failed scene at once.
                TakeScene(scene);
            }
        } else if (Scene* scene = FindScene(op.m_SceneName)) {
            // The hooks run while the scene is still listed; only then is it taken out and freed.
            // If an earlier operation already removed it, this branch is skipped and the operation
            // ends without success.
            for (std::size_t r = 0; r < scene->m_Roots.size(); ++r) {
                scene->m_Roots[r]->DestroyNow();
            }
            std::unique_ptr<Scene> owned = TakeScene(*scene);
            owned.reset();
            op.m_Succeeded = true;
        }
        op.m_Done = true;
    }
}

// Expects a scene that m_Scenes holds, and passes its ownership to the caller.
std::unique_ptr<Scene> Runtime::TakeScene(Scene& scene) {
    auto it = std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    std::unique_ptr<Scene> owned = std::move(*it);
    m_Scenes.erase(it);
    SceneShape::Changed();
    if (m_ActiveScene == &scene) {
        // The persistent scene is first in the list, so with more than one left the newest other
        // scene becomes active. After scenes A and B, removing an active B activates A, and
        // removing A then falls back to the persistent one.
        m_ActiveScene = m_Scenes.size() > 1 ? m_Scenes.back().get() : m_Persistent;
    }
    return owned;
}

// Systems are not owned and are called in the order they were added. Adding one twice has no
// effect, so its hooks run once per step.
void Runtime::AddSystem(System& system) {
    if (std::find(m_Systems.begin(), m_Systems.end(), &system) == m_Systems.end()) {
        m_Systems.push_back(&system);
    }
}

void Runtime::RemoveSystem(System& system) {
    std::erase(m_Systems, &system);
}

void Runtime::CollectComponents() {
    // The list of a frame stands while nothing in the scenes was added, moved, switched or removed since.
    if (m_FrameComponentsShape == SceneShape::Version()) {
        return;
    }
    m_FrameComponents.clear();
    struct Walker {
        std::vector<Handle<Component>>& out;
        void Visit(Object& o) {
            // An inactive object hides its whole subtree. Disabled components of active objects
            // are still listed, and are filtered out when the hooks run.
            if (!o.IsActiveInHierarchy()) {
                return;
            }
            for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
                out.emplace_back(o.ComponentAt(i));
            }
            for (std::size_t i = 0; i < o.ChildCount(); ++i) {
                Visit(o.Child(i));
            }
        }
    };
    Walker walker{m_FrameComponents};
    for (const auto& scene : m_Scenes) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            walker.Visit(scene->Root(i));
        }
    }
    m_FrameComponentsShape = SceneShape::Version();
}

void Runtime::RunStartHooks() {
    for (const auto& handle : m_FrameComponents) {
        Component* c = handle.Get();
        if (c != nullptr && !c->m_Started && c->m_Created && c->IsActiveAndEnabled()) {
            // Set before the call, so that OnStart is not run again if it throws.
            c->m_Started = true;
            c->OnStart();
        }
    }
}

void Runtime::Step(float seconds) {
    m_Time.Advance(seconds);
    m_Input.BeginFrame();
    for (std::size_t i = 0; i < m_Systems.size(); ++i) {
        m_Systems[i]->OnInput();
    }
    CollectComponents();
    RunStartHooks();
    for (const auto& handle : m_FrameComponents) {
        Component* c = handle.Get();
        // A component enabled by another's OnUpdate has missed RunStartHooks; m_Started holds its
        // updates back until OnStart has run in a later frame.
        if (c != nullptr && c->m_Started && c->IsActiveAndEnabled()) {
            c->OnUpdate();
        }
    }
    // Routines and tweens run between the two update passes, so OnLateUpdate sees what they
    // changed in this frame.
    m_Routines.RunFrame(m_Time.FrameCount(), m_Time.DeltaTime(), m_Time.UnscaledDeltaTime());
    m_Tweens.Update(m_Time.DeltaTime(), m_Time.UnscaledDeltaTime());
    for (const auto& handle : m_FrameComponents) {
        Component* c = handle.Get();
        if (c != nullptr && c->m_Started && c->IsActiveAndEnabled()) {
            c->OnLateUpdate();
        }
    }
    for (std::size_t i = 0; i < m_Systems.size(); ++i) {
        m_Systems[i]->OnLayout();
    }
    for (std::size_t i = 0; i < m_Systems.size(); ++i) {
        m_Systems[i]->OnDraw();
    }
    m_Routines.RunEndOfFrame(m_Time.FrameCount());
    for (std::size_t i = 0; i < m_Systems.size(); ++i) {
        m_Systems[i]->OnEndOfFrame();
    }
    DestroyPending();
    ApplySceneOperations();
    if (!m_Deferred.empty()) {
        std::vector<std::function<void()>> work;
        // Swapped out, so that work which defers more does not change the list being walked; the
        // new work runs in the next step.
        work.swap(m_Deferred);
        for (auto& w : work) {
            w();
        }
    }
}

void Runtime::Defer(std::function<void()> work) {
    m_Deferred.push_back(std::move(work));
}

// Kept as a handle, so an object queued twice reads as null the second time and is skipped.
void Runtime::QueueDestroy(Object& object) {
    m_DestroyObjects.emplace_back(object);
}
void Runtime::QueueDestroy(Component& component) {
    m_DestroyComponents.emplace_back(component);
}

void Runtime::DestroyPending() {
    // Destruction hooks may destroy more; keep going until nothing is queued.
    while (!m_DestroyObjects.empty() || !m_DestroyComponents.empty()) {
        std::vector<Handle<Component>> components;
        components.swap(m_DestroyComponents);
        for (auto& handle : components) {
            Component* c = handle.Get();
            if (c == nullptr) {
                continue;
            }
            Object& owner = c->GetObject();
            // Routines stop before the hooks. OnDisable runs only if the enable hook ran, and each
            // flag is changed before its hook so that the hook is not repeated.
            m_Routines.StopOwnedBy(*c);
            if (c->m_EnableHookRan) {
                c->m_EnableHookRan = false;
                c->OnDisable();
            }
            if (c->m_Created && !c->m_DestroyHookRan) {
                c->m_DestroyHookRan = true;
                c->OnDestroy();
            }
            // This frees the component, so c must not be used afterwards.
            std::erase_if(owner.m_Components, [c](const auto& p) { return p.get() == c; });
            SceneShape::Changed();
        }
        std::vector<Handle<Object>> objects;
        objects.swap(m_DestroyObjects);
        for (auto& handle : objects) {
            Object* o = handle.Get();
            if (o == nullptr) {
                continue;
            }
            o->DestroyNow();
            // Detaching hands over the ownership, and the object is freed only after its hooks
            // have run.
            std::unique_ptr<Object> owned = o->DetachFromParent();
            owned.reset();
        }
    }
}

// May come between steps, so the list is brought up to date first. Unlike OnUpdate, the event also
// reaches components whose OnStart has not run yet.
void Runtime::SendApplicationPause(bool paused) {
    CollectComponents();
    for (const auto& handle : m_FrameComponents) {
        if (Component* c = handle.Get(); c != nullptr && c->IsActiveAndEnabled()) {
            c->OnApplicationPause(paused);
        }
    }
}

void Runtime::SendApplicationFocus(bool focused) {
    CollectComponents();
    for (const auto& handle : m_FrameComponents) {
        if (Component* c = handle.Get(); c != nullptr && c->IsActiveAndEnabled()) {
            c->OnApplicationFocus(focused);
        }
    }
}

// Only notifies; nothing is destroyed here, and the destruction hooks follow when the scenes are
// torn down.
void Runtime::SendApplicationQuit() {
    CollectComponents();
    for (const auto& handle : m_FrameComponents) {
        if (Component* c = handle.Get(); c != nullptr && c->IsActiveAndEnabled()) {
            c->OnApplicationQuit();
        }
    }
}

} // namespace Engine
