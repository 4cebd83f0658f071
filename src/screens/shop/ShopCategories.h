#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/values/TimeSpan.h"
#include "progression/calendar/CalendarManager.h"
#include "screens/shop/UIShopCategory.h"

namespace Orvel {

class UICalendar;
class UICalendarRewardPanel;

/// The countdown text of the shop's timers, "{0}H {1}M {2}S" with the hours, minutes and seconds parts.
std::string ShopCountdownText(Engine::TimeSpan left);

/// The free daily gold of the shop, taken once a day.
class UIShopDailyCategory : public UIShopCategory {
public:
    static constexpr std::string_view TITLE_KEY = "shop_daily_category_title";
    static constexpr std::string_view PRODUCT_KEY = "daily_gold";
    /// The gold when the remote configuration gives none.
    static constexpr int DEFAULT_DAILY_GOLD = 100;

    EShopCategory GetCategory() const override { return EShopCategory::Daily; }
    void Initialize() override;
    void HandleItemPressed(UIShopCategoryItem& item) override;

    const ShopCategoryDefinition& Definition() const { return m_Definition; }

private:
    ShopCategoryDefinition m_Definition;
    bool m_Built = false;
};

/// The daily gold's item: it shows "Collect" while the gold waits and the time left while it does not.
class UIShopDailyCategoryItem : public UIShopCategoryItem {
public:
    static constexpr std::string_view COLLECT_KEY = "shop_daily_collect_button";

    void Initialize(const ShopCategoryItemData& data) override;

protected:
    void OnUpdate() override;

private:
    void TimerStep();
};

/// The calendar's place on the shop page: the time to the next calendar gift, and the calendar behind a press.
class UIShopCalendarCategory : public UIShopCategory {
public:
    static constexpr std::string_view TITLE_KEY = "shop_calendar_category_title";

    /// Reports no category, so no category button scrolls to it.
    EShopCategory GetCategory() const override { return EShopCategory::None; }
    void Initialize() override;
    void HandleItemPressed(UIShopCategoryItem& item) override;
    /// A day handed over by the calendar opened from here: it is recorded as opened, its gold granted, and the
    /// calendar closes.
    void HandleCalendarDayItem(const CalendarDayData& day);
    /// Opens a day's gift on its own panel, kept here until it closes; nothing calls it.
    void ShowDailyRewardPanel(const CalendarDayData* day);
    UICalendarRewardPanel* DailyRewardPanel() const { return m_CalendarDailyRewardPanel.Get(); }

protected:
    void OnDestroy() override;

private:
    void ListenToCalendar(UICalendar& calendar);
    void StopListeningToCalendar();
    void HandleDailyRewardPanelClosed(PanelID id);

    ShopCategoryDefinition m_Definition;
    Engine::Handle<UICalendar> m_Calendar;
    Engine::Handle<UICalendarRewardPanel> m_CalendarDailyRewardPanel;
    bool m_Built = false;
};

/// The calendar's item: the time to the next gift, then "Open" once one waits.
class UIShopCalendarCategoryItem : public UIShopCategoryItem {
public:
    static constexpr std::string_view OPEN_KEY = "shop_calendar_button";

    void DescribeFields(Engine::Fields& fields) override;
    void SetupView() override {}
    /// Writes the item's title text into the gain label; nothing calls it.
    void Setup();

protected:
    void OnUpdate() override;

private:
    Engine::Handle<Engine::Image> m_RewardIcon;
    bool m_ButtonTextSet = false;
};

} // namespace Orvel
