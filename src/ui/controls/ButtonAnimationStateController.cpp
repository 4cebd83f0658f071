/*
 * Decides once, when the component starts, whether the button's animator runs, by checking the
 * configured mode against the first-start flag. A later change of that flag has no effect on an
 * animator already set up here.
 */
#include "ui/controls/ButtonAnimationStateController.h"

#include "engine/anim/Animator.h"
#include "toolkit/save/AppUtils.h"

namespace Orvel {

void ButtonAnimationStateController::DescribeFields(Engine::Fields& fields) {
    fields.Required("Animator", m_Animator);
    fields.Optional("AnimationMode", m_AnimationMode);
}

bool ButtonAnimationStateController::IsConditionMet() const {
    switch (m_AnimationMode) {
    case EAnimationCondition::BeforeFirstStart:
        return AppUtils::IsFirstStart();
    case EAnimationCondition::AfterFirstStart:
        return !AppUtils::IsFirstStart();
    // Always shares the default branch, so an unknown mode value lets the animation play.
    case EAnimationCondition::Always:
    default:
        return true;
    }
}

void ButtonAnimationStateController::OnStart() {
    Engine::Animator* animator = m_Animator.Get();
    if (animator == nullptr) {
        return;
    }
    const bool met = IsConditionMet();
    // Culling and the enabled flag are set from the same result, so they cannot disagree.
    animator->SetCulling(met ? Engine::AnimatorCulling::AlwaysAnimate : Engine::AnimatorCulling::CullCompletely);
    // Culled, the engine's animator stands still only off screen; a button on screen must stand still too.
    animator->SetEnabled(met);
}

} // namespace Orvel
