#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/levels/LevelDefiniton.h"

namespace Orvel {

/// Reads and writes level stage texts and the per-mode lists of level assets.
class OrvelJSONConverter {
public:
    /// The record of one stage text; a text that does not parse, or holds a member of the wrong kind, gives the
    /// empty record and one error line naming `source`.
    static LevelDefiniton ConvertToLevelDefinition(std::string_view json, std::string_view source = "level text");

    /// The stage text of a record, members in the order the reader names them.
    static std::string ConvertToJSON(const LevelDefiniton& level);

    /// The level assets of one mode ({"Levels": [...]}); a broken text gives none and one error line.
    static std::vector<LevelData> ConvertToLevelDataList(std::string_view json, std::string_view source = "level list");
    static std::string ConvertLevelDataListToJSON(const std::vector<LevelData>& levels);
};

} // namespace Orvel
