#pragma once

#include <string_view>

namespace Orvel {

/// Level tooling over file names; the levels themselves are made and checked by the level tool.
class LevelUtils {
public:
    /// The number after the last "_" of a file name without its "." + extension ("Level_12.json" gives 12);
    /// false, with -1, when that piece is not a number.
    static bool ExtractLevelNumberFromName(std::string_view path, std::string_view extention, int& level);
};

} // namespace Orvel
