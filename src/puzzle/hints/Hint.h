#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle/solver/SearchNode.h"

namespace Orvel {

/// The per-level hint asset: the piece definitions set for a level, kept beside its solution. Its definitions
/// point at live pieces, so a stored asset carries none until they are set on a loaded level.
class Hint {
public:
    /// The definitions, or none when the list was never made.
    const std::vector<PipeDefinition>* GetHints() const { return hints ? &*hints : nullptr; }
    /// Makes the list when it is missing and appends every given definition.
    void SetHints(const std::vector<PipeDefinition>& generatedHints) {
        if (!hints) {
            hints.emplace();
        }
        hints->insert(hints->end(), generatedHints.begin(), generatedHints.end());
    }

    /// Where the asset of a level lies among the game's assets.
    static std::string AssetPath(int levelIndex) {
        return "LevelSolutions/Level_" + std::to_string(levelIndex) + "_Hint";
    }

private:
    std::optional<std::vector<PipeDefinition>> hints;
};

} // namespace Orvel
