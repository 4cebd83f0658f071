/*
 * Drives one ladder row from the claim press to the paid prize. A press on either button plays a
 * rewarded advert, and a successful result pays the prize, moves the ladder on through the panel's
 * events and then signals the box to start its countdown. The panel decides which row is current;
 * the row combines that with its own check for a running advert-free period. A row of kind
 * DisableAdd also shows the time left of such a period in place of its prize text.
 */
#include "screens/adverts/UIAdvertisingItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "screens/adverts/UIAdvertisingBox.h"
#include "screens/adverts/UIAdvertisingPanel.h"
#include "screens/hub/UIMainHubGameSectionPanel.h"
#include "services/ads/RewardedAdRequest.h"
#include "shell/app/OrvelApp.h"
#include "ui/carousel/UICarouselMenuPanel.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

constexpr double AdvertRowTickSeconds = 1;

// Walks from the manager through the carousel and the game section to the box. A null at any step
// gives null, and TryCountingDown then does nothing.
UIAdvertisingBox* AdvertRowFindBox() {
    UIManager* manager = UIManager::Instance();
    auto* carousel = manager != nullptr ? manager->GetPanel<UICarouselMenuPanel>(PanelID::CarouselMainMenu) : nullptr;
    UIMainHubGameSectionPanel* game = carousel != nullptr ? carousel->GetGamePanel() : nullptr;
    return game != nullptr ? game->GetAdvertisingBox() : nullptr;
}

} // namespace

void UIAdvertisingItem::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("RewardButton", m_RewardButton);
    fields.Required("ClaimButton", m_ClaimButton);
    fields.Required("RewardLabel", m_RewardLabel);
    fields.Required("RewardImage", m_RewardImage);
    fields.Required("Gold", m_Gold);
    fields.Required("DisableAd", m_DisableAd);
    fields.Optional("LockedMark", m_LockedMark);
    fields.Optional("ClaimedMark", m_ClaimedMark);
}

void UIAdvertisingItem::SetUIAdvertisingPanel(UIAdvertisingPanel* panel) {
    m_UIAdvertisingPanel = Engine::Handle<UIAdvertisingPanel>(panel);
}

void UIAdvertisingItem::Initlaize() {
    m_UIAdvertisingBox = Engine::Handle<UIAdvertisingBox>(AdvertRowFindBox());
    // The guard covers the listeners only. A repeated call still looks the box up again and
    // redraws the prize, but does not subscribe twice, which would handle one press two times.
    if (!m_Bound) {
        for (const auto* button : {&m_RewardButton, &m_ClaimButton}) {
            if (UIButton* live = button->Get()) {
                live->OnPressed.AddListener(
                    ZarnTools::Callback<UIButton&>(this, &UIAdvertisingItem::HandleClaimPressed));
            }
        }
        // A period started elsewhere (a video's bonus time, another offer) also holds the advert-free row back.
        AdsManager::OnStartTimeNoAdsForced().AddListener(
            ZarnTools::Callback<>(this, &UIAdvertisingItem::HandleNoAdsStarted));
        m_Bound = true;
    }
    SetProperties();
    StartCountingAds();
}

void UIAdvertisingItem::SetProperties() {
    Engine::Image* image = m_RewardImage.Get();
    UILabel* label = m_RewardLabel.Get();
    if (KindReward == KindAdvertisingReward::DisableAdd) {
        if (image != nullptr) {
            image->SetSprite(m_DisableAd.value);
        }
        if (label != nullptr) {
            label->SetLocalizationKey(CASE_NO_AD_ITEM);
        }
    } else if (KindReward == KindAdvertisingReward::Gold) {
        if (image != nullptr) {
            image->SetSprite(m_Gold.value);
        }
        if (label != nullptr) {
            label->SetRawText(std::to_string(GoldCurrency));
        }
    }
    if (UIButton* claim = m_ClaimButton.Get(); claim != nullptr && claim->Label() != nullptr) {
        claim->Label()->SetLocalizationKey(CLAIM_KEY);
    }
}

void UIAdvertisingItem::StartCountingAds() {
    // AdvertFreePeriodRuns is the negation of GetNoAdsForcedStatus, so a false status there means
    // that a period is running. The routine handle is tested as well, because this is reached from
    // Initlaize, from GiveReward and from the period's start event, and two routines would write
    // the same label.
    if (KindReward != KindAdvertisingReward::DisableAdd || !AdvertFreePeriodRuns() || m_CorutineCountingAds) {
        return;
    }
    m_CorutineCountingAds = StartRoutine(CountingAds());
}

