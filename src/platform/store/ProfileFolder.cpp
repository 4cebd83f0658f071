/*
 * Picks the profile folder and makes sure that it exists. A given path wins, then an absolute
 * XDG_DATA_HOME, then the home folder, which is taken from HOME, the user database or, failing
 * both, the current directory.
 */
#include "platform/store/ProfileFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/log/Log.h"

namespace Platform {
namespace ProfilePaths {

constexpr std::size_t PASSWD_BUFFER_BYTES = 4096;

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    passwd entry{};
    passwd* found = nullptr;
    std::string buffer(PASSWD_BUFFER_BYTES, '\0');
    // getpwuid_r also returns 0 when no entry matches, leaving found null, so both are tested.
    // pw_dir points into buffer, so the path has to be built before buffer goes out of scope.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
        return found->pw_dir;
    }
    return std::filesystem::current_path();
}

} // namespace ProfilePaths

std::filesystem::path DefaultProfileFolder(std::string_view programFolder) {
    // A relative XDG_DATA_HOME is to be ignored, as the XDG base directory rules say.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
        return std::filesystem::path(dataHome) / programFolder;
    }
    return ProfilePaths::HomeFolder() / ".local" / "share" / programFolder;
}

std::optional<std::filesystem::path> ResolveProfileFolder(const std::optional<std::filesystem::path>& given,
                                                          std::string_view programFolder) {
    std::filesystem::path folder = given ? *given : DefaultProfileFolder(programFolder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // is_directory can answer false without setting error, when the path names something else, so
    // the message has its own text for that case.
    if (error || !std::filesystem::is_directory(folder, error)) {
        Log::Error("Could not use {} as the profile folder: {}", folder.string(),
                   error ? error.message() : "it is not a folder");
        return std::nullopt;
    }
    return folder;
}

} // namespace Platform
