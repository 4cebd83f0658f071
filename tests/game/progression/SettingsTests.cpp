/*
 * Checks the player's settings and the steps that bring stored data up to the current version. The
 * settings tests follow switches from the store into the object, back again, and on to a frame
 * rate target that just records what it is told. The data version tests fill the store,
 * synchronise once and compare what is stored afterwards. Each test creates a `World` before the
 * code it exercises and looks for results in its store.
 */
#include <gtest/gtest.h>

#include <array>

#include "ProgressionTestWorld.h"
#include "progression/profile/PlayerProfile.h"
#include "progression/settings/DataVersionUtils.h"
#include "progression/settings/PreIncludeData.h"
#include "progression/settings/Settings.h"

namespace Orvel {
namespace {

// Keeps the last values it was given. `vSync` starts at -7 so that the later check for 0 proves a
// call was made; starting at 0, it would pass without one.
struct FrameRates final : IFrameRateTarget {
    void SetTargetFrameRate(int framesPerSecond) override { rate = framesPerSecond; }
    void SetVSyncCount(int count) override { vSync = count; }
    int rate = 0;
    int vSync = -7;
};

TEST(Settings, FirstStartSavesTheDefaultsAndPowerSavingSetsTheFrameRate) {
    ProgressionTesting::World world;
    FrameRates rates;
    Settings settings(&rates);
    int changes = 0;
    settings.OnSettingsChanged.AddListener(ZarnTools::Callback<>::Lambda(&changes, [&] { ++changes; }));
    settings.Setup();
    // `Setup` passes the rate on by itself, even with nothing stored. Power saving is off by
    // default, which means -1; switched on it means 15.
    EXPECT_EQ(rates.rate, -1);
    EXPECT_EQ(rates.vSync, 0);
    settings.SaveLocal();
    for (std::string_view key :
         {Settings::ORE_HEALTHBAR_VISIBLE_KEY, Settings::DAMAGE_DIGITS_VISIBLE_KEY, Settings::INCOME_DIGITS_VISIBLE_KEY,
          Settings::VFX_ENABLED, Settings::VIBRATIONS_ENABLED}) {
        EXPECT_EQ(world.Stored(key), "True") << key;
    }
    EXPECT_EQ(world.Stored(Settings::POWER_SAVING_MODE_KEY), "False");

    settings.SetPowerSaveMode(true);
    EXPECT_EQ(rates.rate, 15);
    // One event in total, so neither `Setup` nor `SaveLocal` raises it.
    EXPECT_EQ(changes, 1);
    // A second object reads the same store and finds 15 although `SaveLocal` was not called again,
    // so `SetPowerSaveMode` has to store the change itself.
    Settings next(&rates);
    next.Setup();
    EXPECT_EQ(next.TargetFramerate, 15);
    next.SetPowerSaveMode(false);
    EXPECT_EQ(rates.rate, -1);
}

TEST(Settings, StoredSwitchesReadInAnyLetterCase) {
    ProgressionTesting::World world;
    world.store.SetString(Settings::VFX_ENABLED, "false");
    world.store.SetString(Settings::VIBRATIONS_ENABLED, "FALSE");
    world.store.SetString(Settings::POWER_SAVING_MODE_KEY, "tRuE");
    Settings settings;
    settings.LoadLocal();
    EXPECT_FALSE(settings.IsVFXEnabled());
    EXPECT_FALSE(settings.IsVibrationsEnabled());
    EXPECT_TRUE(settings.IsInPowerSavingMode());
    // Nothing was stored for this switch, so it keeps its default.
    EXPECT_TRUE(settings.IncomeDigitsVisible());
}

TEST(Settings, TheFirstInstalledVersionFollowsUpdatesUntilTheFirstEntrance) {
    ProgressionTesting::World world;
    Settings settings;
    // While the flag is false, each call replaces the version, so 1.20 gives way to 1.21. Once it
    // is true, the stored version stays and 1.22 is ignored.
    settings.ValidateInitGameVersion(false, "1.20");
    settings.ValidateInitGameVersion(false, "1.21");
    EXPECT_EQ(settings.InitGameVersion, "1.21");
    settings.ValidateInitGameVersion(true, "1.22");
    EXPECT_EQ(settings.InitGameVersion, "1.21");
    // Compares with the number after the dot: for 1.21 the answer is true for 22 and false for 21,
    // so an equal number does not count.
    EXPECT_TRUE(settings.IsInitGameVersionNewerThan(22));
    EXPECT_FALSE(settings.IsInitGameVersionNewerThan(21));
    // The object still holds 1.21, but the method goes by the store. With the flag set and no
    // version stored, it takes the fixed 1.14 and not the current 1.22.
    world.store.DeleteKey(Settings::INIT_GAME_VERSION);
    settings.ValidateInitGameVersion(true, "1.22");
    EXPECT_EQ(settings.InitGameVersion, "1.14");
}

class DataVersionTest : public ::testing::Test {
protected:
    void Returning(bool returned) { world.store.SetString(PlayerProfile::PLAYER_RETURN_COUNT, returned ? "3" : "0"); }

