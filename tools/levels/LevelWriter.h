#pragma once

#include <cstdint>
#include <string>

namespace Orvel {

/// Makes the levels of the game from one seed and writes them under `out` (a JSONLevels folder), with the level
/// lists of each mode and the level-set registry beside the folder. `part` limits it to one list (all, a, b,
/// time, tap); only a whole run keeps every board apart from every other.
bool WriteAllLevels(std::uint64_t seed, const std::string& out, const std::string& part);

} // namespace Orvel
