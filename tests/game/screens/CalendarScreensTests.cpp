#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/screens/ScreensWorld.h"
#include "platform/clock/VirtualClock.h"
#include "progression/inventory/Inventory.h"
#include "progression/quests/TaskEventBinders.h"
#include "screens/calendar/UICalendar.h"
#include "screens/calendar/UICalendarDayItem.h"
#include "screens/calendar/UICalendarUnlockedPopup.h"
#include "screens/rewards/UIRewardPanel.h"
#include "screens/shop/ShopCategories.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace ScreensTests {
namespace {

using Orvel::PanelID;
using Orvel::UICalendar;
using Orvel::UICalendarDayItem;

/// The calendar over a store that holds a calendar record, on a clock the test sets.
class CalendarScreens : public ::testing::Test {
protected:
    CalendarScreens() { world.Stage().Runtime().SetClock(&clock); }

    /// Loads the calendar as a start at `now` would, with `daysOpened` days taken at `lastOpened`.
    void StartAt(const Engine::DateTime& now, int daysOpened, const Engine::DateTime& lastOpened) {
        clock.Set(now.UnixMicroseconds());
        Orvel::Network::CalendarDataDefinition record{lastOpened, daysOpened};
        world.Stage().Store().SetString("calendar_data", record.ToJson());
        world.App().GetCalendarManager().LoadLocal();
    }

    UICalendar& Open() {
        auto* panel = world.Stage().Manager().CreatePanel<UICalendar>(PanelID::Calendar);
        EXPECT_NE(panel, nullptr);
        panel->Initialize();
        panel->Show();
        world.Stage().Seconds(1);
        return *panel;
    }

    std::vector<UICalendarDayItem*> Cells(UICalendar& calendar) {
        std::vector<UICalendarDayItem*> cells;
        calendar.GetObject().GetComponentsInChildren(cells, false);
        return cells;
    }

    static bool Shown(UICalendar& calendar, const char* path) {
        const Engine::Object* object = calendar.GetObject().Find(path);
        return object != nullptr && object->IsActiveInHierarchy();
    }

    static Orvel::UIButton& Button(UICalendar& calendar, const char* path) {
        return At<Orvel::UIButton>(calendar, path);
    }