    ProgressionTesting::World world;
};

TEST_F(DataVersionTest, StepsRunForAReturningPlayerFromTheStoredVersion) {
    // Version 0 runs both steps, 1 only the accessory step, 2 and 7 none. An absent or unreadable
    // version runs nothing, and neither does version 1 for a player who has not returned. Each row
    // still ends at version 2, so even 7 is brought down to it.
    const struct {
        const char* stored;
        bool returned;
        bool questsDeleted;
        bool accessoriesGiven;
    } cases[] = {
        {nullptr, true, false, false}, {"0", true, true, true},    {"1", true, false, true},  {"2", true, false, false},
        {"7", true, false, false},     {"1", false, false, false}, {"x", true, false, false},
    };
    for (const auto& c : cases) {
        // The rows share one store. An accessory key left by an earlier row would look as if the
        // step had run again.
        world.store.DeleteKey(DataVersionUtils::DATA_VERSION);
        world.store.DeleteKey(PreIncludeData::EDITOR_AVATAR_STAFF_KEY);
        world.store.SetString(DataVersionUtils::QUESTS_DATA_KEY, "{}");
        if (c.stored != nullptr) {
            world.store.SetString(DataVersionUtils::DATA_VERSION, c.stored);
        }
        Returning(c.returned);
        DataVersionUtils::SynchronizeDataVersion();
        const std::string label = c.stored ? c.stored : "absent";
        EXPECT_EQ(!world.store.HasKey(DataVersionUtils::QUESTS_DATA_KEY), c.questsDeleted) << label;
        EXPECT_EQ(world.store.HasKey(PreIncludeData::EDITOR_AVATAR_STAFF_KEY), c.accessoriesGiven) << label;
        EXPECT_EQ(world.Stored(DataVersionUtils::DATA_VERSION), "2") << label;
    }
}

TEST_F(DataVersionTest, TheAccessoryStepAddsBothAndWearsTheFirstWhenNoneIsWorn) {
    // The player already owns item 68 but wears nothing under `Accessories`. Version 1 then runs
    // the accessory step alone.
    world.store.SetString(PreIncludeData::EDITOR_AVATAR_STAFF_KEY,
                          "[\n  {\n    \"Part\": 7,\n    \"SpriteItemID\": 68\n  }\n]");
    world.store.SetString(PreIncludeData::EDITOR_AVATAR_WEARING_KEY,
                          "{\n  \"StarBgc\": {\n    \"Part\": 6,\n    \"SpriteItemID\": 3\n  }\n}");
    world.store.SetString(DataVersionUtils::DATA_VERSION, "1");
    Returning(true);
    DataVersionUtils::SynchronizeDataVersion();
    EXPECT_EQ(
        world.Stored(PreIncludeData::EDITOR_AVATAR_STAFF_KEY),
        "[\n  {\n    \"Part\": 7,\n    \"SpriteItemID\": 68\n  },\n  {\n    \"Part\": 7,\n    \"SpriteItemID\": 68\n"
        "  },\n  {\n    \"Part\": 7,\n    \"SpriteItemID\": 75\n  }\n]")
        << "an accessory already owned is appended again";
    // Of the two items added, the first, 68, is put on, and the entry worn before stays in place.
    // Indentation and line breaks are part of the comparison.
    EXPECT_EQ(world.Stored(PreIncludeData::EDITOR_AVATAR_WEARING_KEY),
              "{\n  \"StarBgc\": {\n    \"Part\": 6,\n    \"SpriteItemID\": 3\n  },\n  \"Accessories\": {\n"
              "    \"Part\": 7,\n    \"SpriteItemID\": 68\n  }\n}");

    // 68 is worn by now, so adding 90 must not displace it.
    const std::array<int, 1> other = {90};
    PreIncludeData::PreIncludeKitAvatar(PreIncludeData::ACCESSORIES_PART, other, true);
    EXPECT_NE(world.Stored(PreIncludeData::EDITOR_AVATAR_WEARING_KEY).find("68"), std::string::npos)
        << "a worn accessory stays worn";
}

} // namespace
} // namespace Orvel
