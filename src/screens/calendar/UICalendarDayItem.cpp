/*
 * Draws one calendar day and claims its reward. Initialize copies the day's data and sets the
 * label, icon, lock, tick and background from it. A tap raises OnClicked with this cell as the
 * argument; ClaimReward, called by the calendar, then marks the day opened, redraws the cell as
 * collected, shuts off further taps and opens the gold reward panel. The copied data and the
 * claimed flag together decide whether a tap still counts.
 */
#include "screens/calendar/UICalendarDayItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/log/Log.h"
#include "progression/inventory/CurrencyEconomy.h"
#include "screens/rewards/UIGoldRewardPanel.h"
#include "services/analytics/AnalyticsReporter.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/icons/CurrencyIconsRegistry.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

void CalendarCellSetActive(const Engine::Handle<Engine::Object>& object, bool active) {
    if (Engine::Object* live = object.Get()) {
        live->SetActive(active);
    }
}

} // namespace

void UICalendarDayItem::DescribeFields(Engine::Fields& fields) {
    fields.Required("DayNumLabel", m_DayNumLabel);
    fields.Optional("RewardIcon", m_RewardIcon);
    fields.Required("RewardAmount", m_RewardAmount);
    fields.Optional("ActiveFontColor", m_ActiveFontColor);
    fields.Optional("InactiveFontColor", m_InactiveFontColor);
    fields.Optional("ActiveSpecialColor", m_ActiveSpecialColor);
    fields.Optional("InactiveSpecialColor", m_InactiveSpecialColor);
    fields.Required("OpenedDaySprite", m_OpenedDaySprite);
    fields.Required("InactiveDaySprite", m_InactiveDaySprite);
    fields.Required("SpecialOpenDaySprite", m_SpecialOpenDaySprite);
    fields.Required("SpecialInactiveDaySprite", m_SpecialInactiveDaySprite);
    fields.Required("BackgroundImage", m_BackgroundImage);
    fields.Optional("CollectedTick", m_CollectedTick);
    fields.Optional("LockImage", m_LockImage);
    fields.Optional("CurrentDayGlow", m_CurrentDayGlow);
    fields.Optional("CurrencyIconsRegistry", m_CurrencyIconsRegistry);
    fields.Optional("ShowDelay", m_ShowDelay);
}

void UICalendarDayItem::Initialize(const CalendarDayData& day) {
    // Has to run before m_Button is replaced, since the listener id belongs to the old button.
    // This lets a cell be initialized again without keeping an earlier connection.
    StopListeningToButton();
    m_Button = GetObject().GetComponent<UIButton>();
    m_CalendarDayData = day;
    m_HasDay = true;
    m_Claimed = false;

    if (UILabel* number = m_DayNumLabel.Get()) {
        number->SetRawText(std::to_string(day.Day));
    }
    const CalendarManager& calendar = OrvelApp::Instance().GetCalendarManager();
    // A day without a reward leaves the amount label and the icon as they are.
    if (const std::optional<Engine::BigInt> reward = calendar.GetRewardForDay(day)) {
        if (UILabel* amount = m_RewardAmount.Get()) {
            amount->SetRawText(reward->ToString());
        }
        const CurrencyIconsRegistry* icons = m_CurrencyIconsRegistry.Get();
        Engine::Image* icon = m_RewardIcon.Get();
        if (icons != nullptr && icon != nullptr) {
            const int level = CurrencyEconomy::GetCurrencyLevel(ECurrencyType::Gold, *reward);
            if (const Engine::SpriteName* sprite = icons->GetIcon(ECurrencyType::Gold, level)) {
                icon->SetSprite(sprite->value);
            }
        }
    }

    if (UIButton* button = m_Button.Get()) {
        // An opened day that is not locked stays pressable here; HandleButtonClicked turns its
        // taps away.
        button->SetInteractable(!day.Locked);
        m_ClickListener = button->OnClick.Connect(*this, [this] { HandleButtonClicked(); });
    }
    CalendarCellSetActive(m_LockImage, day.Locked && !day.Opened);
    CalendarCellSetActive(m_CollectedTick, day.Opened);
    MakeSpecial(day.IsSpecial);
    CalendarCellSetActive(m_CurrentDayGlow, !day.Opened && !day.Locked);
    // Has to follow MakeSpecial, which sets the background too. For a day neither opened nor
    // locked, the opened sprite replaces the one chosen there, while the text colour stays.
    if (!day.Opened && !day.Locked) {
        if (Engine::Image* background = m_BackgroundImage.Get()) {
            background->SetSprite(m_OpenedDaySprite.value);
        }
    }
}

