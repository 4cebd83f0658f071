#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "puzzle/controllers/GameEndTypes.h"
#include "shell/games/GameData.h"
#include "toolkit/audio/AudioEventSources.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class GameController;

/// The shell's object for one running game of one mode: its starting data, the link to the game scene's
/// controller, and the level events that the screens, quests and sounds follow (`OnLevelStart` when a level's camera
/// zoom begins, `OnLevelComplete` with the level won).
class AGame : public IGameLevelEvents {
public:
    ZarnTools::Event<EGameEndReason> OnGameEnd;
    /// Raised when the scene hands its controller over.
    ZarnTools::Event<GameController&> OnGameControllerAssigned;
    /// Raised with the level when the data moves to a level and when the controller arrives.
    ZarnTools::Event<int> OnBeforeLevelStart;
    ZarnTools::Event<int> OnLevelLoaded;

    /// The game's data, shared with the app object's starting data.
    std::shared_ptr<AGameData> CurrentGameData;
    /// The game id given at construction.
    int ID = -1;

    explicit AGame(int id) : ID(id) {}
    ~AGame() override = default;
    AGame(const AGame&) = delete;
    AGame& operator=(const AGame&) = delete;

    virtual void Initialize() {}
    virtual void Uninitialize();
    virtual void ForceQuitGame() { OnGameEnd.Invoke(EGameEndReason::QuitGame); }
    virtual void LoadUI() = 0;
    virtual void UnloadUI() = 0;
    virtual void BindEvents() = 0;
    virtual void UnbindEvents() = 0;
    /// The game's `GameType` value.
    virtual int GameType() const { return -1; }
    virtual std::string_view GameSceneName() const { return "Unknown"; }

protected:
    Engine::Handle<GameController> m_GameController;
};

} // namespace Orvel
