#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Platform {

/// Keeps a second game from running on the same profile: an exclusive lock on a file in the profile folder,
/// held for as long as this object lives (and released by the system if the process dies).
class ProfileLock {
public:
    static constexpr std::string_view FILE_NAME = "profile.lock";

    /// Takes the profile for this process. When another process holds it, logs a clear message and gives nothing.
    static std::optional<ProfileLock> Acquire(const std::filesystem::path& folder);

    ProfileLock(ProfileLock&& other) noexcept;
    ProfileLock& operator=(ProfileLock&& other) noexcept;
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;
    ~ProfileLock();

    const std::filesystem::path& Folder() const { return m_Folder; }

private:
    ProfileLock(int descriptor, std::filesystem::path folder);
    void Release();

    int m_Descriptor = -1;
    std::filesystem::path m_Folder;
};

} // namespace Platform
