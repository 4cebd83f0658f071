/*
 * Runs the watch control for one shop row, with the first item of the row deciding what is shown.
 * Initialize stores the row, listens to the first item's state event and to the watch button's
 * success event, then Refresh draws the state. A successful watch enters at UpdateView, which
 * counts it on every item, pays the finished ones through ApplyReward and raises their state
 * events; the first item's event leads back to Refresh through SetupView. UniInitialize finds the
 * item to stop listening to through m_Data, so the row has to be kept until then.
 */
#include "screens/rvshop/UITrackerItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "platform/log/Log.h"
#include "screens/rewards/UIGoldRewardPanel.h"
#include "services/ads/AdsManager.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/RVButtonView.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void UITrackerItem::DescribeFields(Engine::Fields& fields) {
    fields.Required("TrackerButton", m_TrackerButton);
    fields.Required("WatchButton", m_WatchButton);
    fields.Optional("AdIcon", m_AdIcon);
}

void UITrackerItem::Initialize(const RvShopList& data) {
    m_Data = data;
    // An empty row is not free. If FREE_ROWS is 2, rows 0 and 1 are free and row 2 is the first to
    // need an ad.
    m_IsForFree = !m_Data.empty() && m_Data.front()->RowId < RvShopData::FREE_ROWS;
    // m_Bound keeps a repeated call from adding the same listeners twice. An empty row binds
    // nothing and leaves the flag down, so a later call with items can still bind.
    if (!m_Bound && !m_Data.empty()) {
        m_Data.front()->OnRvDataStateChanged.AddListener(
            ZarnTools::Callback<RvShopData&>(this, &UITrackerItem::SetupView));
        if (RVButtonView* watch = m_WatchButton.Get()) {
            watch->OnRvShowSuccess.AddListener(ZarnTools::Callback<>(this, &UITrackerItem::UpdateView));
            watch->SetAdsLocked(m_IsForFree);
        }
        m_Bound = true;
    }
    Refresh();
}

void UITrackerItem::SetupView(RvShopData& /*data*/) {
    Refresh();
}

void UITrackerItem::Refresh() {
    if (m_Data.empty()) {
        return;
    }
    const RvShopData& first = *m_Data.front();
    UIButton* tracker = m_TrackerButton.Get();
    RVButtonView* watch = m_WatchButton.Get();
    if (!first.Done()) {
        if (tracker != nullptr) {
            tracker->SetVisualState(EUIButtonState::Disabled, true);
        }
        // The watch button shows only while the first item is active and not yet done; a finished
        // row hides it below.
        if (watch != nullptr) {
            watch->GetObject().SetActive(first.IsActive());
        }
        if (Engine::Image* icon = m_AdIcon.Get()) {
            icon->GetObject().SetActive(!m_IsForFree);
        }
    } else {
        if (tracker != nullptr) {
            tracker->SetVisualState(EUIButtonState::Selected, true);
        }
        if (watch != nullptr) {
            watch->GetObject().SetActive(false);
        }
    }
    if (UIButton* button = watch != nullptr ? watch->Button() : nullptr; button != nullptr && button->Label()) {
        button->Label()->SetLocalizationKey(WATCH_KEY);
    }
}

void UITrackerItem::UpdateView() {
    // The list is copied: paying an item may rebuild the page, which drops this tracker's own list.
    const RvShopList row = m_Data;
    // One watch counts for the whole row, so items can finish on different watches; an unfinished
    // item gets no reward in this pass.
    for (const std::shared_ptr<RvShopData>& item : row) {
        item->PerformRvWatched(1);
        if (item->Done()) {
            ApplyReward(*item);
            item->OnRvDataStateChanged.Invoke(*item);
        }
    }
}

