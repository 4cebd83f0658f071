#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "toolkit/events/Event.h"

namespace Engine {
class RectTransform;
class Tween;
} // namespace Engine

namespace Orvel {

/// The parchment of a game-over panel: it unrolls by growing its height and rolls up again, with the scroll's
/// sounds, and tells when either movement has ended. Given a content to fit, it unrolls only as far as that content
/// and its margin need, so that rows hidden for this outcome leave no empty band on the paper.
class UIFoldView : public Engine::Component {
public:
    static constexpr std::string_view FOLD_OUT_AUDIO_KEY = "Scroll_Roll_Out";
    static constexpr std::string_view FOLD_IN_AUDIO_KEY = "Scroll_Roll_In";

    ZarnTools::Event<> OnFoldAnimationComplete;

    void DescribeFields(Engine::Fields& fields) override;

    void PlayUnfoldAnimation(float delay);
    void PlayFoldAnimation(float delay);
    /// The rolled-up height at once, the width kept.
    void SetFoldedView();
    bool IsAnimating() const;
    /// The height the paper unrolls to: the fitted content's preferred height and margin, never above the maximum.
    float UnfoldedHeight() const;

protected:
    void OnDestroy() override;

private:
    void KillTween();
    void TweenHeight(float height, float duration, float delay, bool soundOnStart);

    Engine::Handle<Engine::RectTransform> m_FoldTarget;
    Engine::Handle<Engine::RectTransform> m_FitContent;
    float m_FitMargin = 0;
    float m_MaxHeightValue = 1550;
    float m_MinHeightValue = 260;
    float m_UnfoldTime = 0.6f;
    float m_FoldTime = 0.6f;
    Engine::Handle<Engine::Tween> m_FoldTweener;
};

} // namespace Orvel
