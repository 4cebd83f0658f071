#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "progression/charges/ChargeSystem.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Image;
class Tween;
} // namespace Engine

namespace Orvel {

class UIButton;
class UILabel;
class HintIconsRegistry;

/// Shows charges just gained: the charge's icon pulsing in turning light, and how many.
class UIChargesRewardPanel : public UIPanel {
public:
    static constexpr std::string_view CLAIM_KEY = "rewards_panel_claim";
    /// The title of charges bought or won on a popup.
    static constexpr std::string_view ADDED_TITLE_KEY = "add_charges_popup_desc";

    void DescribeFields(Engine::Fields& fields) override;

    void InitializeLabels(std::string_view titleKey);
    void SetReward(int value, ETipType type);

    /// Opens the panel for charges just gained, unless one is open already (the open one stays as it is).
    static void ShowAddedCharges(int count, ETipType type);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleClosePressed(UIButton& button);

    Engine::Handle<Engine::Object> m_LightObject;
    Engine::Handle<UILabel> m_CongratsLabel;
    Engine::Handle<UILabel> m_RewardValueLabel;
    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<UIButton> m_InvisibleCloseButton;
    Engine::Handle<Engine::Image> m_HintTypeIcon;
    Engine::Handle<UIButton> m_ClaimButton;
    Engine::Handle<HintIconsRegistry> m_HintIconsRegistry;
    Engine::Vec3 m_RotateVector{0, 0, 90};
    float m_RotateDuration = 1;
    float m_PulseSizeIncrease = 1.1f;
    float m_PulseDuration = 0.3f;
    std::string m_CurrencyToEarn;
    ETipType m_HintType = ETipType::None;
    Engine::Handle<Engine::Tween> m_RotateTween;
    Engine::Handle<Engine::Tween> m_PulseTween;
    bool m_Closing = false;
};

} // namespace Orvel