void UITrackerItem::ApplyReward(RvShopData& item) {
    const std::optional<int> amount = RvUtils::ParseAmount(item.Amount);
    // Amounts are stored as text. One that cannot be parsed ends here, before a claim flag is set
    // or a panel opens; a mystery item needs a valid amount too, though its payout comes from its
    // contents.
    if (!amount) {
        Log::Error("Reward amount of rv item " + std::to_string(item.Id) + " is not valid");
        return;
    }
    AnalyticsReporter& analytics = OrvelApp::Instance().GetAnalytics();
    switch (item.Type) {
    case ERvItemType::Gold:
        // The claim flags are kept per reward type in this tracker, and a raised flag stops the
        // same type from being claimed again.
        if (!m_GoldClaimed) {
            m_GoldClaimed = true;
            analytics.LogRvShopAdWatched(item.Id);
        }
        break;
    case ERvItemType::NoAds:
        if (!m_NoAdsClaimed) {
            m_NoAdsClaimed = true;
            // The amount is in minutes here: 30 gives half an hour without ads.
            AdsManager::SetTimeNoAdsForced(Engine::TimeSpan::FromMinutes(*amount));
            analytics.LogRvShopAdWatched(item.Id);
        }
        break;
    case ERvItemType::Hint:
        if (!m_HintsClaimed) {
            m_HintsClaimed = true;
            ChargeSystem& charges = OrvelApp::Instance().GetGlobalGameplayCore().ChargeSystem();
            // The call takes the new total, not the increase: 3 hints and an amount of 2 save 5.
            charges.SaveChargesValue(ETipType::Hint, charges.Hints() + *amount);
            analytics.LogRvShopAdWatched(item.Id);
        }
        break;
    case ERvItemType::Mystery:
        if (!m_MysteryClaimed) {
            m_MysteryClaimed = true;
            for (const std::shared_ptr<RvShopData>& content : item.MysteryItems) {
                // A content amount that cannot be parsed counts as 0, so the remaining contents
                // are still handled.
                RvUtils::ApplyMysteryReward(content->Type, RvUtils::ParseAmount(content->Amount).value_or(0));
                analytics.LogRvShopAdWatched(item.Id);
            }
        }
        break;
    default:
        break;
    }
    DisplayFeedbackPanel(m_Data);
}

void UITrackerItem::DisplayFeedbackPanel(const RvShopList& data) {
    if (data.empty()) {
        return;
    }
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) {
        return;
    }
    auto* panel = manager->GetPanel<UIGoldRewardPanel>(PanelID::GoldRewardPanel);
    if (panel == nullptr) {
        panel = manager->CreatePanel<UIGoldRewardPanel>(PanelID::GoldRewardPanel);
    }
    if (panel == nullptr) {
        return;
    }
    // The panel has room for two rewards: the first item fills the standard place and the second
    // the bonus place.
    const RvShopData& first = *data.front();
    panel->SetStandardRewardIcon(first.ItemSprite);
    panel->SetRewardCurrencyValue(first.Amount);
    panel->InitializeButtons(false, PanelID::Invalid);
    if (data.size() < 2) {
        return;
    }
    const RvShopData& second = *data[1];
    // A mystery item is represented by its first content; with no contents the bonus place is left
    // untouched.
    if (second.Type == ERvItemType::Mystery) {
        if (!second.MysteryItems.empty()) {
            const RvShopData& content = *second.MysteryItems.front();
            panel->SetBonusRewardIcon(content.ItemSprite);
            panel->SetBonusText(REWARD_FORMAT, content.Amount);
        }
    } else {
        panel->SetBonusRewardIcon(second.ItemSprite);
        // A no-ads bonus shows its icon without a number.
        if (second.Type != ERvItemType::NoAds) {
            panel->SetBonusText(REWARD_FORMAT, second.Amount);
        }
    }
}

void UITrackerItem::UniInitialize() {
    if (!m_Data.empty()) {
        m_Data.front()->OnRvDataStateChanged.RemoveListener(
            ZarnTools::Callback<RvShopData&>(this, &UITrackerItem::SetupView));
    }
    if (RVButtonView* watch = m_WatchButton.Get()) {
        watch->OnRvShowSuccess.RemoveListener(ZarnTools::Callback<>(this, &UITrackerItem::UpdateView));
    }
    m_Bound = false;
}

void UITrackerItem::OnDestroy() {
    UniInitialize();
}

} // namespace Orvel
