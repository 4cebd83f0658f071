#pragma once

#include "toolkit/events/Event.h"

namespace Orvel {

class GameSceneManager;
class OrvelGameController;

/// The process-wide events by which a game scene announces itself: its root when it loads, and its controller once
/// handed to the active game instance. Only the scene's root raises them.
class GlobalEventsManager {
public:
    static ZarnTools::Event<GameSceneManager&>& OnGameSceneLoaded();
    static ZarnTools::Event<OrvelGameController&>& OnGameControllerCreated();
};

} // namespace Orvel
