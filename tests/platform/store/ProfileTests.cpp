/*
 * Checks that one holder at a time can lock a profile folder, within a process and across
 * processes, and that the folder is found from the environment or from a given path. Environment
 * variables are process-wide, so scoped guards set them and put them back. Failures are expected
 * as an empty result with a logged error.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/TestFolder.h"
#include "platform/log/Log.h"
#include "platform/store/ProfileFolder.h"
#include "platform/store/ProfileLock.h"

namespace ProfileTests {

using Platform::ProfileLock;

/// Sets an environment variable for one scope, restoring what it was.
class ScopedEnvironment {
public:
    // A null value unsets the variable. Only the pointer to the name is kept, so the name must
    // outlive the guard; the old value is copied before setenv can overwrite it.
    ScopedEnvironment(const char* name, const char* value) : m_Name(name) {
        if (const char* old = std::getenv(name)) {
            m_Old = old;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnvironment() { m_Old ? setenv(m_Name, m_Old->c_str(), 1) : unsetenv(m_Name); }

private:
    const char* m_Name;
    std::optional<std::string> m_Old;
};

TEST(ProfileLock, RefusesASecondHolderUntilReleased) {
    TestFolder folder;
    std::optional<ProfileLock> first = ProfileLock::Acquire(folder.Path());
    ASSERT_TRUE(first.has_value());

    Log::Capture log;
    EXPECT_FALSE(ProfileLock::Acquire(folder.Path()).has_value());
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
    EXPECT_TRUE(log.Contains("Another game is already running on the profile " + folder.Path().string())) << log.Text();
    EXPECT_TRUE(log.Contains("process " + std::to_string(getpid()))) << log.Text();

    // Another process is refused too.
    pid_t child = fork();
    // The child reports by exit code: 0 when it was refused, 1 when it wrongly got the lock. It
    // leaves through _exit, since returning would run the remaining tests a second time, and exit
    // would run the handlers and flush the buffers inherited from the parent.
    if (child == 0) {
        Log::SetSink([](Log::Level, std::string_view) {});
        _exit(ProfileLock::Acquire(folder.Path()).has_value() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // WIFEXITED comes first because the exit status means nothing if a signal ended the child.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Moving hands the lock over, so destroying the emptied first must not release it. It is freed
    // only when released, the last owner, leaves its block.
    ProfileLock moved = std::move(*first);
    first.reset();
    EXPECT_FALSE(ProfileLock::Acquire(folder.Path()).has_value());
    { ProfileLock released = std::move(moved); }
    EXPECT_TRUE(ProfileLock::Acquire(folder.Path()).has_value());
}

TEST(ProfileLock, ReportsAFolderThatCannotHoldTheLock) {
    TestFolder folder;
    Log::Capture log;
    // The folder does not exist, and Acquire reports that instead of creating it.
    EXPECT_FALSE(ProfileLock::Acquire(folder / "missing").has_value());
    EXPECT_TRUE(log.Contains("Could not open the profile lock")) << log.Text();
}

TEST(ProfileFolder, FollowsTheDataFolderRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // XDG_DATA_HOME counts only when it is an absolute path. Unset, empty or relative, it gives
    // way to .local/share under HOME.
    const Case cases[] = {
        {"/data/home", "/home/player", "/data/home/orvel"},
        {nullptr, "/home/player", "/home/player/.local/share/orvel"},
        {"", "/home/player", "/home/player/.local/share/orvel"},
        {"relative/data", "/home/player", "/home/player/.local/share/orvel"},
    };
    for (const Case& c : cases) {
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(Platform::DefaultProfileFolder("orvel"), std::filesystem::path(c.expected))
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }
}

TEST(ProfileFolder, CreatesTheFolderGivenOrTheDefaultOne) {
    TestFolder folder;
    EXPECT_EQ(Platform::ResolveProfileFolder(folder / "given/deeper", "orvel"), folder / "given/deeper");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "given/deeper"));

    // The text belongs to a temporary path that is gone after this statement; setenv has copied it
    // by then.
    ScopedEnvironment xdg("XDG_DATA_HOME", (folder / "data").c_str());
    EXPECT_EQ(Platform::ResolveProfileFolder(std::nullopt, "orvel"), folder / "data/orvel");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data/orvel"));

    // The unnamed stream closes at the end of the statement, so a plain file already occupies the
    // path when it is asked for as a folder.
    std::ofstream(folder / "a file") << "not a folder";
    Log::Capture log;
    EXPECT_EQ(Platform::ResolveProfileFolder(folder / "a file", "orvel"), std::nullopt);
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
}

} // namespace ProfileTests
