#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/Fields.h"

namespace Orvel {

/// The kinds of short board effect; a template's kind selects its pool.
enum class EVFXType {
    LevelFailed = 0,
    LevelCompleted = 1,
    FluidLeak = 2,
    FilledPipeWithNoConnection = 3,
    PipeConnected = 4,
    TeleportIn = 5,
    TeleportOut = 6,
    ExitPipeFilled = 7,
    GasLeak = 8,
    FluidBubbles = 9,
    HintUsed = 10,
    ScoredOneStar = 11,
    ScoredTwoStar = 12,
    ScoredThreeStar = 13,
};

/// The kinds of effect that fly along a path in the interface: coins for one, two or three stars.
enum class SplineVFXType { OneStarCoin = 0, TwoStarCoin = 1, ThreeStarCoin = 2 };

} // namespace Orvel

namespace Engine {

template <> struct EnumNames<Orvel::EVFXType> {
    using E = Orvel::EVFXType;
    static constexpr std::array<std::pair<std::string_view, E>, 14> Names{{
        {"LevelFailed", E::LevelFailed},
        {"LevelCompleted", E::LevelCompleted},
        {"FluidLeak", E::FluidLeak},
        {"FilledPipeWithNoConnection", E::FilledPipeWithNoConnection},
        {"PipeConnected", E::PipeConnected},
        {"TeleportIn", E::TeleportIn},
        {"TeleportOut", E::TeleportOut},
        {"ExitPipeFilled", E::ExitPipeFilled},
        {"GasLeak", E::GasLeak},
        {"FluidBubbles", E::FluidBubbles},
        {"HintUsed", E::HintUsed},
        {"ScoredOneStar", E::ScoredOneStar},
        {"ScoredTwoStar", E::ScoredTwoStar},
        {"ScoredThreeStar", E::ScoredThreeStar},
    }};
};

template <> struct EnumNames<Orvel::SplineVFXType> {
    using E = Orvel::SplineVFXType;
    static constexpr std::array<std::pair<std::string_view, E>, 3> Names{{
        {"OneStarCoin", E::OneStarCoin},
        {"TwoStarCoin", E::TwoStarCoin},
        {"ThreeStarCoin", E::ThreeStarCoin},
    }};
};

} // namespace Engine
