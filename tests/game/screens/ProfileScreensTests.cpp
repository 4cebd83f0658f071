#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/screens/ScreensWorld.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/AchievementUtils.h"
#include "progression/achievements/StatisticSource.h"
#include "progression/avatar/AvatarManager.h"
#include "progression/inventory/Inventory.h"
#include "screens/avatar/UIAvatarEditor.h"
#include "screens/avatar/UIAvatarLook.h"
#include "screens/profile/PlainName.h"
#include "screens/profile/UIAchievementsTab.h"
#include "screens/profile/UIPlayerProfilePanel.h"
#include "screens/profile/UIStatisticsTab.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace ScreensTests {
namespace {

using Orvel::EAchivement;
using Orvel::ECurrencyType;
using Orvel::PanelID;
using Orvel::TieredStatistics;
using Orvel::UIAchievementsItem;
using Orvel::UIPlayerProfilePanel;

/// The profile popup over a player whose lifetime levels stand at `levels`.
class ProfilePopup : public ::testing::Test {
protected:
    void Open(int levels) {
        world.App().GetPlayerProfile().PlayerStatistics.AddToStatistic(TieredStatistics::LevelCompleted, levels);
        panel = &world.Open<UIPlayerProfilePanel>(PanelID::PlayerProfile);
    }
    /// The first row: lifetime levels against their achievement.
    UIAchievementsItem& LevelsRow() {
        const auto& items = panel->AchievementsTab()->Items();
        EXPECT_EQ(items.size(), 4u);
        return *items.front().Get();
    }
    std::string Vellorite() {
        return world.App().GetInventory().GetCurrencyAmount(ECurrencyType::Vellorite).ToString();
    }

    ScreensWorld world;
    UIPlayerProfilePanel* panel = nullptr;
};

// With goals 0 and 50, exactly 50 levels fills the bar but cannot be claimed yet; 51 can.
TEST(ProfilePopupClaim, OpensOnlyPastTheGoal) {
    for (const auto& [levels, claimable] : std::vector<std::pair<int, bool>>{{0, false}, {50, false}, {51, true}}) {
        SCOPED_TRACE(levels);
        ScreensWorld fresh;
        fresh.App().GetPlayerProfile().PlayerStatistics.AddToStatistic(TieredStatistics::LevelCompleted, levels);
        auto& popup = fresh.Open<UIPlayerProfilePanel>(PanelID::PlayerProfile);
        UIAchievementsItem& row = *popup.AchievementsTab()->Items().front().Get();
        EXPECT_EQ(row.CurrentTier(), 0);
        EXPECT_EQ(row.CheckClaimCondition(), claimable);
        EXPECT_EQ(row.ClaimButton()->IsInteractable(), claimable);
        EXPECT_EQ(row.ClaimButton()->State(),
                  claimable ? Orvel::EUIButtonState::Idle : Orvel::EUIButtonState::Disabled);
    }
}

// A claim pays the tier's Vellorite once, however often the button is pressed before the rows check again; the row
// moves to the claimed tier and offers the next amount, and the total bonus follows.
TEST_F(ProfilePopup, ATierPaysOnceHoweverOftenItIsPressed) {
    Open(51);
    UIAchievementsItem& row = LevelsRow();
    const std::string before = Vellorite();
    row.ClaimButton()->OnClick.Invoke();
    row.ClaimButton()->OnClick.Invoke();
    row.ClaimButton()->OnClick.Invoke();
    EXPECT_EQ(Vellorite(), (Engine::BigInt(before) + 1).ToString());
    EXPECT_EQ(row.CurrentTier(), 1);
    EXPECT_EQ(row.VelloriteToClaim(), 2);
    EXPECT_FALSE(row.ClaimButton()->IsInteractable()) << "51 levels is short of the next goal, 100";
    EXPECT_EQ(
        Orvel::AchievementUtils::GetAchievementTier(world.App().GetAchievementManager(), EAchivement::LevelCompleted),
        1);
    world.Stage().Seconds(0.2f);
    EXPECT_NE(At<Orvel::UILabel>(*panel, "Frame/Window/Achievements/Summary/Total/Amount").Text().find("+<color"),
              std::string::npos);
    EXPECT_NE(At<Orvel::UILabel>(*panel, "Frame/Window/Achievements/Summary/Total/Amount").Text().find(">1 <"),
              std::string::npos)
        << "the first claim gave a bonus of 1";
}

// A row opens on the tier the store holds as claimed; a tier claimed elsewhere while the popup is open is not paid
// again by the row.
TEST_F(ProfilePopup, RowsFollowTheClaimedTier) {
    world.App().GetAchievementManager().SetAchievementComplete(EAchivement::LevelCompleted, 1);
    Open(101);
    UIAchievementsItem& row = LevelsRow();
    EXPECT_EQ(row.CurrentTier(), 1);
    EXPECT_TRUE(row.CheckClaimCondition()) << "101 levels passes the second goal, 100";
    world.App().GetAchievementManager().SetAchievementComplete(EAchivement::LevelCompleted, 2);
    const std::string before = Vellorite();
    row.ClaimButton()->OnClick.Invoke();
    EXPECT_EQ(Vellorite(), before);
    EXPECT_EQ(row.CurrentTier(), 2);
}

// The statistics tab lists the four statistics with their current values and keeps them up to date while shown.
TEST_F(ProfilePopup, StatisticsShowTheCurrentValues) {
    Open(0);
    world.App().GetPlayerProfile().PlayerStatistics.AddToStatistic(TieredStatistics::GoldEarned, 1234);
    At<Orvel::UIButton>(*panel, "Frame/Window/Tabs/Statistics").OnClick.Invoke();
    world.Stage().Seconds(0.3f);
    EXPECT_FALSE(panel->AchievementsTab()->GetObject().IsActiveSelf());
    Engine::Object* rows = panel->GetObject().Find("Frame/Window/Statistics/Rows");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->ChildCount(), 4u);
    EXPECT_EQ(rows->Child(0).Find("Value")->GetComponent<Orvel::UILabel>()->Text(), "1234");
    world.App().GetPlayerProfile().PlayerStatistics.AddToStatistic(TieredStatistics::GoldEarned, 1);
    world.Stage().Seconds(0.3f);
    EXPECT_EQ(rows->Child(0).Find("Value")->GetComponent<Orvel::UILabel>()->Text(), "1235");
}

