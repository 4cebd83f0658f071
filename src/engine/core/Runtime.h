#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

namespace Platform {
class Clock;
}

namespace Engine {

/// An engine-wide service that takes part in the frame at fixed steps (input, layout, drawing).
class System {
public:
    virtual ~System() = default;
    virtual void OnInput() {}
    virtual void OnLayout() {}
    virtual void OnDraw() {}
    virtual void OnEndOfFrame() {}
};

/// Builds scenes by name. The data loader provides one; tests may provide their own.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    /// Fills the scene; false when no scene of that name exists.
    virtual bool BuildScene(std::string_view name, Scene& scene) = 0;
};

/// An additive scene load or unload that completes in a later frame.
class SceneOperation final : public Handleable {
public:
    bool IsDone() const { return m_Done; }
    bool Succeeded() const { return m_Succeeded; }

private:
    friend class Runtime;
    std::string m_SceneName;
    bool m_Load = true;
    bool m_Done = false;
    bool m_Succeeded = false;
};

/// The engine: scenes and their objects, the frame loop, time, the random source, routines and tweens.
/// Everything that exists once per process lives here, so a test can stop the game and start it again.
class Runtime {
public:
    static constexpr const char* PERSISTENT_SCENE_NAME = "Persistent";

    explicit Runtime(std::uint64_t seed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The runtime that is running now, for single instances that must find their scene.
    static Runtime* Current();

    // Objects and scenes
    /// A new object under `parent`, or a root of the active scene. It is active and its hooks have run.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    /// A new root object of a given scene, created with its creation hooks suspended (for loaders).
    Object& CreateObjectIn(Scene& scene, std::string name, Object* parent, bool wiring);
    Scene& ActiveScene() { return *m_ActiveScene; }
    void SetActiveScene(Scene& scene) { m_ActiveScene = &scene; }
    Scene& PersistentScene() { return *m_Persistent; }
    Scene* FindScene(std::string_view name) const;
    std::size_t SceneCount() const { return m_Scenes.size(); }
    Scene& SceneAt(std::size_t index) const { return *m_Scenes[index]; }
    /// Creates an empty scene now (the first one becomes active).
    Scene& CreateScene(std::string name);

    void SetSceneSource(SceneSource* source) { m_SceneSource = source; }
    /// Starts an additive load; it completes on the next frame. Returns an empty handle when the name is unknown.
    Handle<SceneOperation> LoadSceneAdditive(std::string_view name);
    /// Starts an unload; the scene's objects are destroyed and the operation done on the next frame.
    Handle<SceneOperation> UnloadScene(std::string_view name);

    template <class T> T* FindComponent(bool includeInactive = false) const {
        for (const auto& scene : m_Scenes) {
            if (T* found = scene->FindComponent<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& scene : m_Scenes) {
            scene->FindComponents(out, includeInactive);
        }
    }

    // The frame
    /// Runs one frame of `seconds` (capped at a third of a second).
    void Step(float seconds);
    Time& GetTime() { return m_Time; }
    const Time& GetTime() const { return m_Time; }
    Random& GetRandom() { return m_Random; }
    Input& GetInput() { return m_Input; }
    Screen& GetScreen() { return m_Screen; }
    /// The one wall clock of the run (the machine's, or the driver's virtual one). Null until the host sets it.
    Platform::Clock* GetClock() const { return m_Clock; }
    void SetClock(Platform::Clock* clock) { m_Clock = clock; }
    const Screen& GetScreen() const { return m_Screen; }
    RoutineScheduler& Routines() { return m_Routines; }
    TweenManager& Tweens() { return m_Tweens; }

    void AddSystem(System& system);
    void RemoveSystem(System& system);
    template <class T> T* FindSystem() const {
        for (System* s : m_Systems) {
            if (auto* typed = dynamic_cast<T*>(s)) {
                return typed;
            }
        }
        return nullptr;
    }

    // Application events, passed to every active component
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    /// Engine-wide services (the data loader, sprite library, fonts...) by type; the owner keeps them alive
    /// and removes them before they go.
    template <class T> void SetService(T* service) { m_Services[std::type_index(typeid(T))] = service; }
    template <class T> T* GetService() const {
        auto it = m_Services.find(std::type_index(typeid(T)));
        return it == m_Services.end() ? nullptr : static_cast<T*>(it->second);
    }

    /// Destroys every scene with its hooks, the newest first and the persistent one last; stops every routine
    /// and tween. The runtime can still be destroyed afterwards (its destructor does this too).
    void DestroyAllScenes();

    /// Queues work to run between frame steps, after destruction.
    void Defer(std::function<void()> work);

private:
    friend class Object;
    friend class Component;

    void CollectComponents();
    void RunStartHooks();
    void ApplySceneOperations();
    void DestroyPending();
    void QueueDestroy(Object& object);
    void QueueDestroy(Component& component);
    std::unique_ptr<Scene> TakeScene(Scene& scene);

    Time m_Time;
    Random m_Random;
    Input m_Input;
    Screen m_Screen;
    Platform::Clock* m_Clock = nullptr;
    RoutineScheduler m_Routines;
    TweenManager m_Tweens;
    std::vector<std::unique_ptr<Scene>> m_Scenes;
    Scene* m_ActiveScene = nullptr;
    Scene* m_Persistent = nullptr;
    SceneSource* m_SceneSource = nullptr;
    std::vector<System*> m_Systems;
    std::vector<Handle<Component>> m_FrameComponents;
    std::uint64_t m_FrameComponentsShape = 0;
    std::vector<Handle<Object>> m_DestroyObjects;
    std::vector<Handle<Component>> m_DestroyComponents;
    std::vector<std::unique_ptr<SceneOperation>> m_SceneOperations;
    std::vector<std::function<void()>> m_Deferred;
    std::unordered_map<std::type_index, void*> m_Services;
    Runtime* m_PreviousCurrent = nullptr;
};

} // namespace Engine
