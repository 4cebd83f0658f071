#pragma once

#include "engine/core/Component.h"

namespace Orvel {

/// Marks where gold lands on a screen: the coin of the hub's gold counter or of a level's HUD. Coins that fly from
/// a reward aim at the first one found on the open screens.
class GoldDisplayTarget : public Engine::Component {};

} // namespace Orvel
