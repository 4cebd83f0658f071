/*
 * Destroys the owning object on creation, so nothing lasting may share it.
 */
#include "toolkit/util/idle/EditorCheatConsole.h"

#include "engine/core/Object.h"

namespace Orvel {

void EditorCheatConsole::OnCreate() {
    GetObject().Destroy();
}

} // namespace Orvel
