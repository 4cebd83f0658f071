#pragma once

#include "engine/core/Component.h"

namespace Orvel {

/// A scene component without settings or behaviour; no scene or code refers to it.
class StateMachineController final : public Engine::Component {};

} // namespace Orvel
