#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform {

/// The user's data folder for a program: $XDG_DATA_HOME/<programFolder>, or ~/.local/share/<programFolder>.
std::filesystem::path DefaultProfileFolder(std::string_view programFolder);

/// The folder that holds the player's profile: the one given (as by --profile DIR), or the program's default one.
/// It is created when missing; gives nothing, with a logged reason, when it cannot be.
std::optional<std::filesystem::path> ResolveProfileFolder(const std::optional<std::filesystem::path>& given,
                                                          std::string_view programFolder);

} // namespace Platform
