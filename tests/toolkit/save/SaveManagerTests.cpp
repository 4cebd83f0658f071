/*
 * Tests the save manager on top of a preference store that keeps pending and saved values apart.
 * Text writes save at once, while flags and deletions stay pending until something else saves.
 * Because a save covers the whole store, one text write also carries earlier pending changes into
 * storage. The tests look at the store directly to tell the two stages apart.
 */
#include <gtest/gtest.h>

#include "toolkit/save/AppUtils.h"
#include "toolkit/save/SaveManager.h"
#include "toolkit/support/ToolkitFixture.h"

namespace ToolkitTests {

using SaveManagerTest = ToolkitFixture;
using ZarnTools::SaveManager;

TEST_F(SaveManagerTest, TextKeysReadEmptyWhenAbsentAndWriteThroughAtOnce) {
    SaveManager& save = SaveManager::Get();
    EXPECT_EQ(&save, &SaveManager::Instance());
    EXPECT_EQ(save.LoadString("InventoryDefinition"), "");
    EXPECT_FALSE(save.IsKeyExist("InventoryDefinition")) << "reading creates no key";
    save.SaveString("InventoryDefinition", "");
    EXPECT_TRUE(save.IsKeyExist("InventoryDefinition"));
    EXPECT_EQ(save.LoadString("InventoryDefinition"), "");
    EXPECT_TRUE(store.Saved().contains("InventoryDefinition")) << "a text write reaches storage at once";
}

TEST_F(SaveManagerTest, FlagsAndDeletionsWaitForTheNextSave) {
    SaveManager& save = SaveManager::Get();
    save.SaveBool("tutorial_done", true);
    EXPECT_TRUE(save.LoadBool("tutorial_done"));
    EXPECT_FALSE(store.Saved().contains("tutorial_done"));
    // Saving an unrelated text writes the whole store, so the pending flag reaches storage with
    // it.
    save.SaveString("other", "x");
    EXPECT_TRUE(store.Saved().contains("tutorial_done"));
    store.SetInt("two", 2);
    EXPECT_FALSE(save.LoadBool("two")) << "only 1 reads as true";
    // Deleting a key that does not exist is allowed and has no effect.
    save.DeleteKey("");
    save.DeleteKey("absent");
    save.DeleteKey("other");
    EXPECT_FALSE(save.IsKeyExist("other"));
    EXPECT_TRUE(store.Saved().contains("other")) << "deletion reaches storage with the next save";
    // The one save came from SaveString. Neither the flag nor the deletions caused another.
    EXPECT_EQ(store.SaveCount(), 1);
}

TEST_F(SaveManagerTest, MuteStatesAreCreatedAsZeroAndSaved) {
    SaveManager& save = SaveManager::Get();
    // Loading a mute state that is absent writes a 0 and saves it, so this read changes the store.
    EXPECT_EQ(save.LoadSoundState(), 0);
    EXPECT_EQ(std::get<std::int64_t>(store.Saved().at("soundState")), 0);
    save.SetSoundState(true);
    EXPECT_EQ(save.LoadSoundState(), 1);
    save.SetMusicState(true);
    EXPECT_EQ(std::get<std::int64_t>(store.Saved().at("musicState")), 1);
    EXPECT_EQ(save.LoadMusicState(), 1);
}

TEST_F(SaveManagerTest, FirstStartFollowsTheReturnCounter) {
    struct Case {
        std::optional<std::string> stored;
        bool firstStart;
    };
    // Only a text that is entirely a number above zero counts as a return. "1x" starts with a
    // digit but still means a first start, while "1" and "17" do not.
    const std::vector<Case> cases{{std::nullopt, true}, {"", true},   {"0", true},  {"-3", true},
                                  {"many", true},       {"1x", true}, {"1", false}, {"17", false}};
    for (const Case& c : cases) {
        // Clears what the previous case stored, so that the case without a value really finds the
        // key absent.
        store.DeleteKey("PLAYER_RETURN_COUNT");
        if (c.stored) {
            store.SetString("PLAYER_RETURN_COUNT", *c.stored);
        }
        EXPECT_EQ(Orvel::AppUtils::IsFirstStart(), c.firstStart) << c.stored.value_or("(absent)");
    }
}

TEST_F(SaveManagerTest, StatisticsCacheRoundTrips) {
    SaveManager& save = SaveManager::Get();
    save.Init();
    EXPECT_EQ(save.GetSavedStatValue(ZarnTools::StatEnums::SCORE), 0);
    save.SetSavedStatValue(ZarnTools::StatEnums::SCORE, 12);
    // The new value is held in the statistics cache, and Save carries it into the store under
    // "score".
    save.Save();
    EXPECT_EQ(std::get<std::int64_t>(store.Saved().at("score")), 12);
    // Binary 1011 has three bits set.
    EXPECT_EQ(SaveManager::HammingWeight(0b1011u), 3);
    save.EreaseData();
    EXPECT_FALSE(store.HasKey("score"));
}

} // namespace ToolkitTests
