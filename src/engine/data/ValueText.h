#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Engine::ValueText {

std::optional<bool> ParseBool(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "x y"
std::optional<Vec2> ParseVec2(std::string_view text);
/// "x y" or "x y z"
std::optional<Vec3> ParseVec3(std::string_view text);
/// "#RRGGBB", "#RRGGBBAA" or "r g b a" with channels 0..1.
std::optional<Color> ParseColor(std::string_view text);
/// Items separated by ';', each trimmed; an empty text is an empty list.
std::vector<std::string_view> SplitList(std::string_view text);
std::string_view Trim(std::string_view text);

} // namespace Engine::ValueText
