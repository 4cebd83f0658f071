#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/values/CompositeFormat.h"

namespace Engine {

/// Lays out a number by a format of FormatText; nothing when the format is unknown or does not suit the number.
std::optional<std::string> FormatNumber(const FormatArg::Value& number, std::string_view format);

} // namespace Engine
