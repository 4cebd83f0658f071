#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// Loads and unloads scenes additively on top of the global scene, one operation of each kind at a time, as
/// routines that poll the engine's scene operations once per frame.
class OrvelSceneManager final : public Engine::Component {
public:
    /// Raised with the scene's name when an additive load has finished.
    ZarnTools::Event<std::string> OnSceneLoadingFinished;
    /// Raised only by the scene switch.
    ZarnTools::Event<std::string> OnSceneUnLoadingFinished;

    /// The component registered by its creation hook; null before that.
    static OrvelSceneManager* Instance();

    /// Starts an additive load; a scene already loaded, or a load while another runs, is refused with a warning.
    void LoadSceneAdditive(std::string_view sceneName);
    bool HasSceneLoadedAdditive(std::string_view sceneName) const;
    /// Unloads a scene (the empty name unloads nothing) and then calls `onDone`, once the scene's objects are gone.
    void UnloadScene(std::string_view sceneName, std::function<void()> onDone = {});

    /// Switches between the scenes of the scene list: unloads the previous one, loads the chosen one and makes it
    /// the active scene. Present for tools; the game loads additively.
    void SwitchScene(int newSceneIndex);
    void SwitchScene(std::string_view newSceneName);

    const std::vector<std::string>& LoadedScenesAdditive() const { return m_LoadedScenesAdditive; }
    bool IsLoading() const { return static_cast<bool>(m_LoadSceneAdditiveRoutine.state); }
    bool IsUnloading() const { return static_cast<bool>(m_UnloadSceneRoutine.state); }
    const std::optional<std::string>& CurrentlyLoadedScene() const { return m_CurrentlyLoadedScene; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Routine LoadSceneAdditiveRoutine(std::string sceneName);
    Engine::Routine UnloadSceneRoutine(std::string sceneName, std::function<void()> onDone, int ticket);
    Engine::Routine SwitchSceneRoutine(std::string sceneName);
    void StartSwitch(const std::string& sceneName, std::string_view requested);

    std::vector<std::string> m_SceneNames{"Game", "Game_Zentrik"};
    Engine::RoutineHandle m_UnloadSceneRoutine;
    Engine::RoutineHandle m_SwitchSceneRoutine;
    Engine::RoutineHandle m_LoadSceneAdditiveRoutine;
    std::vector<std::string> m_LoadedScenesAdditive;
    std::optional<std::string> m_CurrentlyLoadedScene;
    std::string m_PrevScene;
    /// Tells the running unload routine apart from one it replaced, so that only the latest clears the handle.
    int m_UnloadTicket = 0;
    int m_UnloadClearedTicket = 0;
};

} // namespace Orvel
