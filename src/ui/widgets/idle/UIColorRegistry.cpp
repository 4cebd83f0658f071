/*
 * Parses hexadecimal text into colours and fills the shared colour constants during static
 * initialisation. Static initialisers in other source files must not rely on them, since the order
 * between files is not fixed.
 */
#include "ui/widgets/idle/UIColorRegistry.h"

#include <string>

#include "engine/data/ValueText.h"

namespace Orvel {

Engine::Color UIColorRegistry::GetColor(std::string_view hex) {
    // The '#' is added here, so callers pass the digits alone.
    return Engine::ValueText::ParseColor("#" + std::string(hex)).value_or(Engine::Color::White());
}

const Engine::Color UIColorRegistry::LOSE_RESOURCE_COLOR = GetColor(LOSE_RESOURCE_COLOR_HEX);
const Engine::Color UIColorRegistry::GAIN_RESOURCE_COLOR = GetColor(GAIN_RESOURCE_COLOR_HEX);
const Engine::Color UIColorRegistry::UNVISIBLE_COLOR = GetColor(UNVISIBLE_COLOR_HEX);
const Engine::Color UIColorRegistry::LIGHT_BLUE_COLOR = GetColor(LIGHT_BLUE_COLOR_HEX);
const Engine::Color UIColorRegistry::VELLORITE_COLOR = GetColor(VELLORITE_COLOR_HEX);
const Engine::Color UIColorRegistry::ENERGY_COLOR = GetColor(ENERGY_COLOR_HEX);

} // namespace Orvel
