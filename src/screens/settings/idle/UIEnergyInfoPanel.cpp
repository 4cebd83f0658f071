/*
 * Runs a popup that counts down to the next energy and offers energy for watching an ad. Creation
 * sets the texts and connects the close button and the animation, the start gives the ad button
 * its reward, and each update rewrites the timer and switches the ad button with the manager's
 * counter. Closing sets m_Closing, which stops the updates from touching the ad button, and ends
 * in Close, directly or after the animation.
 */
#include "screens/settings/idle/UIEnergyInfoPanel.h"

#include "engine/data/Fields.h"
#include "engine/values/CompositeFormat.h"
#include "progression/adverts/idle/EnergyManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/controls/idle/WatchAdButton.h"
#include "ui/popups/PopupAnimation.h"

namespace Orvel {
namespace {

// Highest value of a minutes or a seconds part; OnUpdate subtracts both from it, so parts of 0 to
// 59 stay in that range.
constexpr int ENERGY_INFO_LAST_MINUTE = 59;

void EnergyInfoSetKey(const Engine::Handle<UILabel>& label, std::string_view key) {
    if (UILabel* live = label.Get()) {
        live->SetLocalizationKey(key);
    }
}

} // namespace

void UIEnergyInfoPanel::DescribeFields(Engine::Fields& fields) {
    UIBasePopup::DescribeFields(fields);
    fields.Optional("HeaderLabel", m_HeaderLabel);
    fields.Optional("TitleLabel", m_TitleLabel);
    fields.Optional("DescriptionLabel", m_DescriptionLabel);
    fields.Optional("TimerReadyLabel", m_TimerReadyLabel);
    fields.Required("TimerLabel", m_TimerLabel);
    fields.Required("WatchAdButton", m_WatchAdButton);
    fields.Required("CloseButton", m_CloseButton);
    fields.Optional("AddEnergyFromAd", m_AddEnergyFromAd);
}

void UIEnergyInfoPanel::OnCreate() {
    UIBasePopup::OnCreate();
    EnergyInfoSetKey(m_HeaderLabel, "energy_info_header");
    EnergyInfoSetKey(m_TitleLabel, "energy_info_title");
    EnergyInfoSetKey(m_DescriptionLabel, "energy_info_description");
    EnergyInfoSetKey(m_TimerReadyLabel, "energy_info_timer_ready");
    if (UIButton* close = m_CloseButton.Get()) {
        m_CloseListener = close->OnClick.Connect(*this, [this] { HandleClosePressed(); });
    }
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->OnCloseAnimationEnd.AddListener(
            ZarnTools::Callback<>(this, &UIEnergyInfoPanel::HandleCloseAnimationEnd));
        m_ListensToAnimation = true;
    }
}

void UIEnergyInfoPanel::OnStart() {
    UIBasePopup::OnStart();
    if (WatchAdButton* watch = m_WatchAdButton.Get()) {
        RewardDefinition reward;
        // The reward is Vellorite, the currency EnergyCounter displays; the amount is 124 unless
        // the AddEnergyFromAd field sets another.
        reward.Currency = Currency(ECurrencyType::Vellorite, Engine::BigInt(m_AddEnergyFromAd));
        watch->Initialize(reward);
    }
}

bool UIEnergyInfoPanel::CounterRuns() const {
    // Without a manager the counter counts as stopped, so OnUpdate may use the pointer whenever
    // this is true.
    return m_EnergyManager != nullptr && m_EnergyManager->CounterActivated();
}

void UIEnergyInfoPanel::OnUpdate() {
    const bool runs = CounterRuns();
    if (UILabel* timer = m_TimerLabel.Get()) {
        if (runs) {
            // The manager's span counts up within the hour; the popup shows what is left of it.
            const Engine::TimeSpan span = m_EnergyManager->GetEnergyTimeSpan();
            // A span of 0h 20m 15s gives 59 - 20 = 39 and 59 - 15 = 44, shown as "00h 39m 44s";
            // from one hour on both parts are 0.
            const bool withinHour = span.Hours() <= 0;
            const int minutes = withinHour ? ENERGY_INFO_LAST_MINUTE - span.Minutes() : 0;
            const int seconds = withinHour ? ENERGY_INFO_LAST_MINUTE - span.Seconds() : 0;
            timer->SetRawText(Engine::FormatText(TIMER_FORMAT, 0, minutes, seconds));
        } else {
            timer->SetRawText(TIMER_IDLE_TEXT);
        }
    }
    // This runs on each update, so without the m_Closing test it could undo the block set in
    // HandleClosePressed.
    if (WatchAdButton* watch = m_WatchAdButton.Get(); watch != nullptr && !m_Closing) {
        watch->SetInteractable(runs);
    }
}

void UIEnergyInfoPanel::HandleClosePressed() {
    m_Closing = true;
    if (WatchAdButton* watch = m_WatchAdButton.Get()) {
        watch->SetInteractable(false);
    }
    // Close waits for the animation's end event; with no animation that event cannot come, so the
    // panel closes at once.
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->CloseAnimation(0);
    } else {
        Close();
    }
}

void UIEnergyInfoPanel::HandleCloseAnimationEnd() {
    Close();
}

void UIEnergyInfoPanel::OnDestroy() {
    if (UIButton* close = m_CloseButton.Get(); close != nullptr && m_CloseListener != 0) {
        close->OnClick.Disconnect(m_CloseListener);
    }
    m_CloseListener = 0;
    if (PopupAnimation* animation = m_PopupAnimation.Get(); animation != nullptr && m_ListensToAnimation) {
        animation->OnCloseAnimationEnd.RemoveListener(
            ZarnTools::Callback<>(this, &UIEnergyInfoPanel::HandleCloseAnimationEnd));
    }
    m_ListensToAnimation = false;
}

} // namespace Orvel
