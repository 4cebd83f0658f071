/*
 * Acquire opens the lock file, takes a non-blocking flock on it and then writes its process number
 * there, for the message that a rival process prints. The lock belongs to the open descriptor, not
 * to the file's presence or text, so a leftover file blocks nobody. A ProfileLock owns that
 * descriptor, hands it over when moved, and unlocks and closes it when destroyed.
 */
#include "platform/store/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/log/Log.h"

namespace Platform {
namespace ProfileLockFile {

constexpr mode_t PERMISSIONS = 0644;
constexpr std::size_t MAX_PID_TEXT = 32;

std::string ReadHolder(int descriptor) {
    char text[MAX_PID_TEXT] = {};
    ssize_t length = pread(descriptor, text, sizeof(text) - 1, 0);
    // A failed read or an empty file gives an empty holder, which Acquire leaves out of its
    // message.
    std::string holder(text, length > 0 ? static_cast<std::size_t>(length) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) {
        holder.pop_back();
    }
    return holder;
}

void WriteHolder(int descriptor) {
    std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(descriptor, 0) != 0 || pwrite(descriptor, pid.data(), pid.size(), 0) < 0) {
        Log::Warning("Could not write the process number into the profile lock: {}", std::strerror(errno));
    }
}

} // namespace ProfileLockFile

std::optional<ProfileLock> ProfileLock::Acquire(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / FILE_NAME;
    // There is no O_TRUNC, because the lock may belong to another process whose number must stay
    // readable. O_CLOEXEC keeps a program started through exec from inheriting the descriptor and
    // with it the lock.
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, ProfileLockFile::PERMISSIONS);
    if (descriptor < 0) {
        Log::Error("Could not open the profile lock {}: {}", file.string(), std::strerror(errno));
        return std::nullopt;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since ReadHolder and close may overwrite errno.
        int reason = errno;
        std::string holder = ProfileLockFile::ReadHolder(descriptor);
        close(descriptor);
        if (reason == EWOULDBLOCK) {
            Log::Error("Another game is already running on the profile {}{}; close it first, or start this one with "
                       "--profile DIR",
                       folder.string(), holder.empty() ? "" : fmt::format(" (process {})", holder));
        } else {
            Log::Error("Could not lock the profile {}: {}", folder.string(), std::strerror(reason));
        }
        return std::nullopt;
    }
    ProfileLockFile::WriteHolder(descriptor);
    return ProfileLock(descriptor, folder);
}

ProfileLock::ProfileLock(int descriptor, std::filesystem::path folder)
    : m_Descriptor(descriptor), m_Folder(std::move(folder)) {
}

// The source is left with -1, which Release skips, so the descriptor is closed once.
ProfileLock::ProfileLock(ProfileLock&& other) noexcept
    : m_Descriptor(std::exchange(other.m_Descriptor, -1)), m_Folder(std::move(other.m_Folder)) {
}

ProfileLock& ProfileLock::operator=(ProfileLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_Descriptor = std::exchange(other.m_Descriptor, -1);
        m_Folder = std::move(other.m_Folder);
    }
    return *this;
}

ProfileLock::~ProfileLock() {
    Release();
}

void ProfileLock::Release() {
    if (m_Descriptor >= 0) {
        flock(m_Descriptor, LOCK_UN);
        close(m_Descriptor);
        m_Descriptor = -1;
    }
}

} // namespace Platform
