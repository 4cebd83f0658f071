/*
 * Shows how much time boost is left and lets the player add to it by watching an advert. OnUpdate
 * reads the remaining time from the player profile and writes it to the slider and the text, so
 * the panel keeps no copy of its own. A press on the watch button goes through ShowRewardedAd to
 * HandleAdResult, which either raises the boost in the profile or opens a popup with the reason.
 * Closing goes through the popup animation when there is one, and both ways end in
 * HandleCloseAnimationEnd.
 */
#include "screens/shop/idle/UITimeBoostPanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "screens/shop/ShopCategories.h"
#include "shell/app/OrvelApp.h"
#include "shell/menus/PanelFades.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/PopupAnimation.h"
#include "ui/popups/UISimplePopup.h"

namespace Orvel {

void UITimeBoostPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("TitleText", m_TitleText);
    fields.Required("DescriptionText", m_DescriptionText);
    fields.Optional("SecondDescriptionText", m_SecondDescriptionText);
    fields.Optional("InactiveBg", m_InactiveBg);
    fields.Optional("ActiveBg", m_ActiveBg);
    fields.Optional("WatchAdButtonBg", m_WatchAdButtonBg);
    fields.Required("WatchAdButton", m_WatchAdButton);
    fields.Required("CloseButton", m_CloseButton);
    fields.Optional("PopupAnimation", m_PopupAnimation);
    fields.Required("RemainingTimeText", m_RemainingTimeText);
    fields.Required("RemainingTimeSlider", m_RemainingTimeSlider);
}

void UITimeBoostPanel::OnCreate() {
    UIPanel::OnCreate();
    // Asked for as soon as the panel is made, to give the advert time to load before the player
    // presses the button.
    AdsManager::Instance().LoadRewardedAd();
    if (UILabel* title = m_TitleText.Get()) {
        title->SetLocalizationKey("time_boost_title");
    }
    if (UILabel* description = m_DescriptionText.Get()) {
        description->SetLocalizationKey("time_boost_desc");
    }
    if (UILabel* second = m_SecondDescriptionText.Get()) {
        second->SetLocalizationKey("time_boost_desc2");
        // The parent is switched on rather than the label, so whatever surrounds the second text
        // appears with it.
        if (Engine::Object* parent = second->GetObject().Parent()) {
            parent->SetActive(true);
        }
    }
    SetupAdButton();
    if (UIButton* watch = m_WatchAdButton.Get()) {
        watch->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UITimeBoostPanel::HandleWatchAdPressed));
    }
    if (UIButton* close = m_CloseButton.Get()) {
        close->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UITimeBoostPanel::HandleClosePressed));
    }
    if (PopupAnimation* popup = m_PopupAnimation.Get()) {
        popup->OnCloseAnimationEnd.AddListener(ZarnTools::Callback<>(this, &UITimeBoostPanel::HandleCloseAnimationEnd));
    }
    OrvelApp::Instance().GetAnalytics().LogRewardedAdPanelEntered("default");
}

void UITimeBoostPanel::SetupAdButton() {
    // Both conditions must hold: an advert can be shown, and the profile still accepts a longer
    // boost. The same result drives the button's state and its background, so the two agree.
    const bool possible = AdsManager::Instance().CanShowRewardedAds() &&
                          OrvelApp::Instance().GetPlayerProfile().IsTimeBoostIncreasePossible();
    if (UIButton* watch = m_WatchAdButton.Get()) {
        watch->SetInteractable(possible);
        if (UILabel* label = watch->Label()) {
            label->SetLocalizationKey("shop_watch_ad");
        }
    }
    if (Engine::Image* background = m_WatchAdButtonBg.Get()) {
        const Engine::SpriteName& sprite = possible ? m_ActiveBg : m_InactiveBg;
        // An empty sprite name means that the layout gave none for this state, and the current
        // picture stays.
        if (!sprite.value.empty()) {
            background->SetSprite(sprite.value);
        }
    }
}

