#pragma once

#include <filesystem>
#include <optional>

namespace Platform {

/// The user's data folder for the game: $XDG_DATA_HOME/orvel, or ~/.local/share/orvel.
std::filesystem::path DefaultProfileFolder();

/// The folder that holds the player's profile: the one given (as by --profile DIR), or the default one.
/// It is created when missing; gives nothing, with a logged reason, when it cannot be.
std::optional<std::filesystem::path> ResolveProfileFolder(const std::optional<std::filesystem::path>& given);

} // namespace Platform
