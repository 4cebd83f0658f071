/*
 * Exercises a SQLite-backed preference store against real files in temporary folders: round trips,
 * damaged files, a save that exceeds a size limit, and a path that cannot be opened. Put and
 * ExpectHolds branch on the variant's kind, so one case table serves numbers and text. What
 * reached the disk is checked through a second store on the same path, because the first also
 * answers from changes it has not saved. Each entry of the damage table spoils a file before the
 * parameterised test opens a store on it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sqlite3.h>

#include "platform/TestFolder.h"
#include "platform/log/Log.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace SqliteStoreTests {

using Platform::PreferenceValue;
using Platform::SqlitePreferenceStore;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

void ExpectHolds(const Platform::PreferenceStore& store, const std::string& key, const PreferenceValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        // The fallback is the bitwise complement, which differs from every number: for 1 it is -2.
        // A missing key therefore cannot pass as a match.
        EXPECT_EQ(store.GetInt(key, ~*number), *number) << key;
        // A number must not be readable as text, so the two kinds stay distinct in the file.
        EXPECT_EQ(store.GetString(key), std::nullopt) << key;
    } else {
        // An empty optional is unequal even to an empty string, so a lost "emptyText" is told
        // apart from a stored one.
        EXPECT_EQ(store.GetString(key), std::get<std::string>(value)) << key;
    }
}

void Put(Platform::PreferenceStore& store, const std::string& key, const PreferenceValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        store.SetInt(key, *number);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

/// A store file holding many rows, so that it spans many pages.
void FillStore(const std::filesystem::path& file) {
    // 400 values of 100 bytes need at least 40,000 bytes, so both halving the file and scribbling
    // past its first 4096 bytes destroy real content.
    constexpr int ROWS = 400;
    SqlitePreferenceStore store(file);
    for (int row = 0; row < ROWS; ++row) {
        store.SetString("row" + std::to_string(row), std::string(100, 'x'));
    }
    store.Save();
}

TEST(SqlitePreferenceStore, SavedValuesOfBothKindsSurviveReopening) {
    // The explicit length 10 counts the nul inside the text (3 + 1 + 6); without it the string
    // would end after "nul". The text "12" must come back as text although it looks like a number.
    const std::pair<std::string, PreferenceValue> cases[] = {
        {"soundState", std::int64_t{1}},      {"lowest", std::int64_t{INT64_MIN}},
        {"highest", std::int64_t{INT64_MAX}}, {"progress", std::string(R"({"world":3,"stars":[1,2,3]})")},
        {"", std::string("empty key")},       {"ключ 🔑", std::string("nul\0inside", 10)},
        {"emptyText", std::string()},         {"digits", std::string("12")},
    };
    TestFolder folder;
    const auto file = folder / "preferences.sqlite";
    {
        SqlitePreferenceStore store(file);
        for (const auto& [key, value] : cases) {
            Put(store, key, value);
        }
        // Saved once before it is deleted, so the second save has to remove a stored row and not
        // merely drop a pending change.
        store.SetInt("deleted", 5);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("deleted");
        ASSERT_TRUE(store.Save());
        // These two changes are never saved. Destroying the store must not write them, so the
        // reopened one still holds 1 for "soundState".
        store.SetInt("unsaved", 9);
        store.SetInt("soundState", 0);
    }
    SqlitePreferenceStore reopened(file);
    for (const auto& [key, value] : cases) {
        ExpectHolds(reopened, key, value);
    }
    EXPECT_FALSE(reopened.HasKey("deleted"));
    EXPECT_FALSE(reopened.HasKey("unsaved"));
    EXPECT_EQ(reopened.Keys().size(), std::size(cases));
}

// The name becomes the last part of the test's name, so it must be unique and use only characters
// that GoogleTest accepts there.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> apply;
};

const Damage DAMAGES[] = {
    {"NotADatabase",
     [](const auto& file) {
         WriteFile(file, "{\"soundState\": 1} and other text of another program");
     }},
    {"TruncatedStore",
     [](const auto& file) {
         FillStore(file);
         // The first half still begins like a genuine database, so the loss shows only further in.
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     }},
    {"ScribbledPages",
     [](const auto& file) {
         FillStore(file);
         std::string content = ReadFile(file);
         constexpr std::size_t PAGE = 4096;
         // Leaves the first 4096 bytes whole and overwrites every seventh byte from 4112 on. The
         // value is the low byte of at * 31: 4112 gives 127472, which is 0xF0.
         for (std::size_t at = PAGE + 16; at < content.size(); at += 7) {
             content[at] = static_cast<char>(at * 31);
         }
         WriteFile(file, content);
     }},
    {"ForeignDatabase",
     [](const auto& file) {
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         // This file is sound as a database; only its table has foreign columns, so an integrity
         // check alone would not reject it.
         sqlite3_exec(db, "CREATE TABLE preferences (key TEXT PRIMARY KEY, worth INTEGER)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
};

class DamagedStore : public testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsSetAsideAndTheGameStartsFresh) {
    TestFolder folder;
    const auto file = folder / "preferences.sqlite";
    GetParam().apply(file);
    // Read before the store opens the file, as the proof that setting it aside changes no byte.
    const std::string damagedContent = ReadFile(file);

    Log::Capture log;
    SqlitePreferenceStore store(file);
    ASSERT_TRUE(store.IsOpen());
    // Must stop the test when empty, since the optional is dereferenced below.
    ASSERT_TRUE(store.SetAsideFile().has_value());
    // Comparing inside EXPECT_TRUE keeps the binary content out of a failure message.
    EXPECT_TRUE(ReadFile(*store.SetAsideFile()) == damagedContent) << "the set-aside file was changed";
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_EQ(log.Count(Log::Level::Warning) + log.Count(Log::Level::Error), 1) << log.Text();
    EXPECT_TRUE(log.Contains(file.string()) && log.Contains(store.SetAsideFile()->string())) << log.Text();

    store.SetInt("fresh", 1);
    ASSERT_TRUE(store.Save());
    SqlitePreferenceStore reopened(file);
    // The replacement must be an ordinary store: opening it again sets nothing aside.
    EXPECT_FALSE(reopened.SetAsideFile().has_value());
    EXPECT_EQ(reopened.GetInt("fresh", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStore, testing::ValuesIn(DAMAGES),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST(SqlitePreferenceStore, SecondDamagedFileGetsItsOwnName) {
    TestFolder folder;
    const auto file = folder / "preferences.sqlite";
    WriteFile(file, "first damage");
    // The temporary store is destroyed at the end of this statement, before the same path is
    // damaged again.
    std::filesystem::path first = *SqlitePreferenceStore(file).SetAsideFile();
    WriteFile(file, "second damage");
    std::filesystem::path second = *SqlitePreferenceStore(file).SetAsideFile();
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadFile(first), "first damage");
    EXPECT_EQ(ReadFile(second), "second damage");
}

TEST(SqlitePreferenceStore, FailedWriteKeepsStoredDataAndChangesPending) {
    constexpr std::int64_t TINY_LIMIT = 16 * 1024;
    TestFolder folder;
    const auto file = folder / "preferences.sqlite";
    SqlitePreferenceStore store(file, TINY_LIMIT);
    store.SetInt("gold", 100);
    store.SetString("name", "Mirelda");
    ASSERT_TRUE(store.Save());

    store.SetInt("gold", 250);
    store.DeleteKey("name");
    // 65,536 bytes cannot fit under the limit of 16,384. The two small changes before it would
    // fit, so finding them absent from the disk shows that a save is all or nothing.
    store.SetString("huge", std::string(4 * TINY_LIMIT, 'z'));
    Log::Capture log;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(Log::Level::Error), 1) << log.Text();
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_EQ(store.GetInt("gold", 0), 250);
    {
        SqlitePreferenceStore onDisk(file);
        EXPECT_EQ(onDisk.GetInt("gold", 0), 100);
        EXPECT_EQ(onDisk.GetString("name"), "Mirelda");
        EXPECT_FALSE(onDisk.HasKey("huge"));
    }

    // Once the change that did not fit is gone, the earlier pending ones still reach the disk.
    store.DeleteKey("huge");
    EXPECT_TRUE(store.Save());
    SqlitePreferenceStore onDisk(file);
    EXPECT_EQ(onDisk.GetInt("gold", 0), 250);
    EXPECT_FALSE(onDisk.HasKey("name"));
}

TEST(SqlitePreferenceStore, UnopenableFileLeavesAWorkingStoreThatCannotSave) {
    TestFolder folder;
    // Capturing starts before the store is constructed, because the constructor itself logs the
    // failure.
    Log::Capture log;
    SqlitePreferenceStore store(folder / "missing" / "preferences.sqlite");
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(log.Contains("Could not open the preference store")) << log.Text();
    store.SetInt("gold", 5);
    EXPECT_EQ(store.GetInt("gold", 0), 5);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasPendingChanges());
}

} // namespace SqliteStoreTests
