#pragma once

#include <memory>
#include <string_view>

#include "puzzle/levels/EGameMode.h"
#include "shell/flow/BaseApplicationState.h"
#include "toolkit/events/Callback.h"

namespace Orvel {

class GameSceneManager;
class OrvelGame;

/// The game: it builds the game instance of the chosen mode, loads the mode's scene on top of the global one, and
/// on leaving lets the instance go and unloads the scene.
class AppGameState final : public BaseApplicationState {
public:
    AppGameState() : BaseApplicationState(ApplicationStateId::Game) {}
    ~AppGameState() override;

    void OnEnterState(int prevState) override;
    void OnLeaveState(int newState) override;

    const std::shared_ptr<OrvelGame>& GameInstance() const { return m_GameInstance; }
    bool CanReturnToMainHub() const { return m_CanReturnToMainHub; }
    /// Logs a pause flag; nothing calls it.
    void HandleGamePaused(bool paused);

private:
    void SetupGameInstance();
    void PrepareGameMode(EGameMode mode, int gameId);
    void BindEvents();
    void UnbindEvents();
    void ProcessGameSceneLoad();
    void LoadGameScene(std::string_view name);
    void HandleGameSceneLoaded(GameSceneManager& sceneManager);
    void HandleSceneLoadingFinished(const std::string& sceneName);
    void AfterScreenFadeOut();
    void HandleLevelLoaded(int level);
    void HandleBackToMainHub(OrvelGame& game);

    ZarnTools::Callback<GameSceneManager&> SceneLoadedListener() {
        return {this, &AppGameState::HandleGameSceneLoaded};
    }
    ZarnTools::Callback<std::string> LoadingFinishedListener() {
        return {this, &AppGameState::HandleSceneLoadingFinished};
    }

    std::shared_ptr<OrvelGame> m_GameInstance;
    bool m_CanReturnToMainHub = true;
    /// Tells a fade started for one visit from a later one, so that a late fade does not open the way back.
    int m_Visit = 0;
};

} // namespace Orvel
