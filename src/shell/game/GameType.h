/*
 * Defines the numeric game ids and the names by which they can be looked up.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/data/Fields.h"

namespace Orvel {

/// A kind of game, by its game id.
enum class GameType : std::int32_t {
    Invalid = -1,
    // Valid ids start at 1, so a zero matches no kind of game.
    OrvelStandard = 1,
    OrvelTimeChallenge = 2,
    OrvelTapChallenge = 3,
    Hard = 4,
};

} // namespace Orvel

// The array size is written out: a new kind needs both an entry here and a larger count.
template <> struct Engine::EnumNames<Orvel::GameType> {
    static constexpr std::array<std::pair<std::string_view, Orvel::GameType>, 5> Names{{
        {"Invalid", Orvel::GameType::Invalid},
        {"OrvelStandard", Orvel::GameType::OrvelStandard},
        {"OrvelTimeChallenge", Orvel::GameType::OrvelTimeChallenge},
        {"OrvelTapChallenge", Orvel::GameType::OrvelTapChallenge},
        {"Hard", Orvel::GameType::Hard},
    }};
};
