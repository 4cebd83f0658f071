#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/screens/RewardsTestWorld.h"
#include "game/screens/ScreensWorld.h"
#include "platform/log/Log.h"
#include "progression/calendar/CalendarManager.h"
#include "screens/calendar/idle/UICalendarRewardPanel.h"
#include "screens/rewards/idle/UIRewardsPopup.h"
#include "screens/shop/ShopCategories.h"
#include "ui/controls/UILabel.h"
#include "ui/numbers/UINumberLabel.h"

namespace RewardsTests {
namespace {

using Orvel::PanelID;

/// The welcome-back popup with a gold gift, opened as a caller would.
class IdleRewardsPopup : public RewardsWorld {
protected:
    Orvel::UIRewardsPopup& Open(int gold) {
        auto* popup = manager->CreatePanel<Orvel::UIRewardsPopup>(PanelID::RewardsPopup);
        EXPECT_NE(popup, nullptr);
        EXPECT_EQ(loader->ErrorCount(), 0);
        Orvel::RewardPopupData data;
        data.TitleRaw = "Welcome back";
        data.SubTitleRaw = "A gift";
        data.DescriptionRaw = "For coming back";
        data.WatchAdDescriptionEnabled = true;
        data.RewardDefinition.Currency = Orvel::Currency(Orvel::ECurrencyType::Gold, Engine::BigInt(gold));
        popup->Show();
        popup->Initialize(data);
        return *popup;
    }
    Orvel::UIButton* Button(Orvel::UIRewardsPopup& popup, const char* path) {
        Engine::Object* object = popup.GetObject().Find(path);
        return object != nullptr ? object->GetComponent<Orvel::UIButton>() : nullptr;
    }
    std::string Amount(Orvel::UIRewardsPopup& popup) {
        return popup.GetObject()
            .Find("Frame/Window/Prize/AmountRow/Amount")
            ->GetComponent<Orvel::UINumberLabel>()
            ->Text()
            ->Text();
    }
    static constexpr const char* WATCH = "Frame/Window/Buttons/Watch";
    static constexpr const char* CLAIM = "Frame/Window/Buttons/Claim";
    static constexpr const char* CLOSE = "Frame/Window/CloseButton";
};

// The gift counts up from nothing and is the player's only when the popup closes, once, however often the close
// controls are pressed.
TEST_F(IdleRewardsPopup, CountsUpAndGrantsOnceOnClose) {
    SetGold(10);
    Orvel::UIRewardsPopup& popup = Open(120);
    Frames(10);
    EXPECT_NE(Amount(popup), "120 x") << "still counting";
    Frames(70);
    EXPECT_EQ(Amount(popup), "120 x");
    EXPECT_EQ(Gold(), 10) << "nothing is granted before the popup closes";
    EXPECT_FALSE(Button(popup, CLAIM)->GetObject().IsActiveSelf()) << "the claim waits for the doubling";

    Press(Button(popup, CLOSE));
    Press(Button(popup, CLOSE));
    Frames(40);
    EXPECT_EQ(Gold(), 130);
    EXPECT_EQ(StoredGold(), 130);
    EXPECT_EQ(manager->GetPanel(PanelID::RewardsPopup), nullptr);
}

// The video doubles the gift once: half a second after it the amount counts on to twice the gift and the claim
// button comes instead of the video, while the corner close can no longer be pressed; the claim grants the doubled
// gift alone.
TEST_F(IdleRewardsPopup, TheVideoDoublesTheGiftOnce) {
    SetGold(0);
    Orvel::UIRewardsPopup& popup = Open(75);
    Frames(400);
    Orvel::UIButton* watch = Button(popup, WATCH);
    ASSERT_TRUE(watch->IsInteractable()) << "offered at the latest once the five seconds of waiting are over";

    Press(watch);
    EXPECT_TRUE(popup.WasRewardDoubled());
    EXPECT_FALSE(Button(popup, CLOSE)->IsInteractable());
    EXPECT_FALSE(watch->IsInteractable());
    Press(watch);
    if (Card() != nullptr) {
        WatchAdvert(true);
    }
    Frames(90);
    EXPECT_EQ(Amount(popup), "150 x");
    EXPECT_EQ(popup.Reward().Currency->Amount(), Engine::BigInt(150)) << "doubled once, not twice";
    EXPECT_FALSE(watch->GetObject().IsActiveSelf());
    Orvel::UIButton* claim = Button(popup, CLAIM);
    ASSERT_TRUE(claim->GetObject().IsActiveSelf());
    ASSERT_TRUE(claim->IsInteractable());
    EXPECT_EQ(Gold(), 0);

    Press(claim);
    Frames(40);
    EXPECT_EQ(Gold(), 150);
    EXPECT_EQ(manager->GetPanel(PanelID::RewardsPopup), nullptr);
}

/// The shop's calendar category on its own, with the game's German texts and a calendar whose third day is today's.
class IdleCalendarReward : public ::testing::Test {
protected:
    IdleCalendarReward() {
        world.Stage().Localization().SetLanguageAssets(
            {{"Localization/Progression.tsv"}, {"Localization/Interface.tsv"}, {"Localization/Game.tsv"}});
        // The stage has read its English texts already; German is read from these files.
        world.Stage().Localization().ChangeLanguage("de_de");
        Engine::Object& object = world.Stage().Runtime().CreateObject("CalendarCategory");
        category = &object.AddComponent<Orvel::UIShopCalendarCategory>();
        day.Day = 3;
        day.Locked = false;
        day.CurrentDay = true;
        reward = world.App().GetCalendarManager().GetRewardForDay(day).value_or(Engine::BigInt(0)).ToInt32Saturated();
    }
    Orvel::UIPanel* Panel() { return world.Stage().Manager().GetPanel(PanelID::CalendarReward); }
    Engine::Object* Find(const char* path) { return Panel() != nullptr ? Panel()->GetObject().Find(path) : nullptr; }
    bool Shown(const char* path) {
        Engine::Object* object = Find(path);
        return object != nullptr && object->IsActiveInHierarchy();
    }
    void Press(const char* path) { Find(path)->GetComponent<Orvel::UIButton>()->Click(); }
    std::string Text(const char* path) { return Find(path)->GetComponent<Orvel::UILabel>()->Text(); }
    long long Gold() {
        return world.App().GetInventory().GetCurrencyAmount(Orvel::ECurrencyType::Gold).ToInt32Saturated();
    }
    void Frames(int count) { world.Stage().Frames(count); }

