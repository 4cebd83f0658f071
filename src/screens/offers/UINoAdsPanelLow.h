/*
 * Declares the low-priced offer panel together with the amounts it hands out. The constants feed
 * both the labels and the reward, and the private handlers carry a press through to the advert,
 * the reward and the result popup.
 */
#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class PopupAnimation;
class UIButton;
class UILabel;
// Declaring the enum without its values is enough for a parameter; its definition must keep the
// default int base to match.
enum class ESimplePopupResult;

/// Offers, for one rewarded advert, ten minutes without adverts, 100 gold and three level skips.
class UINoAdsPanelLow : public UIPanel {
public:
    static constexpr std::string_view GOLD_BONUS_FORMAT = "+{0}";
    // The 3 is written out here, so a change to FREE_SKIPS needs the same change in this text.
    static constexpr std::string_view FREE_SKIPS_FORMAT = "3x {0}";
    static constexpr int GOLD_TO_ADD = 100;
    static constexpr int FREE_SKIPS = 3;
    static constexpr double NO_ADS_MINUTES = 10;

    void DescribeFields(Engine::Fields& fields) override;

    /// Writes the gold of the offer.
    virtual void SetupView();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleClosePressed();
    void HandleBuyPressed();
    void HandleAdResult(bool completed);
    void GrantReward();
    void ShowResultPopup(std::string_view titleKey, std::string_view descriptionKey);
    void HandleResultPopupAnswered(ESimplePopupResult result);
    void SetButtonsInteractable(bool interactable);

    Engine::Handle<UILabel> m_TitleText;
    Engine::Handle<PopupAnimation> m_PopupAnimation;
    Engine::Handle<UIButton> m_BuyButton;
    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<UIButton> m_NoThanksButton;
    Engine::Handle<UILabel> m_CurrencyGainLabel;
    Engine::Handle<UILabel> m_RemoveAdsLabel;
    Engine::Handle<UILabel> m_FreeSkipLabel;
    Engine::Handle<UILabel> m_NoThanksLabel;
    // Stays 0 until OnCreate copies GOLD_TO_ADD into it.
    int m_GoldToAdd = 0;
};

} // namespace Orvel
