#pragma once

#include <functional>
#include <queue>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Orvel {

enum class EFadeRequest { FadeIn = 0, FadeOut = 1 };

/// A queued fade. Nothing queues one; the type stays for the fader's unused queue.
struct FadeRequest {
    EFadeRequest FadeType = EFadeRequest::FadeIn;
    std::function<void()> DoneCallback;
    bool Immediate = false;
    float Delay = 0;
};

/// Fades the canvas group of its object in and out, one fade at a time.
class Fade : public Engine::Component {
public:
    using DoneCallback = std::function<void()>;

    void DescribeFields(Engine::Fields& fields) override;

    void SetAlpha(float alpha);
    void FadeIn(DoneCallback doneCallback, bool immediate, float delay, bool makeInteractableOnShow);
    void FadeOut(DoneCallback doneCallback, bool immediate, float delay, bool disableInteractableOnHide);
    /// Completes and forgets both running fades.
    void ClearTweens();
    void OverrideVisibleAlfa(float alfa);
    void OverrideHiddenAlfa(float alfa);
    bool CheckForCallbackExecution() const;

    bool IsExecutingOnDoneCallback() const { return m_IsExecutingOnDoneCallback; }
    Engine::CanvasGroup* CanvasGroup();

    float FadeAnimationTime = 0.33f;
    float FadeOutAnimationTime = 0.33f;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Run(bool fadeIn, DoneCallback doneCallback, bool immediate, float delay, bool changeInteractivity);

    Engine::Handle<Engine::CanvasGroup> m_CanvasGroup;
    float m_VisibleAlfa = 1;
    float m_HiddenAlfa = 0;
    bool m_IsExecutingOnDoneCallback = false;
    Engine::Handle<Engine::Tween> m_FadeIn;
    Engine::Handle<Engine::Tween> m_FadeOut;
    std::queue<FadeRequest> m_FadeQueue;
};

} // namespace Orvel
