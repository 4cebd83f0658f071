/*
 * Turns a state number into log text by searching the name table: 2 gives "MainHub", 7 gives "7".
 */
#include "shell/flow/ApplicationStateId.h"

namespace Orvel {

std::string ApplicationStateName(int id) {
    for (const auto& [name, value] : Engine::EnumNames<ApplicationStateId>::Names) {
        if (static_cast<int>(value) == id) {
            return std::string(name);
        }
    }
    return std::to_string(id);
}

} // namespace Orvel
