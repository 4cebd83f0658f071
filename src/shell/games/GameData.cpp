/*
 * Finds a mode's name by searching the enum's name table, with the number as the fallback.
 */
#include "shell/games/GameData.h"

namespace Orvel {

std::string GameModeName(EGameMode mode) {
    for (const auto& [name, value] : Engine::EnumNames<EGameMode>::Names) {
        if (value == mode) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<int>(mode));
}

} // namespace Orvel
