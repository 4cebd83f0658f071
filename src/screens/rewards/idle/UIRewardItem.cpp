/*
 * Runs a reward item through its stages: hidden icon, question mark, then a burst that uncovers
 * the icon. Initialize only chooses the sprite; Show fades the item in and leads on to the
 * question mark, and ShowReward must be called separately to reveal the icon. The stages are
 * chained through fade callbacks, which hold a handle to the item instead of a bare pointer
 * because they can run after it is gone.
 */
#include "screens/rewards/idle/UIRewardItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/log/Log.h"
#include "progression/inventory/CurrencyEconomy.h"
#include "ui/icons/CurrencyIconsRegistry.h"
#include "ui/panels/Fade.h"

namespace Orvel {
namespace {

/// The question mark's close plays this long before it fades.
constexpr float REWARD_ITEM_CLOSE_SECONDS = 0.5f;

} // namespace

void UIRewardItem::DescribeFields(Engine::Fields& fields) {
    fields.Required("RewardIcon", m_RewardIcon);
    fields.Optional("QuestionmarkIconAnimator", m_QuestionmarkIconAnimator);
    fields.Required("QuestionmarkIconFade", m_QuestionmarkIconFade);
    fields.Optional("CurrencyIconsRegistry", m_CurrencyIconsRegistry);
    fields.Optional("VFXRoot", m_VFXRoot);
    fields.Optional("ExplosionEffect", m_ExplosionEffect);
}

// Sets the state the stages start from: the icon is inactive until ShowReward, and the question
// mark is transparent until its fade in.
void UIRewardItem::OnCreate() {
    if (Engine::Image* icon = m_RewardIcon.Get()) {
        icon->GetObject().SetActive(false);
    }
    if (Fade* question = m_QuestionmarkIconFade.Get()) {
        question->SetAlpha(0);
    }
}

void UIRewardItem::Initialize(const RewardDefinition& reward) {
    if (!reward.Currency) {
        Log::Error("TODO !");
        return;
    }
    const CurrencyIconsRegistry* icons = m_CurrencyIconsRegistry.Get();
    Engine::Image* icon = m_RewardIcon.Get();
    if (icons == nullptr || icon == nullptr) {
        return;
    }
    const int level = CurrencyEconomy::GetCurrencyLevel(*reward.Currency);
    // The currency's level helps to choose the icon. With no match the image keeps the sprite it
    // had.
    if (const Engine::SpriteName* sprite = icons->GetIcon(reward.Currency->CurrencyType(), level)) {
        icon->SetSprite(sprite->value);
    }
}

void UIRewardItem::Show(bool immediate, Done onDone) {
    Engine::Handle<UIRewardItem> self(this);
    FadeIn(
        [self, onDone = std::move(onDone)] {
            if (onDone) {
                onDone();
            }
            // Looked up only after onDone, because that callback may itself have destroyed the
            // item. The question mark therefore starts after onDone, not before it.
            if (UIRewardItem* item = self.Get()) {
                item->ShowQuestionMark(false, nullptr);
            }
        },
        immediate);
}

void UIRewardItem::ShowQuestionMark(bool immediate, Done onDone) {
    Fade* question = m_QuestionmarkIconFade.Get();
    if (question == nullptr) {
        // Without a question mark the step counts as finished at once, so a caller waiting on
        // onDone is not left hanging.
        if (onDone) {
            onDone();
        }
        return;
    }
    question->GetObject().SetActive(true);
    question->FadeIn(std::move(onDone), immediate, 0, false);
}

void UIRewardItem::ShowReward(bool immediate, Done onDone) {
    if (Engine::Animator* animator = m_QuestionmarkIconAnimator.Get()) {
        animator->SetTrigger("Close");
    }
    Engine::Handle<UIRewardItem> self(this);
    auto reveal = [self, onDone = std::move(onDone)] {
        UIRewardItem* item = self.Get();
        // If the item is gone, onDone is not run either.
        if (item == nullptr) {
            return;
        }
        Engine::DataLoader* loader = item->GetRuntime().GetService<Engine::DataLoader>();
        Engine::RectTransform* root = item->m_VFXRoot.Get();
        // The burst is optional: without a loader, root or template name the icon is still shown.
        if (loader != nullptr && root != nullptr && !item->m_ExplosionEffect.value.empty()) {
            loader->Instantiate(item->m_ExplosionEffect.value, &root->GetObject());
        }
        if (Engine::Image* icon = item->m_RewardIcon.Get()) {
            icon->GetObject().SetActive(true);
        }
        if (onDone) {
            onDone();
        }
    };
    Fade* question = m_QuestionmarkIconFade.Get();
    if (question == nullptr) {
        reveal();
        return;
    }
    // The 0.5 second delay leaves the Close animation time to play; an immediate reveal uses 0.
    question->FadeOut(std::move(reveal), immediate, immediate ? 0 : REWARD_ITEM_CLOSE_SECONDS, false);
}

void UIRewardItem::Hide(bool /*immediate*/) {
    Log::Error("TODO !");
}

} // namespace Orvel
