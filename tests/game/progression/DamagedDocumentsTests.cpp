/*
 * Checks that a damaged text under one stored key can't disturb what the other keys give.
 * StoredKeys lists a good text and several damaged ones for each key, and StoreAll writes the good
 * set into a new world. StartedGame then loads everything, and WhatEachKeyGave boils the result
 * down to one short text per key. The test first records these for undamaged data, then replaces
 * one key at a time and compares all the others with that record. It also checks that a text set
 * aside is kept whole and logged once.
 */
#include <gtest/gtest.h>

#include <map>

#include "ProgressionTestWorld.h"
#include "platform/log/Log.h"
#include "progression/inventory/Inventory.h"
#include "progression/profile/PlayerProfile.h"
#include "progression/progress/GameProgressManager.h"
#include "progression/records/RecordDate.h"
#include "progression/records/StoredDocument.h"
#include "progression/settings/DataVersionUtils.h"
#include "progression/settings/PreIncludeData.h"
#include "progression/settings/Settings.h"
#include "progression/timed/InAppPurchaseWrapper.h"

namespace Orvel {
namespace {

using ZarnTools::InAppPurchaseWrapper;

/// The player's data loaded as the app starts it, and what each stored key gave it.
struct StartedGame {
    // The order matters: the profile is handed the inventory and the progress, so both must have
    // loaded before it is initialised.
    StartedGame() {
        settings.EnabledGames = {GameType::OrvelStandard, GameType::OrvelTimeChallenge};
        DataVersionUtils::SynchronizeDataVersion();
        progress.LoadLocal();
        inventory.LoadLocal();
        profile.Initialize(inventory, progress, nullptr);
        settings.Setup();
        timed.Initialize();
    }

    std::map<std::string, std::string> WhatEachKeyGave(const ProgressionTesting::World& world) {
        // The purchase wrapper has to be initialised by now, as the product is dereferenced
        // without a check.
        const auto& gold = *timed.GetTimedProduct(InAppPurchaseWrapper::Product_Daily_Gold);
        // No avatar manager is started here, so the two avatar documents are judged by their
        // stored text.
        const std::string owned = world.Stored(PreIncludeData::EDITOR_AVATAR_STAFF_KEY);
        const std::string worn = world.Stored(PreIncludeData::EDITOR_AVATAR_WEARING_KEY);
        // The data version has no value of its own to show, so its effect is looked for in the
        // owned avatar items: the good text holds only sprite 11, and a 75 in it counts as the
        // trace of the migration. When the owned items themselves are damaged, that trace must
        // still appear, as the version's entry is compared in that round too.
        return {
            {std::string(Inventory::INVENTORY_DEFINITION_KEY),
             inventory.GetCurrencyAmount(ECurrencyType::Gold).ToString() + " gold, " +
                 std::to_string(inventory.BonusActions().size()) + " bonus"},
            {std::string(PlayerStatistics::STATISTICS),
             profile.PlayerStatistics.GetStatistic(EPlayerStatisticType::GoldEarned).Value.ToString()},
            {std::string(GameProgressManager::PLAYER_GAMES_PROGRESS),
             std::to_string(progress.GetGameProgressData(1)->Progress)},
            {std::string(PlayerProfile::LAST_RESET_CURRENCY), profile.lastResetCurrency.ToString()},
            {std::string(PlayerProfile::PLAYER_UNLOCKED_MINES), std::to_string(profile.MinesUnlockedCount)},
            {std::string(PlayerProfile::PLAYER_RATING_VICTORIES),
             std::to_string(profile.RatingPanel_LastMinesUnlockedCount)},
            {std::string(PlayerProfile::TIME_BOOST_END_DATE), RecordDate::ToText(profile.timeBoostEndDate)},
            {std::string(PlayerProfile::UNIT_FORMATTER_FORMAT), std::to_string(profile.unitFormatterFormat)},
            {std::string(Settings::VFX_ENABLED), settings.IsVFXEnabled() ? "on" : "off"},
            {std::string(DataVersionUtils::DATA_VERSION),
             owned.find("75") != std::string::npos ? "migrated" : "not migrated"},
            {std::string(InAppPurchaseWrapper::INAPP_PURCHASE_SAVE_KEY),
             gold.AvailableTime() > RecordDate::MinValue() ? RecordDate::ToText(gold.AvailableTime()) : "fresh"},
            {std::string(PreIncludeData::EDITOR_AVATAR_STAFF_KEY),
             owned.find("\"SpriteItemID\": 11") != std::string::npos ? "kept" : "lost"},
            {std::string(PreIncludeData::EDITOR_AVATAR_WEARING_KEY),
             worn.find("\"Hair\"") != std::string::npos ? "kept" : "lost"},
        };
    }