    ScreensWorld world;
    Platform::VirtualClock clock;
};

const Engine::DateTime NOON = Engine::DateTime::FromParts(2026, 3, 10, 12, 0);

// Each cell shows how its day stands: opened days their tick, days to come their lock, today's cell alone takes
// taps; every fifth day is amber while it is today, plum otherwise, and today is always on the bright paper.
TEST_F(CalendarScreens, CellsShowHowEachDayStands) {
    struct Case {
        int daysOpened;
        int day;
        const char* background;
        bool tick;
        bool lock;
        bool pressable;
    };
    for (const Case c :
         {Case{4, 4, "calendar/day_open", true, false, false}, Case{4, 5, "calendar/day_open", false, false, true},
          Case{4, 6, "calendar/day_inactive", false, true, false},
          Case{4, 10, "calendar/day_special_inactive", false, true, false},
          Case{5, 5, "calendar/day_special_inactive", true, false, false},
          Case{5, 6, "calendar/day_open", false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.daysOpened) + " opened, day " + std::to_string(c.day));
        StartAt(NOON, c.daysOpened, NOON.AddDays(-1));
        UICalendar& calendar = Open();
        const std::vector<UICalendarDayItem*> cells = Cells(calendar);
        ASSERT_EQ(cells.size(), 15u);
        UICalendarDayItem& cell = *cells[static_cast<std::size_t>(c.day - 1)];
        EXPECT_EQ(cell.GetCalendarDayData().Day, c.day);
        EXPECT_EQ(At<Engine::Image>(cell, "Background").SpriteNameValue(), c.background);
        EXPECT_EQ(cell.GetObject().Find("Tick")->IsActiveInHierarchy(), c.tick);
        EXPECT_EQ(cell.GetObject().Find("Lock")->IsActiveInHierarchy(), c.lock);
        EXPECT_EQ(cell.GetObject().GetComponent<Orvel::UIButton>()->IsInteractable(), c.pressable);
        if (c.pressable) {
            EXPECT_EQ(calendar.GetAciveDay(), &cell);
        }
        calendar.Close();
        world.Stage().Frames(1);
    }
}

// While the next gift waits, the claim buttons hide and the time shows: minutes and seconds under an hour, the
// localized words and hours, minutes and seconds beyond.
TEST_F(CalendarScreens, CountdownReadsTheTimeToMidnight) {
    struct Case {
        Engine::DateTime now;
        std::string text;
    };
    const std::string prefix = world.Stage().Localization().GetLocalizedText("time_remaining_desc");
    for (const Case& c : {Case{Engine::DateTime::FromParts(2026, 3, 10, 23, 19, 55), "40:05"},
                          Case{Engine::DateTime::FromParts(2026, 3, 10, 21, 56, 56), prefix + " 02:03:04"}}) {
        SCOPED_TRACE(c.text);
        StartAt(c.now, 1, NOON);
        UICalendar& calendar = Open();
        EXPECT_FALSE(Shown(calendar, "Frame/Window/Actions/Claim"));
        EXPECT_FALSE(Shown(calendar, "Frame/Window/Actions/Gift"));
        ASSERT_TRUE(Shown(calendar, "Frame/Window/Actions/Time"));
        EXPECT_EQ(At<Orvel::UILabel>(calendar, "Frame/Window/Actions/Time").Text(), c.text);
        calendar.Close();
        world.Stage().Frames(1);
    }
}

// Today's gift by the claim button: one collected gift for the quests, the day opened, the gold reward panel with
// the day's amount, and the calendar gone three seconds later while the reward panel stays.
TEST_F(CalendarScreens, ClaimOpensTheRewardAndClosesTheCalendarLater) {
    StartAt(NOON, 0, NOON.AddDays(-1));
    UICalendar& calendar = Open();
    ASSERT_TRUE(Shown(calendar, "Frame/Window/Actions/Claim"));
    EXPECT_EQ(At<Orvel::UILabel>(calendar, "Frame/Window/Actions/Gift/Caption").Text(), "100");
    int collected = 0;
    int heard = 0;
    calendar.OnDailyRewardCollected.AddListener(ZarnTools::Callback<>::Lambda(&collected, [&] { ++collected; }));
    Orvel::QuestEventSources::Get().OnDailyRewardCollected.AddListener(
        ZarnTools::Callback<>::Lambda(&heard, [&] { ++heard; }));

    Button(calendar, "Frame/Window/Actions/Claim").OnClick.Invoke();
    Button(calendar, "Frame/Window/Actions/Gift").OnClick.Invoke();
    Cells(calendar)[0]->GetObject().GetComponent<Orvel::UIButton>()->OnClick.Invoke();
    world.Stage().Frames(1);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(heard, 1);
    Orvel::QuestEventSources::Get().OnDailyRewardCollected.RemoveAllListeners();
    EXPECT_TRUE(world.App().GetCalendarManager().CalendarDays()[0].Opened);
    EXPECT_EQ(world.App().GetCalendarManager().CalendarData().DaysOpened, 1);
    EXPECT_FALSE(Shown(calendar, "Frame/Window/Actions/Claim"));
    ASSERT_TRUE(world.IsOpen(PanelID::GoldRewardPanel));
    EXPECT_EQ(world.Stage()
                  .Manager()
                  .GetPanel(PanelID::GoldRewardPanel)
                  ->GetObject()
                  .GetComponent<Orvel::UIRewardPanel>()
                  ->CurrencyToEarn(),
              "100");

    world.Stage().Seconds(2.5f);
    EXPECT_TRUE(world.IsOpen(PanelID::Calendar));
    world.Stage().Seconds(1);
    EXPECT_FALSE(world.IsOpen(PanelID::Calendar));
    EXPECT_TRUE(world.IsOpen(PanelID::GoldRewardPanel));
}

// The shop's calendar category opens the calendar and takes a day the calendar hands over: the day is opened, its
// gold paid and the calendar closed; the same day handed over again pays nothing more.
TEST_F(CalendarScreens, ShopCategoryPaysAHandedOverDayOnce) {
    constexpr int ThirdDayGold = 120;
    StartAt(NOON, 2, NOON.AddDays(-1));
    Engine::Object& shop = world.Stage().Runtime().CreateObject("Shop");
    auto& category = shop.AddComponent<Orvel::UIShopCalendarCategory>();
    auto& item = shop.AddComponent<Orvel::UIShopCalendarCategoryItem>();
    Orvel::Inventory& inventory = world.App().GetInventory();
    const Engine::BigInt gold = inventory.GetCurrencyAmount(Orvel::ECurrencyType::Gold);
    const Orvel::CalendarDayData today = world.App().GetCalendarManager().CalendarDays()[2];
    ASSERT_TRUE(today.CurrentDay);

    for (int handedOver = 0; handedOver < 2; ++handedOver) {
        SCOPED_TRACE(handedOver);
        category.HandleItemPressed(item);
        world.Stage().Seconds(1);
        auto* calendar = dynamic_cast<UICalendar*>(world.Stage().Manager().GetPanel(PanelID::Calendar));
        ASSERT_NE(calendar, nullptr);
        calendar->OnCalendarDayItem.Invoke(today);
        world.Stage().Seconds(1);
        EXPECT_FALSE(world.IsOpen(PanelID::Calendar));
        EXPECT_EQ(inventory.GetCurrencyAmount(Orvel::ECurrencyType::Gold), gold + Engine::BigInt(ThirdDayGold));
        EXPECT_EQ(world.App().GetCalendarManager().CalendarData().DaysOpened, 3);
    }
}

// An evening after a claim the next day is today, but neither its cell nor the claim buttons pay before midnight;
// when the countdown runs out with the calendar open, the claim buttons come back and pay it.
TEST_F(CalendarScreens, TodaysCellWaitsForTheCountdown) {
    StartAt(Engine::DateTime::FromParts(2026, 3, 10, 23, 59, 57), 1, NOON);
    UICalendar& calendar = Open();
    UICalendarDayItem* today = calendar.GetAciveDay();
    ASSERT_NE(today, nullptr);
    EXPECT_EQ(today->GetCalendarDayData().Day, 2);
    today->GetObject().GetComponent<Orvel::UIButton>()->OnClick.Invoke();
    world.Stage().Frames(1);
    EXPECT_FALSE(world.IsOpen(PanelID::GoldRewardPanel));
    EXPECT_EQ(world.App().GetCalendarManager().CalendarData().DaysOpened, 1);

    clock.Jump(5'000'000);
    world.Stage().Seconds(1.5f);
    ASSERT_TRUE(Shown(calendar, "Frame/Window/Actions/Claim"));
    Button(calendar, "Frame/Window/Actions/Claim").OnClick.Invoke();
    world.Stage().Frames(1);
    EXPECT_TRUE(world.IsOpen(PanelID::GoldRewardPanel));
    EXPECT_EQ(world.App().GetCalendarManager().CalendarData().DaysOpened, 2);
}

// The calendar and its popup build cleanly; the popup shows the keys the tutorial gives it and goes on confirm.
TEST_F(CalendarScreens, UnlockedPopupShowsItsKeysAndClosesOnConfirm) {
    auto& popup = world.Open<Orvel::UICalendarUnlockedPopup>(PanelID::CalendarUnlockedPopup);
    popup.SetLocalizationKeys("calendar_unlocked_title", "calendar_unlocked_desc");
    EXPECT_EQ(At<Orvel::UILabel>(popup, "Frame/Window/Ribbon/Title").GetLocalizationKey(), "calendar_unlocked_title");
    EXPECT_EQ(At<Orvel::UILabel>(popup, "Frame/Window/Description").GetLocalizationKey(), "calendar_unlocked_desc");
    At<Orvel::UIButton>(popup, "Frame/Window/Confirm").OnClick.Invoke();
    world.Stage().Seconds(1);
    EXPECT_FALSE(world.IsOpen(PanelID::CalendarUnlockedPopup));
}

} // namespace
} // namespace ScreensTests
