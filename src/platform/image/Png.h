#pragma once

#include <optional>
#include <string>

#include "platform/image/Image.h"

namespace Platform {

/// Reads a PNG (or any format the image library knows) into straight-alpha RGBA8; logs and returns nothing on failure.
std::optional<Image> LoadPng(const std::string& path);

/// Writes `image` as a PNG; logs and returns false on failure.
bool SavePng(const Image& image, const std::string& path);

} // namespace Platform
