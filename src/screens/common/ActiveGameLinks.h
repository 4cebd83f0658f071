#pragma once

#include <functional>
#include <optional>

#include "engine/math/Math.h"
#include "toolkit/events/Callback.h"

namespace Engine {
class Camera;
}

namespace Orvel {

/// What the in-level panels reach of the game being played. The game instances manager fills it in when an
/// instance becomes active and empties it when the game ends; anything unset reads as no game running.
struct ActiveGameLinks {
    /// Adds and removes a listener of the active game instance's return to the hub (`OnBackToMainHub`).
    std::function<void(const ZarnTools::Callback<>&)> addBackToMainHubListener;
    std::function<void(const ZarnTools::Callback<>&)> removeBackToMainHubListener;
    /// The render camera of the active game's controller, or null.
    std::function<const Engine::Camera*()> renderCamera;
    /// The world position of the first board element attached to a cell; none when the cell holds none.
    std::function<std::optional<Engine::Vec3>(Engine::Vec2Int cell)> firstElementPosition;

    /// The links of this run; emptied when the process state is reset.
    static ActiveGameLinks& Get();
};

} // namespace Orvel
