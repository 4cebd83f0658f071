/*
 * Keeps a chain of subscriptions from the active game to its controller and on to the current
 * level, and forwards what happens there to `QuestEventSources`. When a link changes, the old one
 * is dropped together with everything below it before the new one is followed, so no event is
 * counted from two sources.
 */
#include "shell/games/QuestEventFollower.h"

#include "progression/quests/TaskEventBinders.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/registry/OrvelManager.h"
#include "shell/games/GameInstancesManager.h"
#include "shell/games/OrvelGame.h"

namespace Orvel {

// Only a reference is kept, so the games manager has to outlive this follower.
QuestEventFollower::QuestEventFollower(GameInstancesManager& games) : m_Games(games) {
    m_Games.OnActiveGameInstanceChanged.AddListener({this, &QuestEventFollower::HandleActiveGameChanged});
}

QuestEventFollower::~QuestEventFollower() {
    LeaveGame();
    m_Games.OnActiveGameInstanceChanged.RemoveListener({this, &QuestEventFollower::HandleActiveGameChanged});
}

void QuestEventFollower::LeaveGame() {
    LeaveController();
    // The game is held weakly, so following it does not prolong its life; one already destroyed
    // needs no removal.
    if (const std::shared_ptr<OrvelGame> game = m_Game.lock()) {
        game->OnGameControllerAssigned.RemoveListener({this, &QuestEventFollower::HandleControllerAssigned});
    }
    m_Game.reset();
}

void QuestEventFollower::HandleActiveGameChanged(OrvelGame& game) {
    // Leaving first also covers the same game being made active again, which would otherwise be
    // subscribed twice.
    LeaveGame();
    m_Game = game.weak_from_this();
    game.OnGameControllerAssigned.AddListener({this, &QuestEventFollower::HandleControllerAssigned});
    // A controller assigned before the game became active has already raised its event, so it is
    // picked up directly.
    if (OrvelGameController* controller = game.GameController()) {
        HandleControllerAssigned(*controller);
    }
}

void QuestEventFollower::HandleControllerAssigned(GameController& controller) {
    auto* puzzle = dynamic_cast<OrvelGameController*>(&controller);
    // A second announcement of the same controller must not add the listeners again, or each
    // completed level would count twice.
    if (puzzle == nullptr || m_Controller.Get() == puzzle) {
        return;
    }
    LeaveController();
    m_Controller = puzzle;
    puzzle->OnLevelCompleted.AddListener({this, &QuestEventFollower::HandleLevelCompleted});
    puzzle->OnOrvelManagerSet.AddListener({this, &QuestEventFollower::HandleLevelSet});
}

void QuestEventFollower::HandleLevelSet(OrvelManager& level) {
    if (m_Level.Get() == &level) {
        return;
    }
    LeaveLevel();
    m_Level = &level;
    level.OnPipeFilled.AddListener({this, &QuestEventFollower::HandlePipeFilled});
    level.OnFluidTeleported.AddListener({this, &QuestEventFollower::HandleFluidTeleported});
}

void QuestEventFollower::HandleLevelCompleted(OrvelGameController& controller) {
    // The stars are read at the moment of completion, together with the mode.
    QuestEventSources::Get().OnLevelCompleted.Invoke({controller.GetGameMode(), controller.CollectedStars});
}

void QuestEventFollower::HandlePipeFilled(EPipeType type) {
    QuestEventSources::Get().OnPipeFilled.Invoke(type);
}

void QuestEventFollower::HandleFluidTeleported(FluidType fluid) {
    QuestEventSources::Get().OnFluidTeleported.Invoke(fluid);
}

void QuestEventFollower::LeaveController() {
    // The level goes first, as it was reached through this controller.
    LeaveLevel();
    if (OrvelGameController* controller = m_Controller.Get()) {
        controller->OnLevelCompleted.RemoveListener({this, &QuestEventFollower::HandleLevelCompleted});
        controller->OnOrvelManagerSet.RemoveListener({this, &QuestEventFollower::HandleLevelSet});
    }
    m_Controller = {};
}

void QuestEventFollower::LeaveLevel() {
    if (OrvelManager* level = m_Level.Get()) {
        level->OnPipeFilled.RemoveListener({this, &QuestEventFollower::HandlePipeFilled});
        level->OnFluidTeleported.RemoveListener({this, &QuestEventFollower::HandleFluidTeleported});
    }
    m_Level = {};
}

} // namespace Orvel
