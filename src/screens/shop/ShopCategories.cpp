/*
 * Runs two timed parts of the shop page: the daily gold and the calendar. Each category builds its
 * definition and spawns its item once; the items then refresh their own button text on update,
 * from the timed product or from the calendar manager. A press on the daily item collects the
 * product and pays into the inventory. A press on the calendar item opens the calendar panel, and
 * the category listens there for a chosen day, which it records, pays and answers by closing the
 * calendar.
 */
#include "screens/shop/ShopCategories.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/values/CompositeFormat.h"
#include "platform/log/Log.h"
#include "progression/inventory/RewardDefinition.h"
#include "progression/profile/PlayerProfile.h"
#include "screens/calendar/UICalendar.h"
#include "screens/calendar/idle/UICalendarRewardPanel.h"
#include "services/ads/AdsManager.h"
#include "services/remote/RemoteConfig.h"
#include "shell/app/OrvelApp.h"
#include "shell/menus/MenuScreens.h"
#include "shell/menus/PanelFades.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

constexpr std::string_view ShopTimerFormat = "{0}H {1}M {2}S";

// Without a remote configuration a default-built RemoteConfig supplies the amount, and a result of
// zero or less falls back to DEFAULT_DAILY_GOLD: 250 stays 250, 0 becomes 100.
int ShopDailyGold() {
    const std::shared_ptr<RemoteConfig>& remote = AdsManager::Instance().GetRemoteConfig();
    const int gold = remote != nullptr ? remote->DailyRewardGold() : RemoteConfig().DailyRewardGold();
    return gold > 0 ? gold : UIShopDailyCategory::DEFAULT_DAILY_GOLD;
}

} // namespace

std::string ShopCountdownText(Engine::TimeSpan left) {
    // The parts are not padded: 5 hours, 3 minutes and 9 seconds read "5H 3M 9S".
    return Engine::FormatText(ShopTimerFormat, left.Hours(), left.Minutes(), left.Seconds());
}

void UIShopDailyCategory::Initialize() {
    if (m_Built) {
        return;
    }
    // Set before the build, so a repeated call spawns no second item.
    m_Built = true;
    m_Definition = {EShopCategory::Daily, {}, std::string(TITLE_KEY)};
    ShopCategoryItemData item;
    item.ID = 0;
    item.CurrencyReward = Currency(ECurrencyType::Gold, Engine::BigInt(static_cast<std::int64_t>(ShopDailyGold())));
    // This key links the item to its timed product; TimerStep and HandleItemPressed both look the
    // product up by it.
    item.ProductKey = std::string(PRODUCT_KEY);
    m_Definition.Data.push_back(item);
    for (const ShopCategoryItemData& data : m_Definition.Data) {
        SpawnItem(data, m_WideItemTemplate, m_VerticalItemsRoot.Get());
    }
    SetTitle(m_Definition.TitleKey);
    UIShopCategory::Initialize();
}

void UIShopDailyCategory::HandleItemPressed(UIShopCategoryItem& item) {
    OrvelApp& app = OrvelApp::Instance();
    ZarnTools::InAppPurchaseWrapper& products = app.GetInAppPurchaseWrapper();
    ZarnTools::InAppProduct* product = products.GetTimedProduct(item.Data.ProductKey);
    // The button is pressable only while the gold waits; a press that slips past it must not pay twice.
    if (product == nullptr || !product->IsAvailable() || !item.Data.CurrencyReward) {
        return;
    }
    // The product is collected before the gold is added, and SaveLocal comes last so that the
    // saved inventory holds the new amount.
    products.CollectTimedProduct(item.Data.ProductKey);
    app.GetInventory().AddCurrency(*item.Data.CurrencyReward);
    app.GetInventory().SaveLocal();
}

void UIShopDailyCategoryItem::Initialize(const ShopCategoryItemData& data) {
    UIShopCategoryItem::Initialize(data);
    TimerStep();
}

void UIShopDailyCategoryItem::OnUpdate() {
    TimerStep();
}

void UIShopDailyCategoryItem::TimerStep() {
    ZarnTools::InAppProduct* product = OrvelApp::Instance().GetInAppPurchaseWrapper().GetTimedProduct(Data.ProductKey);
    // Without a product there is nothing to count or collect, so the whole item is hidden.
    if (product == nullptr) {
        GetObject().SetActive(false);
        return;
    }
    const Engine::TimeSpan left = product->GetRemainingTimeToAvaliable();
    UIButton* buy = m_BuyButton.Get();
    UILabel* cost = m_MoneyCostLabel.Get();
    // Exactly zero already counts as ready. With 5 minutes 9 seconds left the label reads "0H 5M
    // 9S" and the button is disabled.
    if (left <= Engine::TimeSpan()) {
        if (buy != nullptr) {
            buy->SetInteractable(true);
            buy->SetVisualState(EUIButtonState::Idle, false);
        }
        if (cost != nullptr) {
            cost->SetLocalizationKey(COLLECT_KEY);
        }
    } else {
        if (cost != nullptr) {
            cost->SetRawText(ShopCountdownText(left));
        }
        if (buy != nullptr) {
            buy->SetInteractable(false);
            buy->SetVisualState(EUIButtonState::Disabled, false);
        }
    }
}

void UIShopCalendarCategory::Initialize() {
    if (m_Built) {
        return;
    }
    m_Built = true;
    m_Definition = {EShopCategory::Calendar, {}, std::string(TITLE_KEY)};
    // The single item is left at its defaults: the press handler ignores its data, and its
    // countdown comes from the calendar manager.
    m_Definition.Data.push_back(ShopCategoryItemData{});
    for (const ShopCategoryItemData& data : m_Definition.Data) {
        SpawnItem(data, m_WideItemTemplate, m_VerticalItemsRoot.Get());
    }
    SetTitle(m_Definition.TitleKey);
    UIShopCategory::Initialize();
}

