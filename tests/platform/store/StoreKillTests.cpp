#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/TestFolder.h"
#include "platform/log/Log.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace StoreKillTests {

using Platform::SqlitePreferenceStore;

constexpr int KILLS = 200;
constexpr int KEYS = 24;
constexpr std::size_t TEXT_BYTES = 300;
constexpr int MAX_DELAY_MICROS = 3000;
// Only a guard against a writer that never manages to save; no timing is checked.
constexpr int FIRST_SAVE_WAIT_MS = 30'000;
constexpr unsigned SEED = 20260310;

std::string KeyName(int index) {
    return "key" + std::to_string(index);
}

/// A text that differs with each generation and is long enough that one save spans several pages.
std::string TextOf(std::int64_t generation, int index) {
    std::string text = std::to_string(generation) + "/" + std::to_string(index) + ":";
    text.resize(TEXT_BYTES, static_cast<char>('a' + generation % 26));
    return text;
}

void WriteGeneration(SqlitePreferenceStore& store, std::int64_t generation) {
    for (int index = 0; index < KEYS; ++index) {
        store.SetInt(KeyName(index), generation);
        store.SetString(KeyName(index) + ".text", TextOf(generation, index));
    }
    store.SetInt("generation", generation);
}

/// Saves one generation after another, reporting each that was committed, until it is killed.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int reportDescriptor) {
    Log::SetSink([](Log::Level, std::string_view) {});
    SqlitePreferenceStore store(file);
    std::int64_t generation = store.GetInt("generation", 0);
    for (;;) {
        WriteGeneration(store, ++generation);
        if (store.Save() && write(reportDescriptor, &generation, sizeof(generation)) < 0) {
            _exit(1);
        }
    }
}

std::int64_t LastReported(int descriptor, std::int64_t fallback) {
    std::int64_t generation = 0;
    while (read(descriptor, &generation, sizeof(generation)) == sizeof(generation)) {
        fallback = generation;
    }
    return fallback;
}

/// Gives the one generation that every key holds, or -1 when the keys disagree.
std::int64_t ConsistentGeneration(const SqlitePreferenceStore& store) {
    std::int64_t generation = store.GetInt("generation", -1);
    for (int index = 0; index < KEYS; ++index) {
        if (store.GetInt(KeyName(index), -1) != generation ||
            store.GetString(KeyName(index) + ".text") != TextOf(generation, index)) {
            return -1;
        }
    }
    return generation;
}

TEST(SqlitePreferenceStore, KilledWriterLeavesOneWholeGeneration) {
    TestFolder folder;
    const auto file = folder / SqlitePreferenceStore::FILE_NAME;
    {
        SqlitePreferenceStore store(file);
        WriteGeneration(store, 0);
        ASSERT_TRUE(store.Save());
    }
    std::mt19937 random(SEED);
    std::uniform_int_distribution<int> delay(0, MAX_DELAY_MICROS);
    std::int64_t committed = 0;
    Log::Capture log;

    for (int kill = 0; kill < KILLS; ++kill) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(report[0]);
            RunWriter(file, report[1]);
        }
        close(report[1]);
        // The kill comes at a random moment once the writer is saving, however fast this machine runs it.
        pollfd firstSave{report[0], POLLIN, 0};
        bool saving = poll(&firstSave, 1, FIRST_SAVE_WAIT_MS) == 1;
        usleep(static_cast<useconds_t>(delay(random)));
        ::kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        std::int64_t reported = LastReported(report[0], committed);
        close(report[0]);
        ASSERT_TRUE(saving) << "the writer never saved";

        SqlitePreferenceStore store(file);
        std::int64_t found = ConsistentGeneration(store);
        // The save in flight at the kill is either wholly there or wholly absent.
        ASSERT_TRUE(found == reported || found == reported + 1)
            << "kill " << kill << ": found " << found << ", last reported " << reported;
        committed = found;
    }
    EXPECT_EQ(log.Count(Log::Level::Warning) + log.Count(Log::Level::Error), 0) << log.Text();
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.sqlite.damaged"));
}

} // namespace StoreKillTests