// A player's name shows as written: markup and braces are text, and a name too long for its box ends in an
// ellipsis inside it.
TEST(PlainName, ShowsNamesAsWrittenAndShortensLongOnes) {
    ScreensWorld world;
    auto& panel = world.Open<UIPlayerProfilePanel>(PanelID::PlayerProfile);
    Orvel::UILabel& label = At<Orvel::UILabel>(panel, "Frame/Window/Ribbon/Title");
    Orvel::PlainName::Show(label, "<b>{0}</b>");
    EXPECT_EQ(label.Text(), "<b>{0}</b>");
    EXPECT_FALSE(label.TextMesh()->RichTextEnabled());
    world.Stage().Localization().ChangeLanguage("de_de");
    EXPECT_EQ(label.Text(), "<b>{0}</b>") << "a language change keeps the name";

    const std::string longName(80, 'W');
    Orvel::PlainName::Show(label, longName);
    EXPECT_TRUE(label.TextMesh()->Fits());
    EXPECT_LT(label.Text().size(), longName.size());
    EXPECT_TRUE(label.Text().ends_with(Orvel::PlainName::ELLIPSIS));
    EXPECT_EQ(Orvel::PlainName::DropLastCodePoint("Мир"), "Ми");
}

// The profile page's portrait follows what the player wears, and its name follows a name saved in the editor that
// its button opened, before the editor closes.
TEST(ProfilePage, ThePortraitAndTheNameFollowTheEditor) {
    ScreensWorld world;
    Engine::Object* page = world.Stage().Instantiate("Prefabs/Hub/ProfilePage", nullptr);
    ASSERT_NE(page, nullptr);
    world.Stage().Frames(2);
    Engine::Object* portrait = page->Find("Box/Profile/Player/Avatar/Portrait");
    ASSERT_NE(portrait, nullptr);
    auto* look = portrait->GetComponent<Orvel::UIAvatarLook>();
    ASSERT_NE(look, nullptr);

    Orvel::AvatarManager& avatar = world.App().GetAvatarManager();
    const auto& sprites = avatar.EditorAvatarDiagramsData()->ItemsSpriteList;
    const auto hairOf = [&]() -> std::string {
        for (const auto& [part, item] : avatar.EquippedAvatarParts()) {
            if (part == Orvel::EAvatarPart::Hair) {
                return sprites.GetSprite(item.SpriteItemID).value_or("");
            }
        }
        return "";
    };
    ASSERT_FALSE(hairOf().empty());
    EXPECT_EQ(look->PartImage(Orvel::EAvatarPart::Hair)->SpriteNameValue(), hairOf());
    const std::string before = hairOf();
    for (const Orvel::AvatarItemFilter& filter : avatar.EditorAvatarDiagramsData()->AvatarItemFilter) {
        if (filter.PartType == Orvel::EAvatarPart::Hair) {
            Orvel::AvatarManager::AvatarItemsData other;
            other.SetAvatarItem(Orvel::EAvatarPart::Hair,
                                filter.Items.ItemStaff.back().ItemsProperties.back().ItemSpriteID);
            avatar.UpdateDataItemsWearing(Orvel::EAvatarPart::Hair, &other);
        }
    }
    ASSERT_NE(hairOf(), before);
    EXPECT_EQ(look->PartImage(Orvel::EAvatarPart::Hair)->SpriteNameValue(), hairOf());

    Orvel::UILabel& name = *page->Find("Box/Profile/Player/Name")->GetComponent<Orvel::UILabel>();
    page->Find("Box/Profile/Player/Customize")->GetComponent<Orvel::UIButton>()->Click();
    world.Stage().Seconds(0.5f);
    auto* editor = dynamic_cast<Orvel::UIAvatarEditor*>(world.Stage().Manager().GetPanel(PanelID::AvatarEditor));
    ASSERT_NE(editor, nullptr);
    editor->SaveUsername("Мирон");
    EXPECT_TRUE(world.IsOpen(PanelID::AvatarEditor));
    EXPECT_EQ(name.Text(), "Мирон");
}

} // namespace
} // namespace ScreensTests
