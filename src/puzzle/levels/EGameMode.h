#pragma once

#include <array>
#include <string_view>

#include "engine/data/Fields.h"

namespace Orvel {

/// How a game instance is played; the level catalogue keeps one list of levels per mode.
enum class EGameMode : int {
    Any = -1,
    Level = 0,
    TimeChallenge = 1,
    TapChallenge = 2,
    Hard = 3,
    AutoPlayLevel = 10,
    AutoPlayProgression = 11,
};

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::EGameMode> {
    static constexpr std::array<std::pair<std::string_view, Orvel::EGameMode>, 7> Names{{
        {"Any", Orvel::EGameMode::Any},
        {"Level", Orvel::EGameMode::Level},
        {"TimeChallenge", Orvel::EGameMode::TimeChallenge},
        {"TapChallenge", Orvel::EGameMode::TapChallenge},
        {"Hard", Orvel::EGameMode::Hard},
        {"AutoPlayLevel", Orvel::EGameMode::AutoPlayLevel},
        {"AutoPlayProgression", Orvel::EGameMode::AutoPlayProgression},
    }};
};
