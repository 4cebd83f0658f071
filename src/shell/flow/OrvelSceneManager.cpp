/*
 * Runs scene loads, unloads and switches as three separate routines, each with a handle that marks
 * it as running. A public call checks the handles, starts a routine and stores its handle; the
 * routine clears that handle near its end. Additive loads and unloads share the list of loaded
 * names, while a switch keeps its own record of the previous and current scene. The name is
 * recorded or dropped only after the engine's operation has ended.
 */
#include "shell/flow/OrvelSceneManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "platform/log/Log.h"
#include "toolkit/core/Statics.h"

namespace Orvel {
namespace SceneManagerState {

Engine::Handle<OrvelSceneManager>& Instance() {
    static Engine::Handle<OrvelSceneManager> instance;
    return instance;
}

void Reset() {
    Instance().Reset();
}

/// Whether a finished (or vanished) load produced the scene.
bool LoadSucceeded(const Engine::Handle<Engine::SceneOperation>& op, const Engine::Runtime& runtime,
                   const std::string& sceneName) {
    // A live operation reports its own outcome; once the handle is empty, the scene's presence in
    // the runtime decides.
    if (const Engine::SceneOperation* operation = op.Get()) {
        return operation->Succeeded();
    }
    return runtime.FindScene(sceneName) != nullptr;
}

} // namespace SceneManagerState

OrvelSceneManager* OrvelSceneManager::Instance() {
    return SceneManagerState::Instance().Get();
}

// The latest component created becomes the instance, replacing an earlier one.
void OrvelSceneManager::OnCreate() {
    SceneManagerState::Instance() = this;
    ZarnTools::RegisterStaticReset(&SceneManagerState::Reset);
}

void OrvelSceneManager::OnDestroy() {
    StopRoutine(m_UnloadSceneRoutine);
    m_UnloadSceneRoutine = {};
}

void OrvelSceneManager::LoadSceneAdditive(std::string_view sceneName) {
    if (HasSceneLoadedAdditive(sceneName)) {
        Log::Warning("Trying to additive load already loaded scene : {}", sceneName);
        return;
    }
    if (IsLoading()) {
        Log::Warning("Trying to additive load scene : {} : Another scene is already being loaded ! Queueing not "
                     "supported !",
                     sceneName);
        return;
    }
    // The name is copied into a string because the routine outlives this call, and the text behind
    // the view might not.
    m_LoadSceneAdditiveRoutine = StartRoutine(LoadSceneAdditiveRoutine(std::string(sceneName)));
}

bool OrvelSceneManager::HasSceneLoadedAdditive(std::string_view sceneName) const {
    return std::find(m_LoadedScenesAdditive.begin(), m_LoadedScenesAdditive.end(), sceneName) !=
           m_LoadedScenesAdditive.end();
}

void OrvelSceneManager::UnloadScene(std::string_view sceneName, std::function<void()> onDone) {
    if (IsUnloading()) {
        Log::Error("Trying to unload scene : {} : Another scene is already being unloaded !", sceneName);
    }
    // The number tells overlapping unloads apart. If unload 1 is still waiting when unload 2
    // starts, the latest ticket is 2, so the end of 1 leaves the handle of 2 in place.
    const int ticket = ++m_UnloadTicket;
    Engine::RoutineHandle started = StartRoutine(UnloadSceneRoutine(std::string(sceneName), std::move(onDone), ticket));
    // An unload of nothing may already have reached its end step inside the call that started it.
    if (m_UnloadClearedTicket != ticket) {
        m_UnloadSceneRoutine = started;
    }
}

Engine::Routine OrvelSceneManager::LoadSceneAdditiveRoutine(std::string sceneName) {
    Engine::Runtime& runtime = GetRuntime();
    Engine::Handle<Engine::SceneOperation> op = runtime.LoadSceneAdditive(sceneName);
    // An empty handle here means that no load was started. It can also become empty later, during
    // the wait, so the loop tests it again before asking IsDone.
    bool found = static_cast<bool>(op);
    if (!found) {
        Log::Error("Couldn't find scene : {}", sceneName);
        // The wait lets the starting call store the handle before this routine clears it below;
        // otherwise IsLoading would stay true.
        co_await Engine::Wait::NextFrame();
    } else {
        while (op && !op->IsDone()) {
            co_await Engine::Wait::NextFrame();
        }
        found = SceneManagerState::LoadSucceeded(op, runtime, sceneName);
        if (found) {
            // Raised while the load still counts as running and before the scene is recorded as loaded.
            OnSceneLoadingFinished.Invoke(sceneName);
        } else {
            Log::Error("Couldn't find scene : {}", sceneName);
        }
    }
    // A scene that was not found is not recorded, so a later load of the name tries again.
    if (found) {
        m_LoadedScenesAdditive.push_back(sceneName);
    }
    m_LoadSceneAdditiveRoutine = {};
    co_await Engine::Wait::NextFrame();
}

Engine::Routine OrvelSceneManager::UnloadSceneRoutine(std::string sceneName, std::function<void()> onDone, int ticket) {
    if (!sceneName.empty()) {
        Engine::Handle<Engine::SceneOperation> op = GetRuntime().UnloadScene(sceneName);
        // A scene unloaded here must not be unloaded again by the next switch.
        if (sceneName == m_PrevScene) {
            m_PrevScene.clear();
        }
        while (op && !op->IsDone()) {
            co_await Engine::Wait::NextFrame();
        }
    }
    // The name is dropped before the callback, so the callback already sees the scene as not
    // loaded and may load it again.
    std::erase(m_LoadedScenesAdditive, sceneName);
    if (onDone) {
        onDone();
    }
    if (ticket == m_UnloadTicket) {
        m_UnloadSceneRoutine = {};
    }
    // Unloading the empty name gets here without waiting: with ticket 1 this becomes 1 before
    // UnloadScene compares it, so the handle is not stored and IsUnloading stays false.
    m_UnloadClearedTicket = ticket;
    co_await Engine::Wait::NextFrame();
}

void OrvelSceneManager::SwitchScene(int newSceneIndex) {
    // The index -1 asks for no switch and is ignored silently; other bad indices are logged. With
    // the two listed names, 0 and 1 are accepted and 2 is an error.
    if (newSceneIndex == -1) {
        return;
    }
    if (newSceneIndex < 0 || newSceneIndex >= static_cast<int>(m_SceneNames.size())) {
        Log::Error("Couldn't find scene to load : {}", newSceneIndex);
        return;
    }
    // The second argument serves only the warning text, which shows the request as the caller made
    // it.
    StartSwitch(m_SceneNames[static_cast<std::size_t>(newSceneIndex)], std::to_string(newSceneIndex));
}

void OrvelSceneManager::SwitchScene(std::string_view newSceneName) {
    const auto it = std::find(m_SceneNames.begin(), m_SceneNames.end(), newSceneName);
    if (it == m_SceneNames.end()) {
        Log::Error("Couldn't find scene to load : {}", newSceneName);
        return;
    }
    StartSwitch(*it, newSceneName);
}

void OrvelSceneManager::StartSwitch(const std::string& sceneName, std::string_view requested) {
    if (m_SwitchSceneRoutine.state) {
        // Two switches at once would unload each other's scenes: the later request is dropped.
        Log::Warning("Trying to switch scene : {} : Another scene is already being unloaded !", requested);
        return;
    }
    m_SwitchSceneRoutine = StartRoutine(SwitchSceneRoutine(sceneName));
}

// The old scene is gone before the new one starts to load. The additive list is not touched, so
// HasSceneLoadedAdditive does not report a switched scene.
Engine::Routine OrvelSceneManager::SwitchSceneRoutine(std::string sceneName) {
    Engine::Runtime& runtime = GetRuntime();
    if (!m_PrevScene.empty()) {
        // Copied because an UnloadScene of the same name may clear the member during the wait, and
        // the event below still needs the name.
        const std::string previous = m_PrevScene;
        Engine::Handle<Engine::SceneOperation> unload = runtime.UnloadScene(previous);
        while (unload && !unload->IsDone()) {
            co_await Engine::Wait::NextFrame();
        }
        OnSceneUnLoadingFinished.Invoke(previous);
    }
    Engine::Handle<Engine::SceneOperation> load = runtime.LoadSceneAdditive(sceneName);
    while (load && !load->IsDone()) {
        co_await Engine::Wait::NextFrame();
    }
    // Success is judged by finding the scene. The active scene and both names are set before the
    // event, so listeners see the new state.
    if (Engine::Scene* scene = runtime.FindScene(sceneName)) {
        runtime.SetActiveScene(*scene);
        m_PrevScene = sceneName;
        m_CurrentlyLoadedScene = sceneName;
        OnSceneLoadingFinished.Invoke(sceneName);
    } else {
        Log::Error("Couldn't find scene : {}", sceneName);
    }
    m_SwitchSceneRoutine = {};
}

} // namespace Orvel
