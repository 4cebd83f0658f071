/*
 * Specialises EnumNames for the three puzzle enums with constexpr tables that pair each enumerator
 * with its exact text. A source file that describes fields of these types through Engine::Fields
 * needs the specialisations visible before their first use, so it includes this header, as
 * OrvelGameBoardElement.cpp does.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/Fields.h"
#include "puzzle/board/PuzzleTypes.h"

/// How object templates write directions, piece kinds and fluids.
namespace Engine {

template <> struct EnumNames<Orvel::FlowDirEnum> {
    using E = Orvel::FlowDirEnum;
    // The array size must match the list: a short list still compiles and leaves pairs with an
    // empty name and value 0, here NORTH, while a long one fails to compile.
    static constexpr std::array<std::pair<std::string_view, E>, 5> Names{{
        {"NORTH", E::NORTH},
        {"EAST", E::EAST},
        {"SOUTH", E::SOUTH},
        {"WEST", E::WEST},
        {"INVALID", E::INVALID},
    }};
};

template <> struct EnumNames<Orvel::EPipeType> {
    using E = Orvel::EPipeType;
    static constexpr std::array<std::pair<std::string_view, E>, 14> Names{{
        {"Valve", E::Valve},
        {"Straight", E::Straight},
        {"Curved", E::Curved},
        {"TPipe", E::TPipe},
        {"Exit", E::Exit},
        {"Teleporter", E::Teleporter},
        {"DoubleCurved", E::DoubleCurved},
        {"Crossed", E::Crossed},
        {"StraightFixed", E::StraightFixed},
        {"DoubleCurvedFixed", E::DoubleCurvedFixed},
        {"CurvedFixed", E::CurvedFixed},
        {"TPipeFixed", E::TPipeFixed},
        {"CrossedFixed", E::CrossedFixed},
        {"None", E::None},
    }};
};

template <> struct EnumNames<Orvel::FluidType> {
    using E = Orvel::FluidType;
    static constexpr std::array<std::pair<std::string_view, E>, 6> Names{{
        {"NONE", E::NONE},
        {"TYPE_A", E::TYPE_A},
        {"TYPE_B", E::TYPE_B},
        {"TYPE_C", E::TYPE_C},
        {"TYPE_D", E::TYPE_D},
        {"TYPE_E", E::TYPE_E},
    }};
};

} // namespace Engine
