#pragma once

#include <string_view>

#include "engine/math/Math.h"

namespace Orvel {

/// Colours by hexadecimal text ("A52C22FF", or six digits for an opaque colour).
struct UIColorRegistry {
    static constexpr std::string_view LOSE_RESOURCE_COLOR_HEX = "A52C22FF";
    static constexpr std::string_view GAIN_RESOURCE_COLOR_HEX = "27A522FF";
    static constexpr std::string_view UNVISIBLE_COLOR_HEX = "FFFFFF00";
    static constexpr std::string_view LIGHT_BLUE_COLOR_HEX = "81E5F1";
    static constexpr std::string_view VELLORITE_COLOR_HEX = "8200B4";
    static constexpr std::string_view ENERGY_COLOR_HEX = "216778";

    static const Engine::Color LOSE_RESOURCE_COLOR;
    static const Engine::Color GAIN_RESOURCE_COLOR;
    static const Engine::Color UNVISIBLE_COLOR;
    static const Engine::Color LIGHT_BLUE_COLOR;
    static const Engine::Color VELLORITE_COLOR;
    static const Engine::Color ENERGY_COLOR;

    /// White when the text is no colour.
    static Engine::Color GetColor(std::string_view hex);
};

} // namespace Orvel
