#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/Fields.h"

namespace Orvel {

/// Why a game instance ended; the argument of the game instance's `OnGameEnd`.
enum class EGameEndReason { QuitGame = 0, GameLost = 1, GameWon = 2 };

/// The button that closed a game-over panel.
enum class EGameOverChoice { Continue = 0, Restart = 1, Quit = 2 };

} // namespace Orvel

namespace Engine {

template <> struct EnumNames<Orvel::EGameEndReason> {
    using E = Orvel::EGameEndReason;
    static constexpr std::array<std::pair<std::string_view, E>, 3> Names{{
        {"QuitGame", E::QuitGame},
        {"GameLost", E::GameLost},
        {"GameWon", E::GameWon},
    }};
};

template <> struct EnumNames<Orvel::EGameOverChoice> {
    using E = Orvel::EGameOverChoice;
    static constexpr std::array<std::pair<std::string_view, E>, 3> Names{{
        {"Continue", E::Continue},
        {"Restart", E::Restart},
        {"Quit", E::Quit},
    }};
};

} // namespace Engine
