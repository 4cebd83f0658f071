#pragma once

#include "engine/core/Component.h"

namespace Orvel {

/// A developer's console of cheat keys. It removes its own object as soon as it is created,
/// so its keys never act in the game.
class EditorCheatConsole final : public Engine::Component {
protected:
    void OnCreate() override;
};

} // namespace Orvel
