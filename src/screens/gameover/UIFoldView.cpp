/*
 * Rolls a scroll open and shut by tweening the height of one rectangle, and raises the same
 * completion event for both directions. Both play methods stop the running tween and pass through
 * `TweenHeight`, which keeps the new one in `m_FoldTweener`. Listeners must tell the directions
 * apart themselves and should be attached before playing, because a missing target completes
 * inside the call.
 */
#include "screens/gameover/UIFoldView.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/audio/AudioManager.h"

namespace Orvel {
namespace FoldViewDetail {

void PlayScrollSound(std::string_view key) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(key, false);
    }
}

} // namespace FoldViewDetail

void UIFoldView::DescribeFields(Engine::Fields& fields) {
    fields.Required("FoldTarget", m_FoldTarget);
    fields.Optional("MaxHeightValue", m_MaxHeightValue);
    fields.Optional("MinHeightValue", m_MinHeightValue);
    fields.Optional("UnfoldTime", m_UnfoldTime);
    fields.Optional("FoldTime", m_FoldTime);
    fields.Optional("FitContent", m_FitContent);
    fields.Optional("FitMargin", m_FitMargin);
}

float UIFoldView::UnfoldedHeight() const {
    const Engine::RectTransform* content = m_FitContent.Get();
    // Without content to fit, the scroll opens to its full maximum.
    if (content == nullptr) {
        return m_MaxHeightValue;
    }
    const float needed =
        Engine::LayoutSizes::Of(content->GetObject(), Engine::LayoutSource::AXIS_Y).preferred + m_FitMargin;
    // With limits of 100 and 500 and a margin of 20, content of 300 opens to 320, content of 600
    // to 500 and content of 10 to 100. `std::clamp` needs a minimum no greater than the maximum.
    return std::clamp(needed, m_MinHeightValue, m_MaxHeightValue);
}

void UIFoldView::SetFoldedView() {
    if (Engine::RectTransform* target = m_FoldTarget.Get()) {
        target->SetHeight(m_MinHeightValue);
    }
}

bool UIFoldView::IsAnimating() const {
    // A held handle means a running tween, since both completion and `KillTween` empty it.
    return static_cast<bool>(m_FoldTweener);
}

void UIFoldView::KillTween() {
    if (Engine::Tween* tween = m_FoldTweener.Get()) {
        tween->Kill();
    }
    m_FoldTweener = {};
}

void UIFoldView::PlayUnfoldAnimation(float delay) {
    KillTween();
    // The old tween must be stopped before this, or it could write its own height over the folded
    // one. The new tween then grows from the minimum.
    SetFoldedView();
    TweenHeight(UnfoldedHeight(), m_UnfoldTime, delay, false);
    // This sound plays at the call, without waiting for the delay; the folding sound waits for its
    // tween to start.
    FoldViewDetail::PlayScrollSound(FOLD_OUT_AUDIO_KEY);
}

void UIFoldView::PlayFoldAnimation(float delay) {
    // The height is not reset here, so a scroll caught halfway open rolls up from where it stands.
    KillTween();
    TweenHeight(m_MinHeightValue, m_FoldTime, delay, true);
}

void UIFoldView::TweenHeight(float height, float duration, float delay, bool soundOnStart) {
    Engine::RectTransform* target = m_FoldTarget.Get();
    if (target == nullptr) {
        // With nothing to animate, completion is raised at once so that a caller waiting for it
        // still moves on.
        OnFoldAnimationComplete.Invoke();
        return;
    }
    // The height callbacks go through a handle, so a rectangle destroyed during the tween is
    // skipped.
    const Engine::Handle<Engine::RectTransform> rect(target);
    Engine::Tween& tween = GetRuntime()
                               .Tweens()
                               .To<float>([rect] { return rect ? rect->Size().y : 0.0f; },
                                          [rect](const float& value) {
                                              if (Engine::RectTransform* r = rect.Get()) {
                                                  r->SetHeight(value);
                                              }
                                          },
                                          height, duration)
                               .SetDelay(delay)
                               .SetTarget(*this)
                               .OnComplete([this] {
                                   // Emptied before the event, so `IsAnimating` is already false
                                   // for listeners and a tween started by one of them keeps its
                                   // handle.
                                   m_FoldTweener = {};
                                   OnFoldAnimationComplete.Invoke();
                               });
    if (soundOnStart) {
        tween.OnStart([] { FoldViewDetail::PlayScrollSound(FOLD_IN_AUDIO_KEY); });
    }
    m_FoldTweener = Engine::Handle<Engine::Tween>(tween);
}

void UIFoldView::OnDestroy() {
    // Listeners go first, so nothing raised while the tween is being stopped can reach them. The
    // tween must go too, as its completion callback holds a bare pointer to this view.
    OnFoldAnimationComplete.RemoveAllListeners();
    KillTween();
}

} // namespace Orvel
