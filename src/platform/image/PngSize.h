#pragma once

#include <optional>
#include <string>

#include "platform/geometry/Geometry.h"

namespace Platform {

/// The pixel size of a PNG from its header alone, without decoding it; nothing when it is not a readable PNG.
std::optional<PixelSize> ReadPngSize(const std::string& path);

} // namespace Platform
