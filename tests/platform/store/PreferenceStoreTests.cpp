/*
 * Runs one set of rules against both preference stores, in memory and in SQLite, so that either
 * can stand in for the other. Each contract test gets a new store in its own folder, changes it
 * and checks what is readable before and after Save. A separate test makes saving fail, which only
 * the memory store is asked to do.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/TestFolder.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace PreferenceStoreTests {

using Platform::PreferenceStore;

struct Backend {
    const char* name;
    // Builds a store in the given folder; the memory backend ignores the folder.
    std::function<std::unique_ptr<PreferenceStore>(const TestFolder&)> make;
};

const Backend BACKENDS[] = {
    {"Memory",
     [](const TestFolder&) {
         return std::make_unique<Platform::MemoryPreferenceStore>();
     }},
    {"Sqlite",
     [](const TestFolder& folder) {
         return std::make_unique<Platform::SqlitePreferenceStore>(folder / "preferences.sqlite");
     }},
};

class PreferenceStoreContract : public testing::TestWithParam<Backend> {
protected:
    // Must stay above m_Store: members are initialised in order of declaration, and make needs the
    // folder. In reverse order, the store is destroyed while the folder object still exists.
    TestFolder m_Folder;
    std::unique_ptr<PreferenceStore> m_Store = GetParam().make(m_Folder);
};

TEST_P(PreferenceStoreContract, ChangesAreVisibleBeforeTheyAreSaved) {
    PreferenceStore& store = *m_Store;
    EXPECT_FALSE(store.HasPendingChanges());
    store.SetInt("soundState", 1);
    store.SetString("progress", R"({"level":12})");
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_EQ(store.GetInt("soundState", -1), 1);
    EXPECT_EQ(store.GetString("progress"), R"({"level":12})");

    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(store.GetInt("soundState", -1), 1);

    // A deletion is a pending change like a write: the key is gone for readers at once, before any
    // Save.
    store.DeleteKey("soundState");
    EXPECT_FALSE(store.HasKey("soundState"));
    EXPECT_EQ(store.GetInt("soundState", -1), -1);
    EXPECT_TRUE(store.HasPendingChanges());
}

TEST_P(PreferenceStoreContract, IntegersAndTextsAreDistinctKinds) {
    PreferenceStore& store = *m_Store;
    store.SetInt("count", 42);
    store.SetString("name", "42");

    EXPECT_TRUE(store.HasKey("count"));
    // Reading a key as the other kind acts as if it were missing. The text "42" is not parsed, so
    // GetInt returns the default 7.
    EXPECT_EQ(store.GetString("count"), std::nullopt);
    EXPECT_EQ(store.GetInt("name", 7), 7);

    // Writing the other kind replaces the old value, so one key never holds both.
    store.SetString("count", "now text");
    EXPECT_EQ(store.GetString("count"), "now text");
    EXPECT_EQ(store.GetInt("count", 7), 7);
}

TEST_P(PreferenceStoreContract, KeysAreListedInOrderWithPendingChanges) {
    PreferenceStore& store = *m_Store;
    store.SetInt("b", 1);
    store.SetString("a", "");
    store.SetInt("c", 3);
    store.Save();
    // The saved keys are a, b and c. The list must leave out the pending deletion and add the
    // pending d, while a counts despite its empty text.
    store.DeleteKey("c");
    store.SetInt("d", 4);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "b", "d"}));
}

// The backend's name becomes part of the test name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Backends, PreferenceStoreContract, testing::ValuesIn(BACKENDS),
                         [](const testing::TestParamInfo<Backend>& info) { return info.param.name; });

TEST(MemoryPreferenceStore, FailingSavesKeepChangesPending) {
    Platform::MemoryPreferenceStore store({{"gold", std::int64_t{10}}});
    store.SetInt("gold", 20);
    store.SetSavesFail(true);
    EXPECT_FALSE(store.Save());
    // A failed save loses nothing: 20 stays pending while the saved value is still 10, and a later
    // Save can write it.
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_EQ(std::get<std::int64_t>(store.Saved().at("gold")), 10);

    store.SetSavesFail(false);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(std::get<std::int64_t>(store.Saved().at("gold")), 20);
    // Only the successful save is counted, not the refused one.
    EXPECT_EQ(store.SaveCount(), 1);
}

} // namespace PreferenceStoreTests
