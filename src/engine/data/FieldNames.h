#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {

/// The name of the field of `owner` that refers to `target` (an object or a component), or empty when none does.
/// Tools use it to name controls as the code names them.
std::string FindReferenceFieldName(Component& owner, const Handleable& target);

} // namespace Engine
