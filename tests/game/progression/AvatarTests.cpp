/*
 * Drives AvatarManager against the stored texts of the starter kit flag, the owned items and the
 * worn parts. Each test seeds or leaves empty the store it shares with the manager, runs
 * Initialize or LoadData, and then checks both the manager's memory and the raw stored text. A
 * second manager on the same store plays the part of a later start of the game. The tests also fix
 * the order in which listeners hear about a worn part, and what becomes of documents that can't be
 * read.
 */
#include <gtest/gtest.h>

#include "engine/data/AssetPaths.h"
#include "game/progression/ProgressionTesting.h"
#include "platform/log/Log.h"
#include "progression/avatar/AvatarManager.h"

namespace Orvel {
namespace {

using ProgressionTesting::DamagedText;
using Item = AvatarManager::AvatarItemsData;

class AvatarTest : public ProgressionTesting::StoreTest {
protected:
    AvatarTest() { assets.AddRoot(ORVEL_TEST_DATA); }

    Engine::AssetPaths assets;
};

TEST_F(AvatarTest, FirstRunGivesTheStarterKitAndSavesItInTheStoredLayout) {
    AvatarManager avatar(&assets);
    avatar.Initialize();
    EXPECT_EQ(avatar.AvatarItems.size(), 8u);
    // The kit owns eight items but wears only seven of them, so the two counts differ on purpose.
    ASSERT_EQ(avatar.EquippedAvatarParts().size(), 7u);
    EXPECT_EQ(avatar.EquippedAvatarParts().back().second, (Item{EAvatarPart::Accessories, 68}));
    // Initialize writes the kit flag at once, while the item list stays out of the store until
    // SaveLocal runs.
    EXPECT_EQ(Stored("starter_kit"), "1");
    EXPECT_EQ(Stored("editor_avatar_staff_key"), "<absent>");
    avatar.SaveLocal();
    const std::string owned = Stored("editor_avatar_staff_key");
    // The first 48 characters cover the opening bracket and one whole item, which pins the
    // two-space indent, the field order and the part stored as a number. The 59 characters of the
    // worn document below do the same with its part name as the key.
    EXPECT_EQ(owned.substr(0, 48), "[\n  {\n    \"Part\": 6,\n    \"SpriteItemID\": 3\n  },\n");
    EXPECT_EQ(Stored("editor_avatar_wearing_key").substr(0, 59),
              "{\n  \"StarBgc\": {\n    \"Part\": 6,\n    \"SpriteItemID\": 3\n  },\n");

    // The flag is already "1" here, so equal contents can only come from the saved documents and
    // not from a second gift of the kit.
    AvatarManager second(&assets);
    second.Initialize();
    EXPECT_EQ(second.AvatarItems, avatar.AvatarItems);
    EXPECT_EQ(second.EquippedAvatarParts(), avatar.EquippedAvatarParts());
}

TEST_F(AvatarTest, LaterStartsNeverGiveTheKitAgain) {
    // The flag alone decides: with it set and no saved lists, the manager stays empty instead of
    // filling up again.
    store.SetString("starter_kit", "1");
    AvatarManager avatar(&assets);
    avatar.Initialize();
    EXPECT_TRUE(avatar.AvatarItems.empty());
    EXPECT_TRUE(avatar.EquippedAvatarParts().empty());
}

TEST_F(AvatarTest, HandWrittenDocumentsLoad) {
    store.SetString("starter_kit", "1");
    // A part may be written as its number or as its name, so 2 loads as Hair and "Eye" as Eye,
    // even within one list.
    store.SetString("editor_avatar_staff_key", R"([{"Part":2,"SpriteItemID":1},{"Part":"Eye","SpriteItemID":4}])");
    store.SetString("editor_avatar_wearing_key", R"({"Hair":{"Part":2,"SpriteItemID":1}})");
    AvatarManager avatar(&assets);
    avatar.Initialize();
    EXPECT_EQ(avatar.AvatarItems, (std::vector<Item>{{EAvatarPart::Hair, 1}, {EAvatarPart::Eye, 4}}));
    EXPECT_NE(avatar.GetAvatarItemWearingData(EAvatarPart::Hair, 1), nullptr);
    // The lookup needs both part and sprite to match: Hair is worn with sprite 1, so asking for
    // sprite 2 gives null.
    EXPECT_EQ(avatar.GetAvatarItemWearingData(EAvatarPart::Hair, 2), nullptr);

    const Item owned{EAvatarPart::Hair, 1};
    // Hair 1 is already owned and null carries no item, so neither call may change the count of
    // two.
    avatar.UpdateDataItems(&owned);
    avatar.UpdateDataItems(nullptr);
    EXPECT_EQ(avatar.AvatarItems.size(), 2u);
}

TEST_F(AvatarTest, WearingTellsTheViewsWithThePositionSecond) {
    store.SetString("starter_kit", "1");
    AvatarManager avatar(&assets);
    avatar.Initialize();
    // Both listeners write into one list, so the test sees the order between the two events and
    // not just that each was raised.
    std::vector<std::string> told;
    avatar.OnAvatarUpdate.AddListener(ZarnTools::Callback<EAvatarPart, std::string>::Lambda(
        this, [&](EAvatarPart, const std::string& sprite) { told.push_back("sprite " + sprite); }));
    avatar.OnAvatarPositionUpdate.AddListener(ZarnTools::Callback<EAvatarPart, const AvatarPartDefiniton*>::Lambda(
        this, [&](EAvatarPart, const AvatarPartDefiniton* d) {
            told.push_back("position " + std::to_string(d->ItemSpriteID));
        }));
    // Item 1 has a sprite but no position, item 2 has both, and item 9 is unknown. The unknown one
    // is still announced, with an empty sprite path and no position.
    const Item plain{EAvatarPart::Hair, 1};
    const Item placed{EAvatarPart::Hair, 2};
    const Item missing{EAvatarPart::Hair, 9};
    avatar.UpdateDataItemsWearing(EAvatarPart::Hair, &plain);
    avatar.UpdateDataItemsWearing(EAvatarPart::Hair, &placed);
    avatar.UpdateDataItemsWearing(EAvatarPart::Hair, &missing);
    EXPECT_EQ(told,
              (std::vector<std::string>{"sprite avatar/hair_1", "sprite avatar/hair_2", "position 2", "sprite "}));
    // The three calls name the same part, so each replaces the one before and only sprite 9 is
    // left.
    ASSERT_EQ(avatar.EquippedAvatarParts().size(), 1u);
    EXPECT_EQ(avatar.EquippedAvatarParts()[0].second.SpriteItemID, 9);

    // The colour starts with just an ID, and FindIDColor fills ColorItem by looking that ID up in
    // the diagrams.
    AvatarItemColor colour{true, 1};
    colour.FindIDColor(*avatar.EditorAvatarDiagramsData());
    EXPECT_EQ(colour.ColorItem, (Engine::Color{0, 1, 0, 1}));
    const auto again = EditorAvatarDiagrams::Deserialize(avatar.EditorAvatarDiagramsData()->ToJson());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ToJson(), avatar.EditorAvatarDiagramsData()->ToJson());
}

TEST_F(AvatarTest, DamagedDocumentsStartEmptyAndLeaveOtherKeys) {
    // Each text is unreadable under both keys: the list forms are the wrong shape for the worn
    // document, and the object form is the wrong shape for the owned list.
    const DamagedText damaged[] = {
        {"cut short", R"([{"Part":2,"Sprite)"},
        {"wrong type", R"([{"Part":2,"SpriteItemID":"1"}])"},
        {"part out of range", R"([{"Part":42,"SpriteItemID":1}])"},
        {"null entry", R"([null])"},
        {"unknown part name", R"({"Tail":{"Part":2,"SpriteItemID":1}})"},
        {"deep nesting", ProgressionTesting::DeeplyNested()},
    };
    for (const DamagedText& d : damaged) {
        SCOPED_TRACE(d.name);
        // Without the flag the kit would fill the manager, and the checks for emptiness below
        // would say nothing about the damage.
        store.SetString("starter_kit", "1");
        store.SetString("editor_avatar_staff_key", d.text);
        store.SetString("editor_avatar_wearing_key", d.text);
        store.SetString("hints_amount", "4");
        Log::Capture log;
        AvatarManager avatar(&assets);
        avatar.Initialize();
        EXPECT_TRUE(avatar.AvatarItems.empty());
        EXPECT_TRUE(avatar.EquippedAvatarParts().empty());
        // One error for each of the two documents; the capture is made anew in each round, so
        // counts don't add up.
        EXPECT_EQ(log.Count(Log::Level::Error), 2);
        EXPECT_EQ(SetAside("editor_avatar_staff_key"), d.text);
        EXPECT_EQ(SetAside("editor_avatar_wearing_key"), d.text);
        EXPECT_EQ(Stored("hints_amount"), "4");
    }
    store.DeleteKey("editor_avatar_wearing_key");
    // A number too large for int is not treated as damage: the item is kept and its sprite ID
    // stops at the largest int.
    store.SetString("editor_avatar_staff_key", R"([{"Part":2,"SpriteItemID":99999999999}])");
    AvatarManager avatar(&assets);
    avatar.LoadData();
    EXPECT_EQ(avatar.AvatarItems.at(0).SpriteItemID, std::numeric_limits<int>::max());
}

TEST_F(AvatarTest, ClearingForgetsTheKit) {
    AvatarManager avatar(&assets);
    avatar.Initialize();
    avatar.UnInitialize();
    EXPECT_TRUE(avatar.AvatarItems.empty());
    avatar.ClearAllSavedData();
    // The flag has to go along with the items, or the next start would find neither a kit to give
    // nor anything saved.
    EXPECT_FALSE(store.HasKey("starter_kit"));
    EXPECT_FALSE(store.HasKey("editor_avatar_staff_key"));
}

} // namespace
} // namespace Orvel
