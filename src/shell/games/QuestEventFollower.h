#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "puzzle/board/PuzzleTypes.h"

namespace Orvel {

class GameController;
class GameInstancesManager;
class OrvelGame;
class OrvelGameController;
class OrvelManager;

/// Follows the running game to its controller and the controller to its level's pieces, and passes what the quests
/// count (completed levels, filled pipes, teleported fluid) on to the quests' one place of events.
class QuestEventFollower {
public:
    explicit QuestEventFollower(GameInstancesManager& games);
    ~QuestEventFollower();
    QuestEventFollower(const QuestEventFollower&) = delete;
    QuestEventFollower& operator=(const QuestEventFollower&) = delete;

private:
    void HandleActiveGameChanged(OrvelGame& game);
    void HandleControllerAssigned(GameController& controller);
    void HandleLevelSet(OrvelManager& level);
    void HandleLevelCompleted(OrvelGameController& controller);
    void HandlePipeFilled(EPipeType type);
    void HandleFluidTeleported(FluidType fluid);
    void LeaveGame();
    void LeaveController();
    void LeaveLevel();

    GameInstancesManager& m_Games;
    std::weak_ptr<OrvelGame> m_Game;
    Engine::Handle<OrvelGameController> m_Controller;
    Engine::Handle<OrvelManager> m_Level;
};

} // namespace Orvel