// Special days choose their look by Locked, ordinary ones by Opened. An unlocked, unopened day
// thus gets the active special colour if it is special, but the inactive font colour if it is not.
// Both branches set both pointers, so neither is null when used below.
void UICalendarDayItem::MakeSpecial(bool special) {
    const CalendarDayData& day = m_CalendarDayData;
    const Engine::SpriteName* sprite = nullptr;
    const Engine::Color* color = nullptr;
    if (special) {
        sprite = day.Locked ? &m_SpecialInactiveDaySprite : &m_SpecialOpenDaySprite;
        color = day.Locked ? &m_InactiveSpecialColor : &m_ActiveSpecialColor;
    } else {
        sprite = day.Opened ? &m_OpenedDaySprite : &m_InactiveDaySprite;
        color = day.Opened ? &m_ActiveFontColor : &m_InactiveFontColor;
    }
    if (Engine::Image* background = m_BackgroundImage.Get()) {
        background->SetSprite(sprite->value);
    }
    SetTextColor(*color);
}

void UICalendarDayItem::SetTextColor(const Engine::Color& color) {
    for (const Engine::Handle<UILabel>& label : {m_DayNumLabel, m_RewardAmount}) {
        if (UILabel* live = label.Get()) {
            if (Engine::Label* text = live->TextMesh()) {
                text->SetColor(color);
            }
        }
    }
}

void UICalendarDayItem::HandleButtonClicked() {
    // Only today's cell answers; the others stay shut even when a layout leaves them pressable.
    if (!m_Claimed && m_HasDay && !m_CalendarDayData.Opened && !m_CalendarDayData.Locked) {
        ShowDailyRewardPanel();
    }
}

// Opens no panel itself: the calendar listening to the event decides whether to call ClaimReward,
// which does.
void UICalendarDayItem::ShowDailyRewardPanel() {
    OnClicked.Invoke(*this);
}

bool UICalendarDayItem::ClaimReward() {
    if (!m_HasDay) {
        Log::Error("CalendarDayData is null!");
        return false;
    }
    if (m_Claimed) {
        return false;
    }
    CalendarManager& calendar = OrvelApp::Instance().GetCalendarManager();
    // Nothing on the cell changes until the manager accepts the day, so a refusal leaves it
    // looking unclaimed.
    if (!calendar.SetDayOpened(m_CalendarDayData)) {
        return false;
    }
    m_Claimed = true;
    m_CalendarDayData.Opened = true;
    CalendarCellSetActive(m_CollectedTick, true);
    CalendarCellSetActive(m_LockImage, false);
    CalendarCellSetActive(m_CurrentDayGlow, false);
    if (Engine::Image* background = m_BackgroundImage.Get()) {
        background->SetSprite(m_OpenedDaySprite.value);
    }
    OrvelApp::Instance().GetAnalytics().LogCalendarClaim(m_CalendarDayData.Day);
    StopListeningToButton();
    if (UIButton* button = m_Button.Get()) {
        button->SetInteractable(false);
    }
    // A tap on the cell gets here through the calendar's listener, so this can run inside
    // OnClicked's own Invoke.
    OnClicked.RemoveAllListeners();
    OpenRewardPanel();
    return true;
}

void UICalendarDayItem::OpenRewardPanel() {
    UIGoldRewardPanel* panel = m_CalendarRewardPanel.Get();
    if (panel == nullptr) {
        UIManager* manager = UIManager::Instance();
        panel = manager != nullptr ? manager->CreatePanel<UIGoldRewardPanel>(PanelID::GoldRewardPanel) : nullptr;
        if (panel == nullptr) {
            return;
        }
        // Only a newly created panel gets the close listener; one still held is reused, and
        // registering again would call the handler twice.
        m_CalendarRewardPanel = panel;
        panel->OnPanelClose.AddListener(
            ZarnTools::Callback<PanelID>(this, &UICalendarDayItem::HandleRewardPanelClosed));
    }
    panel->SetRewardCurrencyValue(GetRewardAmount());
    panel->InitializeButtons(true, PanelID::Calendar);
}

void UICalendarDayItem::HandleRewardPanelClosed(PanelID /*id*/) {
    // With the closed panel forgotten, the next opening creates a new one.
    m_CalendarRewardPanel.Reset();
}

// The amount is whatever the label shows, not worked out anew. The reward panel and the calendar's
// claim button both take it from here, and a missing label gives an empty text.
std::string UICalendarDayItem::GetRewardAmount() {
    UILabel* amount = m_RewardAmount.Get();
    return amount != nullptr ? amount->Text() : std::string();
}

void UICalendarDayItem::StopListeningToButton() {
    // Zero stands for no connection. The id is cleared below even if the button is already gone.
    if (m_ClickListener == 0) {
        return;
    }
    if (UIButton* button = m_Button.Get()) {
        button->OnClick.Disconnect(m_ClickListener);
    }
    m_ClickListener = 0;
}

void UICalendarDayItem::OnDestroy() {
    OnClicked.RemoveAllListeners();
    StopDelayedShow();
    StopListeningToButton();
    if (UIGoldRewardPanel* panel = m_CalendarRewardPanel.Get()) {
        // The reward panel may outlive the cell, and closing it would then call into a destroyed
        // object.
        panel->OnPanelClose.RemoveListener(
            ZarnTools::Callback<PanelID>(this, &UICalendarDayItem::HandleRewardPanelClosed));
    }
}

} // namespace Orvel
