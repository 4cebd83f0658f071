/*
 * Checks that a stored document which does not parse reads as none and is copied to a side key,
 * while other documents stay untouched.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "progression/records/StoredDocument.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace {

// Signals bad text by throwing: broken syntax from `parse`, a missing member from `at`, a wrong
// kind from `get`. The loader must turn these into an empty result.
std::optional<int> ParseCount(std::string_view text) {
    return nlohmann::json::parse(text).at("count").get<int>();
}

TEST(StoredDocument, DamagedTextIsSetAsideAndOthersStay) {
    Platform::MemoryPreferenceStore store;
    ZarnTools::SaveManager::Get().SetStore(&store);
    store.SetString("good", R"({"count": 3})");
    store.SetString("cut", R"({"count": )");
    store.SetString("wrongKind", R"({"count": "three"})");
    Log::Capture capture;
    EXPECT_EQ(StoredDocument::Load<int>("good", ParseCount), 3);
    EXPECT_EQ(StoredDocument::Load<int>("absent", ParseCount), std::nullopt);
    // A missing key is a normal case and logs no error.
    EXPECT_EQ(capture.Count(Log::Level::Error), 0);
    for (const char* key : {"cut", "wrongKind"}) {
        EXPECT_EQ(StoredDocument::Load<int>(key, ParseCount), std::nullopt);
        EXPECT_EQ(store.GetString(StoredDocument::SideKey(key)), store.GetString(key));
    }
    EXPECT_EQ(capture.Count(Log::Level::Error), 2);
    EXPECT_EQ(store.GetString("good"), R"({"count": 3})");
    // The save manager outlives this test, so it must let go of the local store before that is
    // destroyed.
    ZarnTools::SaveManager::Get().SetStore(nullptr);
}

} // namespace
} // namespace Orvel
