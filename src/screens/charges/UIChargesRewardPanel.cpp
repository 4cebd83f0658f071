/*
 * Shows how many charges were gained and of which kind; it adds none itself, so callers credit the
 * charges separately. ShowAddedCharges creates the panel, then fills in its texts and reward.
 * OnCreate binds the buttons and starts two endless tweens, one turning the light and one pulsing
 * the icon, which OnDestroy must stop. Every button leads to the same handler, and m_Closing lets
 * just the first press through.
 */
#include "screens/charges/UIChargesRewardPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/icons/HintIconsRegistry.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void UIChargesRewardPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Optional("LightObject", m_LightObject);
    fields.Required("CongratsLabel", m_CongratsLabel);
    fields.Required("RewardValueLabel", m_RewardValueLabel);
    fields.Required("CloseButton", m_CloseButton);
    fields.Optional("InvisibleCloseButton", m_InvisibleCloseButton);
    fields.Required("HintTypeIcon", m_HintTypeIcon);
    fields.Required("ClaimButton", m_ClaimButton);
    fields.Required("HintIconsRegistry", m_HintIconsRegistry);
}

// While a panel is open a second call returns at once, so its count is neither shown nor added to
// the first: 1 followed by 2 still shows 1.
void UIChargesRewardPanel::ShowAddedCharges(int count, ETipType type) {
    UIManager* manager = UIManager::Existing();
    if (manager == nullptr || manager->GetPanel(PanelID::ChargesRewardPanel) != nullptr) {
        return;
    }
    if (auto* panel = manager->CreatePanel<UIChargesRewardPanel>(PanelID::ChargesRewardPanel)) {
        panel->InitializeLabels(ADDED_TITLE_KEY);
        panel->SetReward(count, type);
    }
}

void UIChargesRewardPanel::OnCreate() {
    UIPanel::OnCreate();
    // The three buttons share one handler. The invisible one is optional, so a null in this list
    // is normal and is skipped.
    for (UIButton* button : {m_CloseButton.Get(), m_InvisibleCloseButton.Get(), m_ClaimButton.Get()}) {
        if (button != nullptr) {
            button->OnPressed.AddListener(
                ZarnTools::Callback<UIButton&>(this, &UIChargesRewardPanel::HandleClosePressed));
        }
    }
    Engine::TweenManager& tweens = GetRuntime().Tweens();
    if (Engine::Object* light = m_LightObject.Get(); light != nullptr && !m_RotateTween) {
        // The tween's functions capture a handle and not the raw pointer, so a step that runs
        // after the light is gone reads 0 and writes nothing.
        const Engine::Handle<Engine::Object> target(*light);
        const float start = light->LocalRotation();
        // One loop adds m_RotateVector.z degrees in m_RotateDuration, and Incremental starts the
        // next loop where the last one ended. From 0 with the defaults it turns 0 to 90 in the
        // first second, then 90 to 180, and so on. Linear easing keeps the speed even across the
        // joins; a Restart loop would jump back each time.
        Engine::Tween& rotate = tweens
                                    .To<float>([target] { return target ? target->LocalRotation() : 0.0f; },
                                               [target](const float& degrees) {
                                                   if (Engine::Object* o = target.Get()) {
                                                       o->SetLocalRotation(degrees);
                                                   }
                                               },
                                               start + m_RotateVector.z, m_RotateDuration)
                                    .From(start)
                                    .SetEase(Engine::Ease::Linear)
                                    .SetLoops(-1, Engine::LoopType::Incremental)
                                    .SetTarget(*light);
        m_RotateTween = Engine::Handle<Engine::Tween>(rotate);
    }
    if (Engine::Image* icon = m_HintTypeIcon.Get(); icon != nullptr && !m_PulseTween) {
        const float size = m_PulseSizeIncrease;
        // Yoyo runs the scale to 1.1 in 0.3 seconds and back in the next 0.3, without end.
        Engine::Tween& pulse =
            tweens.ScaleTo(icon->GetObject(), size, m_PulseDuration).SetLoops(-1, Engine::LoopType::Yoyo);
        m_PulseTween = Engine::Handle<Engine::Tween>(pulse);
    }
}

void UIChargesRewardPanel::OnDestroy() {
    // Both tweens loop forever (-1), so they would not end by themselves; their handles are kept
    // for this.
    for (auto* tween : {&m_RotateTween, &m_PulseTween}) {
        if (Engine::Tween* t = tween->Get()) {
            t->Kill();
        }
    }
    for (UIButton* button : {m_CloseButton.Get(), m_InvisibleCloseButton.Get(), m_ClaimButton.Get()}) {
        if (button != nullptr) {
            button->OnPressed.RemoveListener(
                ZarnTools::Callback<UIButton&>(this, &UIChargesRewardPanel::HandleClosePressed));
        }
    }
    UIPanel::OnDestroy();
}

// The caller picks the title, so the panel can serve other occasions, while the claim button's
// text is fixed by CLAIM_KEY.
void UIChargesRewardPanel::InitializeLabels(std::string_view titleKey) {
    if (UILabel* title = m_CongratsLabel.Get()) {
        title->SetLocalizationKey(titleKey);
    }
    if (UIButton* claim = m_ClaimButton.Get(); claim != nullptr && claim->Label() != nullptr) {
        claim->Label()->SetLocalizationKey(CLAIM_KEY);
    }
}

void UIChargesRewardPanel::SetReward(int value, ETipType type) {
    m_HintType = type;
    m_CurrencyToEarn = std::to_string(value);
    if (UILabel* label = m_RewardValueLabel.Get()) {
        label->SetRawText(m_CurrencyToEarn);
    }
    const HintIconsRegistry* registry = m_HintIconsRegistry.Get();
    // A missing registry and a type without an icon both end as a null sprite; the image then
    // keeps the sprite it had, while the number is still updated.
    const Engine::SpriteName* sprite = registry != nullptr ? registry->GetIcon(type) : nullptr;
    if (Engine::Image* icon = m_HintTypeIcon.Get(); icon != nullptr && sprite != nullptr) {
        icon->SetSprite(sprite->value);
    }
}

// The flag is never cleared, so a panel closes once and is not meant to be reused. It absorbs a
// second press, on the same button or another, that comes before the panel is gone.
void UIChargesRewardPanel::HandleClosePressed(UIButton& /*button*/) {
    if (m_Closing) {
        return;
    }
    m_Closing = true;
    Close();
}

} // namespace Orvel