Engine::Routine UIAdvertisingItem::CountingAds() {
    while (AdvertFreePeriodRuns()) {
        // The end time is loaded anew on each tick, so a period whose saved end changes meanwhile
        // shows the new remainder within a second.
        const Engine::DateTime end = m_NoAdsTimerUtils.LoadLocalTime(AdsManager::NoAdsStatusDateTime);
        if (UILabel* label = m_RewardLabel.Get()) {
            label->SetRawText(NoAdsTimerUtils::FormatCountingDown(m_NoAdsTimerUtils.GetTimeRewardCalculate(end)));
        }
        co_await Engine::Wait::Seconds(AdvertRowTickSeconds);
    }
    // The countdown has overwritten the prize text, so it is restored first; the reload then lets
    // the row become claimable again if it is the current one.
    SetProperties();
    if (UIAdvertisingPanel* panel = m_UIAdvertisingPanel.Get()) {
        panel->ReloadItems.Invoke();
    }
}

void UIAdvertisingItem::HandleNoAdsStarted() {
    if (KindReward != KindAdvertisingReward::DisableAdd) {
        return;
    }
    // m_Claimable was worked out before the period began, so the reload below is needed to take
    // the claim away.
    StartCountingAds();
    if (UIAdvertisingPanel* panel = m_UIAdvertisingPanel.Get()) {
        panel->ReloadItems.Invoke();
    }
}

void UIAdvertisingItem::SetStatusRewardButton(bool interactable) {
    // Being the current row is not enough for the advert-free prize. With index 1 and a DisableAdd
    // row at position 1, a running period turns interactable = true into m_Claimable = false: the
    // claim button is hidden and the reward button stops reacting.
    m_Claimable = interactable && !(KindReward == KindAdvertisingReward::DisableAdd && AdvertFreePeriodRuns());
    if (UIButton* claim = m_ClaimButton.Get()) {
        claim->GetObject().SetActive(m_Claimable);
    }
    if (UIButton* reward = m_RewardButton.Get()) {
        reward->SetInteractable(m_Claimable);
    }
}

// Reads m_Claimable, so SetStatusRewardButton must run first. With index 2, rows 0 and 1 show the
// check, a claimable row 2 shows neither mark and row 3 shows the lock.
void UIAdvertisingItem::SetClaimedLook(bool claimed) {
    if (Engine::Object* lock = m_LockedMark.Get()) {
        lock->SetActive(!m_Claimable && !claimed);
    }
    if (Engine::Object* check = m_ClaimedMark.Get()) {
        check->SetActive(!m_Claimable && claimed);
    }
}

void UIAdvertisingItem::HandleClaimPressed(UIButton& /*button*/) {
    // Both buttons of a row claim; one advert at a time, so a second press cannot pay the row twice.
    if (m_Claimable) {
        ShowRewardedAdOnce(*this, &UIAdvertisingItem::m_AdvertShowing, &UIAdvertisingItem::HandleRewardAdStatus);
    }
}

void UIAdvertisingItem::HandleRewardAdStatus(AdsManager::AdResult result) {
    if (LogRewardedAdResult(result)) {
        RealizeReward();
    }
}

void UIAdvertisingItem::RealizeReward() {
    // The prize comes first, so an advert-free period has been requested before the reload inside
    // UpdateIndexItem tests for one. The box is signalled on each claim and itself ignores the
    // signal while its countdown runs.
    GiveReward();
    UpdateIndexItem();
    TryCountingDown();
}

void UIAdvertisingItem::GiveReward() {
    if (KindReward == KindAdvertisingReward::DisableAdd) {
        AdsManager::SetTimeNoAdsForced(AdvertisingPanelProperties::TimeAddNoAdsStatus());
        StartCountingAds();
    } else if (KindReward == KindAdvertisingReward::Gold) {
        Inventory& inventory = OrvelApp::Instance().GetInventory();
        inventory.AddCurrency(ECurrencyType::Gold, Engine::BigInt(static_cast<std::int64_t>(GoldCurrency)));
        inventory.SaveLocal();
    }
}

void UIAdvertisingItem::UpdateIndexItem() {
    if (UIAdvertisingPanel* panel = m_UIAdvertisingPanel.Get()) {
        // The index must be stored before the reload, because SetStatusItems reads it back from
        // the saved data.
        panel->UpdateIndexItems.Invoke();
        panel->ReloadItems.Invoke();
    }
}

void UIAdvertisingItem::TryCountingDown() {
    if (UIAdvertisingBox* box = m_UIAdvertisingBox.Get()) {
        box->InitialShowCountDownBox.Invoke();
    }
}

void UIAdvertisingItem::OnDestroy() {
    // This event belongs to AdsManager and not to the row, so the subscription has to be taken
    // back when the row goes.
    AdsManager::OnStartTimeNoAdsForced().RemoveListener(
        ZarnTools::Callback<>(this, &UIAdvertisingItem::HandleNoAdsStarted));
    for (const auto* button : {&m_RewardButton, &m_ClaimButton}) {
        if (UIButton* live = button->Get()) {
            live->OnPressed.RemoveListener(
                ZarnTools::Callback<UIButton&>(this, &UIAdvertisingItem::HandleClaimPressed));
        }
    }
    UIPanel::OnDestroy();
}

} // namespace Orvel
