#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/data/Fields.h"

namespace Orvel {

/// The states of the application state machine; `Credits` has no state.
enum class ApplicationStateId : int {
    Invalid = -1,
    Initialize = 0,
    Intro = 1,
    MainHub = 2,
    Game = 3,
    Credits = 4,
};

constexpr int StateNumber(ApplicationStateId id) {
    return static_cast<int>(id);
}

/// The value's name ("MainHub"), or its number for an id without a name.
std::string ApplicationStateName(int id);

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::ApplicationStateId> {
    static constexpr std::array<std::pair<std::string_view, Orvel::ApplicationStateId>, 6> Names{{
        {"Invalid", Orvel::ApplicationStateId::Invalid},
        {"Initialize", Orvel::ApplicationStateId::Initialize},
        {"Intro", Orvel::ApplicationStateId::Intro},
        {"MainHub", Orvel::ApplicationStateId::MainHub},
        {"Game", Orvel::ApplicationStateId::Game},
        {"Credits", Orvel::ApplicationStateId::Credits},
    }};
};