    ProgressionTesting::StartingData starting;
    // The progress manager takes the settings and the starting data in its constructor, so both
    // have to be declared before it.
    Settings settings;
    GameProgressManager progress{settings, starting, ProgressionTesting::LevelCount};
    Inventory inventory;
    PlayerProfile profile;
    InAppPurchaseWrapper timed;
};

// The key is only a view, so it must point to text that outlives the list, as the key constants
// do. The good text is used whenever some other key is the damaged one.
struct StoredKey {
    std::string_view key;
    std::string good;
    std::vector<std::string> damaged;
};

std::string Repeat(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

std::vector<StoredKey> StoredKeys() {
    // Far more digits than any built-in integer can hold. It goes in both as a bare number and as
    // the text of an amount, to try the readers of both.
    const std::string manyNines = Repeat("9", 5000);
    // The good texts carry values that can be recognised afterwards, such as 900 gold or progress
    // 3, so a key that silently fell back to a fresh start would be noticed. The damaged ones aim
    // at what each reader converts: wrong kinds, numbers outside the range, and dates or spans at
    // the edge of what can be held.
    std::vector<StoredKey> keys = {
        {Inventory::INVENTORY_DEFINITION_KEY,
         R"({"currenciesDef":{"currencies":[{"uid":1,"amount":"900","lifetime_amount":"1000","max_amount":)"
         R"("1000000"}]},"bonusActions":{"items":[{"uid":21,"equipped":false,"amount":3}]},)"
         R"("chainUpgrades":{"items":[]}})",
         {R"({"currenciesDef":{"currencies":[{"uid":"gold","amount":900}]}})",
          R"({"currenciesDef":{"currencies":[{"uid":1,"amount":")" + manyNines + R"(","max_amount":"1"}]}})",
          R"({"currenciesDef":{"currencies":[{"uid":1e400,"amount":"1","max_amount":"1"}]}})",
          R"({"currenciesDef":{"currencies":[{"uid":99999999999999999999,"amount":"1","max_amount":"1"}]}})",
          R"({"currenciesDef":{"currencies":[{"uid":1,"amount":"12abc","max_amount":"1"}]}})"}},
        {PlayerStatistics::STATISTICS,
         R"({"statistics":[{"statistic":1,"value":"77","lifetime_value":"80"}]})",
         {R"({"statistics":{"statistic":1}})", R"({"statistics":[{"statistic":1,"value":")" + manyNines + R"("}]})",
          R"({"statistics":[{"statistic":1e300,"value":"1"}]})", R"({"statistics":[{"statistic":2,"value":7}]})"}},
        {GameProgressManager::PLAYER_GAMES_PROGRESS,
         R"({"uprogress":[{"gameid":1,"progress":3,"total_score":0,"level_progress":[)"
         R"({"level":1,"unlocked":true,"score":0,"stars":3},{"level":2,"unlocked":true,"score":0,"stars":1},)"
         R"({"level":3,"unlocked":true,"score":0,"stars":2},{"level":4,"unlocked":true,"score":0,"stars":0}]}],)"
         R"("last_gameid":1})",
         {R"({"uprogress":[{"gameid":1,"level_progress":[{"stars":"three"}]}]})",
          R"({"uprogress":[{"gameid":1,"progress":99999999999999999999}]})",
          R"({"uprogress":[{"gameid":1,"progress":2,"level_progress":[{"level":1,"stars":4294967296}]}]})",
          R"({"uprogress":[{"gameid":-2147483648,"progress":-2147483648}],"last_gameid":-2147483648})"}},
        {PlayerProfile::LAST_RESET_CURRENCY, "12", {"{}", manyNines, "1e5"}},
        {PlayerProfile::PLAYER_UNLOCKED_MINES, "5", {"{}", manyNines, "-" + manyNines, "5.5"}},
        {PlayerProfile::PLAYER_RATING_VICTORIES, "4", {"four", manyNines}},
        {PlayerProfile::TIME_BOOST_END_DATE,
         "2026-03-10T15:00:00Z",
         {"03/10/2026 15:00:00", "99999-01-01T00:00:00Z", "9999-12-31T23:59:59.9999999Z", "0000-00-00"}},
        {PlayerProfile::UNIT_FORMATTER_FORMAT, "0", {"Exponential", "7", manyNines}},
        {Settings::VFX_ENABLED, "False", {"maybe", "0"}},
        {DataVersionUtils::DATA_VERSION, "1", {"two", manyNines, "-" + manyNines}},
        {InAppPurchaseWrapper::INAPP_PURCHASE_SAVE_KEY,
         R"({"products":[{"expiration_date":"9999-12-31T23:59:59.9999999Z","available_date":)"
         R"("2026-03-10T20:00:00Z","total_score":"daily_gold","AvailabilityCooldown":"1.00:00:00"}]})",
         {R"({"products":[{"available_date":12}]})", R"({"products":[{"available_date":"tomorrow"}]})",
          R"({"products":[{"total_score":"daily_gold","available_date":"9999-12-31T23:59:59.9999999Z",)"
          R"("AvailabilityCooldown":"10675199.02:48:05"}]})",
          R"({"products":[{"total_score":"daily_gold","AvailabilityCooldown":"-1.00:00:00"}]})"}},
        {PreIncludeData::EDITOR_AVATAR_STAFF_KEY,
         "[\n  {\n    \"Part\": 3,\n    \"SpriteItemID\": 11\n  }\n]",
         {R"({"Part": 3})", R"([{"Part": 3, "SpriteItemID": 1e300}])", R"([{"Part": "Brow", "SpriteItemID": 11}])"}},
        {PreIncludeData::EDITOR_AVATAR_WEARING_KEY,
         "{\n  \"Hair\": {\n    \"Part\": 2,\n    \"SpriteItemID\": 50\n  }\n}",
         {"[1,2]", R"({"Hair": 50})"}},
    };
    // The damage that every key can suffer.
    for (StoredKey& key : keys) {
        // Half a text is not always unreadable: "12" becomes "1", which is still a number. The
        // test therefore can't demand an error for every entry.
        key.damaged.push_back(key.good.substr(0, key.good.size() / 2));
        key.damaged.push_back("null");
        // Both this text and the next have matching brackets, so depth alone is the trouble. A
        // reader that calls itself once per level without a limit could run out of stack on them.
        key.damaged.push_back(Repeat("[", 100000) + Repeat("]", 100000));
        key.damaged.push_back(Repeat(R"({"a":)", 50000) + "1" + Repeat("}", 50000));
    }
    return keys;
}

void StoreAll(ProgressionTesting::World& world, const std::vector<StoredKey>& keys) {
    // The return count is not among the tested keys, so it stays the same in every round.
    world.store.SetString(PlayerProfile::PLAYER_RETURN_COUNT, "2");
    for (const StoredKey& key : keys) {
        world.store.SetString(key.key, key.good);
    }
}

TEST(DamagedDocuments, EachDamagedKeyStartsFreshAndLeavesTheOthersIntact) {
    const std::vector<StoredKey> keys = StoredKeys();
    std::map<std::string, std::string> intact;
    {
        // The block ends this world before the loop builds its own, so nothing is carried over
        // from the undamaged run.
        ProgressionTesting::World world;
        StoreAll(world, keys);
        Log::Capture capture;
        StartedGame game;
        // Proves that the good texts really are readable; otherwise errors in the later rounds
        // could not be put down to the damaged key.
        EXPECT_EQ(capture.Count(Log::Level::Error), 0) << capture.Text();
        intact = game.WhatEachKeyGave(world);
    }
    // These spot checks make sure that the record holds loaded values. If everything had come out
    // fresh here, comparing it with other fresh starts would pass and prove nothing.
    EXPECT_EQ(intact.at(std::string(Inventory::INVENTORY_DEFINITION_KEY)), "900 gold, 1 bonus");
    EXPECT_EQ(intact.at(std::string(GameProgressManager::PLAYER_GAMES_PROGRESS)), "3");
    EXPECT_EQ(intact.at(std::string(DataVersionUtils::DATA_VERSION)), "migrated");
    EXPECT_EQ(intact.at(std::string(InAppPurchaseWrapper::INAPP_PURCHASE_SAVE_KEY)), "2026-03-10T20:00:00Z");

    for (const StoredKey& key : keys) {
        for (const std::string& damage : key.damaged) {
            // The longest damaged text has 300,001 characters, so the label shows just the first
            // 60.
            const std::string label = std::string(key.key) + " = " + damage.substr(0, 60);
            // StartedGame is given no world, so the world must exist before it. Being declared
            // first, it is also destroyed after the game.
            ProgressionTesting::World world;
            StoreAll(world, keys);
            // Has to follow StoreAll, which would otherwise put the good text back.
            world.store.SetString(key.key, damage);
            Log::Capture capture;
            StartedGame game;
            const auto gave = game.WhatEachKeyGave(world);
            for (const auto& [other, value] : intact) {
                // The damaged key's own result is left out, since it may be a fresh value or, for
                // a text that can still be read, a different one.
                if (other != key.key) {
                    EXPECT_EQ(gave.at(other), value) << label << " changed " << other;
                }
            }
            // Either outcome is allowed, but the two signs must agree: a text set aside is kept in
            // full and logged exactly once, and a text accepted as readable leaves no copy and no
            // error. Exactly one error also shows that no other key failed along with it.
            const std::string side = world.Stored(StoredDocument::SideKey(key.key));
            if (!side.empty()) {
                EXPECT_EQ(side, damage) << label;
                EXPECT_EQ(capture.Count(Log::Level::Error), 1) << label << "\n" << capture.Text();
            } else {
                EXPECT_EQ(capture.Count(Log::Level::Error), 0) << label << "\n" << capture.Text();
            }
        }
    }
}

} // namespace
} // namespace Orvel