    static constexpr const char* UNVEIL = "Frame/Window/Buttons/Unveil";
    static constexpr const char* CONTINUE = "Frame/Window/Buttons/Continue";
    static constexpr const char* DESCRIPTION = "Frame/Window/Description/Text";
    ScreensTests::ScreensWorld world;
    Orvel::UIShopCalendarCategory* category = nullptr;
    Orvel::CalendarDayData day;
    int reward = 0;
};

// Without a day the shop says so and opens nothing.
TEST_F(IdleCalendarReward, NoDayOpensNothing) {
    Log::Capture log;
    category->ShowDailyRewardPanel(nullptr);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_NE(log.Text().find("CalendarDayData is null!"), std::string::npos);
}

// The day's gift comes veiled under its day's title; unveiling it grants it once and tells what it was; going on
// closes the panel, which the shop then forgets.
TEST_F(IdleCalendarReward, TheGiftIsGrantedOnceWhenUnveiled) {
    ASSERT_GT(reward, 0);
    const long long before = Gold();
    category->ShowDailyRewardPanel(&day);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(category->DailyRewardPanel(), Panel());
    EXPECT_EQ(Text("Frame/Window/Ribbon/Title"), "Tag 3");
    EXPECT_FALSE(Shown(UNVEIL)) << "the unveil button waits for the gift to fade in";
    EXPECT_FALSE(Shown(CONTINUE));
    EXPECT_FALSE(Shown(DESCRIPTION));
    Frames(40);
    ASSERT_TRUE(Shown(UNVEIL));
    EXPECT_TRUE(Shown("Frame/Window/Gift/RewardItem/Veil"));
    EXPECT_FALSE(Shown("Frame/Window/Gift/RewardItem/Prize"));

    Press(UNVEIL);
    EXPECT_FALSE(Shown(UNVEIL));
    EXPECT_EQ(Gold(), before) << "granted once the gift shows";
    Frames(90);
    EXPECT_TRUE(Shown("Frame/Window/Gift/RewardItem/Prize"));
    EXPECT_EQ(Gold(), before + reward);
    ASSERT_TRUE(Shown(CONTINUE));
    EXPECT_EQ(Text(DESCRIPTION), "Dein Geschenk: " + std::to_string(reward) + " Gold. Bis morgen!");

    Press(CONTINUE);
    Frames(40);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(category->DailyRewardPanel(), nullptr);
    EXPECT_EQ(Gold(), before + reward);
}

} // namespace
} // namespace RewardsTests