void UITimeBoostPanel::OnUpdate() {
    // The button stays visible even when no advert can be watched; SetupAdButton shows that case
    // by making it not interactable.
    if (UIButton* watch = m_WatchAdButton.Get()) {
        watch->GetObject().SetActive(true);
    }
    const Engine::TimeSpan left = OrvelApp::Instance().GetPlayerProfile().GetRemainingBoostTime();
    if (Engine::Slider* slider = m_RemainingTimeSlider.Get()) {
        // The value is the share of the longest boost: 360 minutes left gives 360 / 720 = 0.5, and
        // 720 gives 1.
        slider->SetValueWithoutNotify(SliderFor(left));
    }
    if (UILabel* text = m_RemainingTimeText.Get()) {
        text->SetRawText(ShopCountdownText(left));
    }
    // Repeated here because the advert's readiness and the boost's room to grow can change while
    // the panel is open.
    SetupAdButton();
}

void UITimeBoostPanel::HandleWatchAdPressed(UIButton& /*button*/) {
    // The advert finishes later, when this panel may already be gone. The callback therefore
    // captures a handle instead of the raw pointer and drops the result if the handle no longer
    // leads to a panel.
    Engine::Handle<UITimeBoostPanel> self(this);
    AdsManager::Instance().ShowRewardedAd([self](AdsManager::AdResult result) {
        if (UITimeBoostPanel* panel = self.Get()) {
            panel->HandleAdResult(result);
        }
    });
}

// Only a completed advert raises the boost, and it also requests the next one, since the last has
// been used. The new time needs no redraw here because OnUpdate reads it from the profile. Failed
// and skipped adverts leave the boost as it was and differ only in the popup's text.
void UITimeBoostPanel::HandleAdResult(AdsManager::AdResult result) {
    SetupAdButton();
    switch (result) {
    case AdsManager::AdResult::Completed:
        OrvelApp::Instance().GetPlayerProfile().IncreaseTimeBoost();
        AdsManager::Instance().LoadRewardedAd();
        break;
    case AdsManager::AdResult::Failed:
        ShowResultPopup("shop_fail_ad_title", "shop_fail_ad_descr");
        break;
    case AdsManager::AdResult::Skipped:
        ShowResultPopup("shop_skipped_ad_title", "shop_skipped_ad_descr");
        break;
    }
}

void UITimeBoostPanel::ShowResultPopup(std::string_view titleKey, std::string_view descriptionKey) {
    UIManager* manager = UIManager::Instance();
    UISimplePopup* popup = manager != nullptr ? manager->GetSimplePopupPanel() : nullptr;
    if (popup == nullptr) {
        return;
    }
    popup->Initialize(EPopupMode::Ok, titleKey, descriptionKey, true, true);
    popup->OnPopupResult.AddListener(
        ZarnTools::Callback<ESimplePopupResult>(this, &UITimeBoostPanel::HandleResultPopupAnswered));
}

// The popup only informs, so whatever the answer is, it just closes.
void UITimeBoostPanel::HandleResultPopupAnswered(ESimplePopupResult /*result*/) {
    if (UIManager* manager = UIManager::Instance()) {
        manager->ClosePanel(PanelID::SimplePopup);
    }
}

void UITimeBoostPanel::HandleClosePressed(UIButton& /*button*/) {
    for (UIButton* button : {m_CloseButton.Get(), m_WatchAdButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
    // With an animation, its end event calls HandleCloseAnimationEnd, so the fade gets an empty
    // follow-up; closing there too would close the panel twice. Without one, no such event would
    // come, and the handler is called directly.
    if (PopupAnimation* popup = m_PopupAnimation.Get()) {
        popup->CloseAnimation(0);
        FadeOutThen(*this, [] {});
    } else {
        HandleCloseAnimationEnd();
    }
}

void UITimeBoostPanel::HandleCloseAnimationEnd() {
    // Raised before Close, so listeners run while the panel has not yet been told to close.
    m_OnClosePressed.Invoke();
    Close();
}

void UITimeBoostPanel::OnDestroy() {
    if (UIButton* watch = m_WatchAdButton.Get()) {
        watch->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UITimeBoostPanel::HandleWatchAdPressed));
    }
    if (UIButton* close = m_CloseButton.Get()) {
        close->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UITimeBoostPanel::HandleClosePressed));
    }
    if (PopupAnimation* popup = m_PopupAnimation.Get()) {
        popup->OnCloseAnimationEnd.RemoveListener(
            ZarnTools::Callback<>(this, &UITimeBoostPanel::HandleCloseAnimationEnd));
    }
}

} // namespace Orvel
