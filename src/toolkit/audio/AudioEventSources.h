#pragma once

#include "toolkit/events/Event.h"

// What the sound listeners need of the screens and the puzzle: each later class takes the matching base and keeps
// raising these events itself.
namespace Orvel {

/// The events of a result star's fill animation. `UIFilledStar` derives from it.
class IFilledStarEvents {
public:
    virtual ~IFilledStarEvents() = default;

    /// The fill actually starts (after its delay).
    ZarnTools::Event<> OnAnimationStart;
    /// The star is full.
    ZarnTools::Event<> OnAnimationComplete;
};

/// The level events of a running game. The game instance (`AGame`) derives from it.
class IGameLevelEvents {
public:
    virtual ~IGameLevelEvents() = default;

    /// A level's camera zoom begins.
    ZarnTools::Event<> OnLevelStart;
    /// A level was completed, with its number.
    ZarnTools::Event<int> OnLevelComplete;
};

/// The puzzle controller's link to its game instance. `OrvelGameController` derives from it.
class IGameLevelEventsHolder {
public:
    virtual ~IGameLevelEventsHolder() = default;

    /// The running game's level events, or null before the game instance is known.
    virtual IGameLevelEvents* GameLevelEvents() const = 0;
};

} // namespace Orvel
