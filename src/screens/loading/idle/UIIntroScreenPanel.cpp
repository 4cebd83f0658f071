/*
 * Plays a logo sequence as a chain of callbacks: Show starts the fade-in, its end starts a timed
 * break, and the break's end starts the fade-out, which raises OnDone. The logo's growth is a
 * separate tween started by Show, and the chain does not wait for it. Callbacks reach the panel
 * through a handle, so one that arrives after its destruction does nothing.
 */
#include "screens/loading/idle/UIIntroScreenPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "toolkit/core/CoroutineExtensions.h"
#include "ui/panels/Fade.h"

namespace Orvel {

void UIIntroScreenPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Optional("AnticipationBreak", m_AnticipationBreak);
    fields.Required("FadeLogo", m_FadeLogo);
    fields.Required("Logo", m_Logo);
    fields.Optional("LogoScaleFactor", m_LogoScaleFactor);
    fields.Optional("LogoScaleTime", m_LogoScaleTime);
}

void UIIntroScreenPanel::Show() {
    UIPanel::Show();
    Engine::Handle<UIIntroScreenPanel> self(this);
    if (Fade* fade = m_FadeLogo.Get()) {
        // Begins from transparent, so that a repeated Show fades in from the start again.
        fade->SetAlpha(0);
        fade->FadeIn(
            [self] {
                if (UIIntroScreenPanel* panel = self.Get()) {
                    panel->HandleLogoShown();
                }
            },
            false, 0, false);
    }
    Engine::Object* logo = m_Logo.Get();
    if (logo == nullptr) {
        return;
    }
    // A second Show could otherwise leave two tweens writing the same scale.
    if (Engine::Tween* running = m_LogoTween.Get()) {
        running->Kill(false);
    }
    // Growth starts from the scale the logo has now, which after an interrupted run is wherever
    // that run left it.
    const Engine::Vec3 from = logo->LocalScale();
    const Engine::Vec3 to{m_LogoScaleFactor, m_LogoScaleFactor, m_LogoScaleFactor};
    Engine::Handle<Engine::Object> target(logo);
    m_LogoTween =
        Engine::Handle<Engine::Tween>(&GetRuntime().Tweens().Progress(m_LogoScaleTime, [target, from, to](float t) {
            if (Engine::Object* live = target.Get()) {
                // Each axis is interpolated by itself: from 0.5 to 1, a t of 0.25 gives 0.5 + 0.5
                // * 0.25 = 0.625.
                live->SetLocalScale(
                    {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t});
            }
        }));
    m_LogoTween->SetTarget(*this);
}

// Ends a break that is still pending, so that two of them cannot each start a fade-out.
void UIIntroScreenPanel::HandleLogoShown() {
    CoroutineExtensions::KillCoroutine(*this, m_Routine);
    m_Routine = StartRoutine(HideLogoAfterBreak());
}

// The break counts from the end of the fade-in, not from the end of the growth.
Engine::Routine UIIntroScreenPanel::HideLogoAfterBreak() {
    co_await Engine::Wait::Seconds(m_AnticipationBreak);
    // Cleared first because FadeLogoOut can raise OnDone directly, and a listener should not find
    // a finished break still held here.
    m_Routine = {};
    FadeLogoOut();
}

void UIIntroScreenPanel::FadeLogoOut() {
    Fade* fade = m_FadeLogo.Get();
    // If the fade is gone by now, OnDone is raised at once, so the listener is not left waiting.
    if (fade == nullptr) {
        OnDone.Invoke();
        return;
    }
    fade->SetAlpha(1);
    Engine::Handle<UIIntroScreenPanel> self(this);
    fade->FadeOut(
        [self] {
            if (UIIntroScreenPanel* panel = self.Get()) {
                panel->OnDone.Invoke();
            }
        },
        false, 0, false);
}

// Ends both strands, the pending break and the growth, which run independently of each other.
void UIIntroScreenPanel::OnDestroy() {
    CoroutineExtensions::KillCoroutine(*this, m_Routine);
    if (Engine::Tween* running = m_LogoTween.Get()) {
        running->Kill(false);
    }
    m_LogoTween.Reset();
}

} // namespace Orvel
