#pragma once

#include <array>
#include <string_view>

#include "engine/data/Fields.h"

namespace Orvel {

/// A kind of game; the value is its game id, as progress and levels are stored.
enum class GameType : int {
    Invalid = -1,
    OrvelStandard = 1,
    OrvelTimeChallenge = 2,
    OrvelTapChallenge = 3,
    Hard = 4,
};

constexpr int GameId(GameType type) {
    return static_cast<int>(type);
}

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::GameType> {
    static constexpr std::array<std::pair<std::string_view, Orvel::GameType>, 5> Names{{
        {"Invalid", Orvel::GameType::Invalid},
        {"OrvelStandard", Orvel::GameType::OrvelStandard},
        {"OrvelTimeChallenge", Orvel::GameType::OrvelTimeChallenge},
        {"OrvelTapChallenge", Orvel::GameType::OrvelTapChallenge},
        {"Hard", Orvel::GameType::Hard},
    }};
};
