/*
 * Checks the saved state behind rewarded videos and the shop catalogue that offers them. The
 * ladder index and the watch counts are stored as plain text, so each test writes good or damaged
 * text and reads it back through the game's own functions. Items build their key from their Id,
 * which is why the last test insists on distinct ids in the shipped catalogue. Parsing drops
 * single unreadable items with an error but refuses a document of the wrong shape.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/data/AssetPaths.h"
#include "game/progression/ProgressionTesting.h"
#include "platform/log/Log.h"
#include "progression/adverts/AdvertisingLadder.h"
#include "progression/rvshop/RvShopData.h"

namespace Orvel {
namespace {

class AdvertGoodsTest : public ProgressionTesting::StoreTest {};

TEST_F(AdvertGoodsTest, LadderIndexReadsAbsentAndDamagedTextsAsNoRow) {
    EXPECT_EQ(AdvertisingPanelProperties::LoadIndexData(), AdvertisingPanelProperties::NO_INDEX);
    // The entire text has to be a number: "3x" counts as damaged instead of reading as 3.
    for (const auto& [text, index] :
         std::initializer_list<std::pair<const char*, int>>{{"2", 2}, {"4", 4}, {"", -1}, {"two", -1}, {"3x", -1}}) {
        ZarnTools::SaveManager::Get().SaveString("index_data_items", text);
        EXPECT_EQ(AdvertisingPanelProperties::LoadIndexData(), index) << text;
    }
    AdvertisingPanelProperties::SetIndexData(3);
    EXPECT_EQ(Stored("index_data_items"), "3");
}

// A watch count survives in the store; absent and damaged counts read as none, and clearing writes the empty text.
TEST_F(AdvertGoodsTest, WatchCountsAreKeptPerItem) {
    RvShopData item;
    item.Id = 7;
    item.RvsToWatch = 2;
    // Id must be set first, because it decides which key is read.
    item.UpdateData();
    EXPECT_EQ(item.RvsWatched(), 0);
    // Adds to the count and saves it at once; no separate save call follows.
    item.PerformRvWatched(1);
    EXPECT_EQ(Stored("rv_watched_7"), "1");
    EXPECT_FALSE(item.Done());
    item.PerformRvWatched(1);
    EXPECT_TRUE(item.Done());

    // A new object with the same Id finds the finished count in the store, as it would after a
    // restart.
    RvShopData again;
    again.Id = 7;
    again.RvsToWatch = 2;
    again.UpdateData();
    EXPECT_TRUE(again.Done());
    ZarnTools::SaveManager::Get().SaveString("rv_watched_7", "lots");
    again.UpdateData();
    EXPECT_EQ(again.RvsWatched(), 0);
    // Clears the count in memory along with the stored text, so Done turns false without another
    // UpdateData.
    item.ClearData();
    EXPECT_EQ(Stored("rv_watched_7"), "");
    EXPECT_FALSE(item.Done());
}

TEST_F(AdvertGoodsTest, CatalogueSkipsItemsItCannotRead) {
    Log::Capture log;
    // Three items are unreadable: one has no Id, one has the unknown type "Gems", and one inside
    // the mystery box has a text as its Id. The box itself survives with its remaining content, so
    // an inner fault does not spread outward.
    const auto catalogue = RvShopCatalogue::Parse(
        R"({"GoldItems":[{"Id":1,"Type":"Gold","Amount":"50","RowId":0},{"Type":"Gold"},{"Id":3,"Type":"Gems"}],
            "LeftSectionItems":[{"Id":9,"Type":"Mystery","RowId":0,
                                 "MysteryItems":[{"Id":10,"Type":"Skip","Amount":"2"},{"Id":"x","Type":"Gold"}]}]})",
        "shop");
    ASSERT_TRUE(catalogue);
    ASSERT_EQ(catalogue->GoldItems.size(), 1u);
    EXPECT_EQ(catalogue->GoldItems[0]->Amount, "50");
    ASSERT_EQ(catalogue->LeftSectionItems.size(), 1u);
    ASSERT_EQ(catalogue->LeftSectionItems[0]->MysteryItems.size(), 1u);
    EXPECT_EQ(catalogue->LeftSectionItems[0]->MysteryItems[0]->Type, ERvItemType::Skip);
    EXPECT_EQ(log.Count(Log::Level::Error), 3);
    // A list at the top level gives no catalogue at all, rather than an empty one.
    EXPECT_FALSE(RvShopCatalogue::Parse("[1, 2]", "shop"));
}

// The shipped shop: at least twelve rows in order, one video each, every kind that pays, readable amounts, and
// ids that never share a saved key.
TEST_F(AdvertGoodsTest, ShippedCatalogueHoldsEveryPayingKind) {
    Engine::AssetPaths shipped;
    shipped.AddRoot(std::filesystem::path(ORVEL_TEST_DATA) / ".." / ".." / "assets");
    Log::Capture log;
    const auto catalogue = RvShopCatalogue::Load(shipped, RvShopCatalogue::PATH);
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.Text();
    ASSERT_GE(catalogue->GoldItems.size(), 12u);
    // Shared by gold rows, left items and mystery contents, since they all draw on the same range
    // of saved keys.
    std::set<int> ids;
    std::set<ERvItemType> rowKinds;
    std::set<ERvItemType> contentKinds;
    const auto check = [&](const RvShopData& item) {
        // insert reports false for an id that is already present, so the message names the
        // repeated one.
        EXPECT_TRUE(ids.insert(item.Id).second) << "id " << item.Id;
        EXPECT_TRUE(RvUtils::ParseAmount(item.Amount)) << item.Id;
        EXPECT_FALSE(item.ItemSprite.value.empty()) << item.Id;
    };
    for (std::size_t row = 0; row < catalogue->GoldItems.size(); ++row) {
        const RvShopData& gold = *catalogue->GoldItems[row];
        EXPECT_EQ(gold.Type, ERvItemType::Gold);
        // The row number must equal the position in the list, counted from 0.
        EXPECT_EQ(gold.RowId, static_cast<int>(row));
        EXPECT_EQ(gold.RvsToWatch, 1);
        check(gold);
        rowKinds.insert(gold.Type);
    }
    for (const auto& left : catalogue->LeftSectionItems) {
        check(*left);
        EXPECT_EQ(left->RvsToWatch, 1);
        // Compares addresses: if two left items had the same row, the lookup could return only one
        // of them, and the check would fail for the other.
        EXPECT_EQ(RvUtils::GetDataByRowId(left->RowId, catalogue->LeftSectionItems), left.get()) << "one per row";
        rowKinds.insert(left->Type);
        for (const auto& content : left->MysteryItems) {
            check(*content);
            contentKinds.insert(content->Type);
        }
    }
    // Both sets must match exactly, so a new kind in the catalogue fails here until it is listed.
    // Skip is expected only inside mystery boxes, NoAds only as a row of its own.
    EXPECT_EQ(rowKinds, (std::set{ERvItemType::Gold, ERvItemType::NoAds, ERvItemType::Hint, ERvItemType::Mystery}));
    EXPECT_EQ(contentKinds, (std::set{ERvItemType::Gold, ERvItemType::Hint, ERvItemType::Skip}));
}

} // namespace
} // namespace Orvel