void UIShopCalendarCategory::HandleItemPressed(UIShopCategoryItem& /*item*/) {
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr || manager->GetPanel(PanelID::Calendar) != nullptr) {
        return;
    }
    UIPanel* panel = manager->CreatePanel(PanelID::Calendar);
    if (panel == nullptr) {
        return;
    }
    panel->Show();
    // The fade may end when the panel or this category is already gone; the handles let the
    // callback check both, where raw pointers could dangle.
    const Engine::Handle<UIPanel> opened(panel);
    const Engine::Handle<UIShopCalendarCategory> category(this);
    FadeInThen(*panel, [opened, category] {
        auto* calendar = dynamic_cast<UICalendar*>(opened.Get());
        if (calendar == nullptr) {
            return;
        }
        calendar->Initialize();
        if (UIShopCalendarCategory* self = category.Get()) {
            self->ListenToCalendar(*calendar);
        }
    });
}

void UIShopCalendarCategory::ListenToCalendar(UICalendar& calendar) {
    // Drops the earlier calendar first, so the category listens to one calendar at most, the one
    // m_Calendar names.
    StopListeningToCalendar();
    m_Calendar = &calendar;
    calendar.OnCalendarDayItem.AddListener({this, &UIShopCalendarCategory::HandleCalendarDayItem});
}

void UIShopCalendarCategory::StopListeningToCalendar() {
    if (UICalendar* calendar = m_Calendar.Get()) {
        calendar->OnCalendarDayItem.RemoveListener({this, &UIShopCalendarCategory::HandleCalendarDayItem});
    }
    m_Calendar = nullptr;
}

void UIShopCalendarCategory::HandleCalendarDayItem(const CalendarDayData& day) {
    OrvelApp& app = OrvelApp::Instance();
    CalendarManager& calendarDays = app.GetCalendarManager();
    // Only a day the calendar records as newly opened pays, so a day handed over twice is not paid twice.
    if (calendarDays.SetDayOpened(day)) {
        // A day without a gold reward is still recorded as opened; it just pays nothing.
        if (const std::optional<Engine::BigInt> gold = calendarDays.GetRewardForDay(day)) {
            RewardDefinition reward;
            reward.Currency = Currency(ECurrencyType::Gold, *gold);
            app.GetPlayerProfile().ConsumeReward(&reward);
        }
    }
    // Taken before StopListeningToCalendar clears m_Calendar, because Close still needs the
    // calendar. It closes even when the day was already open.
    UICalendar* calendar = m_Calendar.Get();
    StopListeningToCalendar();
    if (calendar != nullptr) {
        calendar->Close();
    }
}

void UIShopCalendarCategory::ShowDailyRewardPanel(const CalendarDayData* day) {
    if (day == nullptr) {
        Log::Error("CalendarDayData is null!");
        return;
    }
    UIManager* manager = UIManager::Instance();
    auto* panel = manager != nullptr ? manager->CreatePanel<UICalendarRewardPanel>(PanelID::CalendarReward) : nullptr;
    if (panel == nullptr) {
        return;
    }
    m_CalendarDailyRewardPanel = panel;
    panel->OnPanelClose.AddListener({this, &UIShopCalendarCategory::HandleDailyRewardPanelClosed});
    panel->Initialize(*day);
    panel->Show();
}

void UIShopCalendarCategory::HandleDailyRewardPanelClosed(PanelID /*id*/) {
    if (UICalendarRewardPanel* panel = m_CalendarDailyRewardPanel.Get()) {
        panel->OnPanelClose.RemoveListener({this, &UIShopCalendarCategory::HandleDailyRewardPanelClosed});
    }
    m_CalendarDailyRewardPanel = nullptr;
}

void UIShopCalendarCategory::OnDestroy() {
    // Either panel may outlive this category, and its event would then call into a destroyed
    // object.
    StopListeningToCalendar();
    if (UICalendarRewardPanel* panel = m_CalendarDailyRewardPanel.Get()) {
        panel->OnPanelClose.RemoveListener({this, &UIShopCalendarCategory::HandleDailyRewardPanelClosed});
    }
    UIShopCategory::OnDestroy();
}

void UIShopCalendarCategoryItem::DescribeFields(Engine::Fields& fields) {
    UIShopCategoryItem::DescribeFields(fields);
    fields.Optional("RewardIcon", m_RewardIcon);
}

void UIShopCalendarCategoryItem::Setup() {
    if (UILabel* gain = m_CurrencyGainLabel.Get()) {
        gain->SetRawText("shop_calendar_button_title");
    }
}

void UIShopCalendarCategoryItem::OnUpdate() {
    const CalendarManager& calendar = OrvelApp::Instance().GetCalendarManager();
    UILabel* cost = m_MoneyCostLabel.Get();
    // While a wait runs, the countdown is rewritten on each update. Once a gift is ready the key
    // is set a single time, and clearing m_ButtonTextSet lets the next ready phase set it again.
    if (!calendar.CanObtainNewReward()) {
        if (cost != nullptr) {
            cost->SetRawText(ShopCountdownText(calendar.GetTimeToNextReward()));
        }
        m_ButtonTextSet = false;
    } else if (!m_ButtonTextSet) {
        if (cost != nullptr) {
            cost->SetLocalizationKey(OPEN_KEY);
        }
        m_ButtonTextSet = true;
    }
}

} // namespace Orvel
