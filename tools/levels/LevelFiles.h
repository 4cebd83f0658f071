#pragma once

#include <string>

namespace Orvel {

/// Reading and writing whole files for the level tools.
bool ReadTextFile(const std::string& path, std::string& text);
bool WriteTextFile(const std::string& path, const std::string& text);

} // namespace Orvel
