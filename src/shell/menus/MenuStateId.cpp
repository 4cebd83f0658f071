/*
 * Turns a state number into its table name by linear search: 5 gives "LevelSelectMenu", an
 * unlisted 42 gives "42".
 */
#include "shell/menus/MenuStateId.h"

namespace Orvel {

std::string MenuStateName(int id) {
    for (const auto& [name, value] : Engine::EnumNames<MenuStateId>::Names) {
        if (static_cast<int>(value) == id) {
            return std::string(name);
        }
    }
    return std::to_string(id);
}

} // namespace Orvel
