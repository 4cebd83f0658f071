/*
 * Fills a row of stars one after another and reports when the last is full. The controller gives
 * each star a longer delay than the one before, and each star runs its own tween and raises its
 * start and end events. The last star's end only sets a flag, which the controller's next update
 * turns into the completion event, so its listeners run outside the tween's callback.
 */
#include "screens/gameover/GameOverStars.h"

#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "platform/log/Log.h"
#include "services/device/VibrationAnimationController.h"

namespace Orvel {

void UIFilledStar::DescribeFields(Engine::Fields& fields) {
    fields.Required("StarFill", m_StarFill);
    fields.Optional("FillTime", m_FillTime);
}

void UIFilledStar::OnCreate() {
    // The buzz hangs on the start event, which the tween raises, so it comes with the fill and not
    // with the call that schedules it.
    OnAnimationStart.AddListener({this, &UIFilledStar::Vibrate});
}

void UIFilledStar::Vibrate() {
    if (VibrationAnimationController* haptics = VibrationAnimationController::Existing()) {
        haptics->StarFillingVibration();
    }
}

void UIFilledStar::SetFillValue(float value) {
    if (Engine::Image* fill = m_StarFill.Get()) {
        fill->SetFillAmount(value);
    }
}

float UIFilledStar::FillValue() const {
    const Engine::Image* fill = m_StarFill.Get();
    return fill != nullptr ? fill->FillAmount() : 0.0f;
}

void UIFilledStar::PlayStarFillAnimation(float delay) {
    // The tween runs from the current fill to 1, so the fill must be emptied first. Any earlier
    // tween is stopped, or two would write the same image.
    SetFillValue(0);
    if (Engine::Tween* running = m_FillIn.Get()) {
        running->Kill();
    }
    Engine::Tween& tween = GetRuntime()
                               .Tweens()
                               .To<float>([this] { return FillValue(); },
                                          [this](const float& value) { SetFillValue(value); }, 1.0f, m_FillTime)
                               .SetDelay(delay)
                               .SetTarget(*this)
                               .OnStart([this] { OnAnimationStart.Invoke(); })
                               .OnComplete([this] {
                                   // The handle is emptied before the event, so a listener that
                                   // starts a new fill does not have its fresh handle wiped
                                   // afterwards.
                                   m_FillIn = {};
                                   OnAnimationComplete.Invoke();
                               });
    m_FillIn = Engine::Handle<Engine::Tween>(tween);
}

void UIFilledStar::OnDestroy() {
    OnAnimationStart.RemoveAllListeners();
    OnAnimationComplete.RemoveAllListeners();
    // The tween's callbacks hold a bare pointer to this star, so it must not outlive the star.
    if (Engine::Tween* running = m_FillIn.Get()) {
        running->Kill();
    }
    m_FillIn = {};
}

void GameOverStarController::DescribeFields(Engine::Fields& fields) {
    fields.Required("FilledStars", m_FilledStars);
    fields.Optional("ShowStarsDelay", m_ShowStarsDelay);
    fields.Optional("InitShowStarsDelay", m_InitShowStarsDelay);
}

void GameOverStarController::OnCreate() {
    ClearFills();
}

void GameOverStarController::ClearFills() {
    for (const Engine::Handle<UIFilledStar>& star : m_FilledStars) {
        if (UIFilledStar* s = star.Get()) {
            s->SetFillValue(0);
        }
    }
}

void GameOverStarController::PlayStarsFillAnimations(int starsToFill) {
    ClearFills();
    // A negative count, or one above the length of the row, leaves the stars empty and starts no
    // fill. A count of 0 passes the check but also starts none.
    if (starsToFill < 0 || m_FilledStars.size() < static_cast<std::size_t>(starsToFill)) {
        Log::Error("Insuffitient stars to fill !");
        return;
    }
    for (int i = 0; i < starsToFill; ++i) {
        UIFilledStar* star = m_FilledStars[static_cast<std::size_t>(i)].Get();
        if (star == nullptr) {
            continue;
        }
        if (i == starsToFill - 1) {
            star->OnAnimationComplete.AddListener({this, &GameOverStarController::HandleLastStarFilled});
        }
        // With the default delays three stars start at 0.45, 1.2 and 1.95 seconds; at the default
        // fill time of 0.4 the last is full at about 2.35.
        star->PlayStarFillAnimation(m_InitShowStarsDelay + m_ShowStarsDelay * static_cast<float>(i));
    }
}

void GameOverStarController::OnUpdate() {
    if (m_StarsAnimationCompleted) {
        // The flag is cleared before the event so that one finished row is reported once.
        m_StarsAnimationCompleted = false;
        OnStarFillAnimationCompleted.Invoke();
    }
}

} // namespace Orvel
