#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "puzzle/board/PuzzleTypes.h"

namespace Engine {
class AssetPaths;
}

namespace Orvel {

/// The look of each fluid: its own colour, the colour of the cauldron's glass for it, and the symbol that valves
/// and exits show for it. A data asset, a JSON text under the asset folders (`GameData/FluidDefinitions.json`).
class FluidDefinitions {
public:
    struct FluidDefinition {
        FluidType fluidType = FluidType::NONE;
        Engine::Color fluidColor = Engine::Color::Black();
        Engine::Color fluidGlassColor = Engine::Color::White();
        /// Sprite of the fluid's symbol; empty for none.
        std::string fluidSymbol;

        Engine::Color FluidColor() const { return fluidColor; }
        Engine::Color FluidGlassColor() const { return fluidGlassColor; }
    };

    std::vector<FluidDefinition> data;

    /// The first entry of that fluid, or none.
    const FluidDefinition* GetFluidDefinition(FluidType fluidType) const;

    /// The asset from its text; none (with the fault logged under `fileName`) when it cannot be read.
    static std::optional<FluidDefinitions> Read(std::string_view text, std::string_view fileName);
    /// The asset of that path, read once and shared while anything holds it; none when missing or unreadable.
    static std::shared_ptr<const FluidDefinitions> Load(const Engine::AssetPaths& paths, std::string_view path);
};

} // namespace Orvel
