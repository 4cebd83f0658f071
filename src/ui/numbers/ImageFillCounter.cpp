/*
 * Drives an image's fill from full to empty as a countdown, fed either by its own seconds counter
 * or by a shared toolkit timer. StartTimer arms the own counter, SetExternalTimer chooses between
 * the two sources, and the update runs the matching branch. Listeners hear of the end through
 * OnTimerComplete, raised by the update for the own counter and by the timer's own event for the
 * external one.
 */
#include "ui/numbers/ImageFillCounter.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "toolkit/timer/Timer.h"

namespace Orvel {

void ImageFillCounter::DescribeFields(Engine::Fields& fields) {
    fields.Optional("TargetImage", m_TargetImage);
    fields.Optional("MaxTime", m_MaxTime);
}

Engine::Image* ImageFillCounter::TargetImage() {
    // Falls back to the image on the same object when the data names no target.
    if (m_TargetImage.IsEmpty()) {
        m_TargetImage = Engine::Handle<Engine::Image>(GetObject().GetComponent<Engine::Image>());
    }
    return m_TargetImage.Get();
}

void ImageFillCounter::OnCreate() {
    m_Timer = 0;
    if (Engine::Image* image = TargetImage()) {
        image->SetFillAmount(0);
    }
}

void ImageFillCounter::StartTimer(float startTime) {
    m_IsTimerComplete = false;
    // Holds the seconds left: a maximum of 10 with 3 already passed leaves 7. A start time at or
    // beyond the maximum leaves nothing, so the next own-timer update completes at once.
    m_Timer = m_MaxTime - startTime;
    if (Engine::Image* image = TargetImage()) {
        image->SetEnabled(true);
    }
}

void ImageFillCounter::Hide() {
    if (Engine::Image* image = TargetImage()) {
        image->SetEnabled(false);
    }
}

void ImageFillCounter::SetExternalTimer(std::shared_ptr<ZarnTools::Timer> timer) {
    // The old timer must lose its listener before it is replaced, or its completion would still
    // raise this counter's event.
    if (m_ExternalTimer) {
        m_ExternalTimer->OnComplete.RemoveListener(
            ZarnTools::Callback<>(this, &ImageFillCounter::HandleExternalTimerComplete));
    }
    m_ExternalTimer = std::move(timer);
    // A null timer puts the counter back on its own seconds.
    m_IsUsingExternalTimer = m_ExternalTimer != nullptr;
    if (m_ExternalTimer) {
        m_ExternalTimer->OnComplete.AddListener(
            ZarnTools::Callback<>(this, &ImageFillCounter::HandleExternalTimerComplete));
    }
}

void ImageFillCounter::HandleExternalTimerComplete() {
    OnTimerComplete.Invoke(*this);
}

void ImageFillCounter::OnUpdate() {
    if (m_IsUsingExternalTimer) {
        UpdateExternalTimer();
    } else {
        UpdateOwnTimer();
    }
}

void ImageFillCounter::UpdateOwnTimer() {
    Engine::Image* image = TargetImage();
    if (m_Timer > 0) {
        m_Timer -= GetRuntime().GetTime().DeltaTime();
        if (image != nullptr) {
            image->SetFillAmount(m_Timer / m_MaxTime);
        }
    }
    // The flag lets the event fire once for a StartTimer. It begins as true, so a counter that was
    // never started stays silent.
    if (m_Timer <= 0 && !m_IsTimerComplete) {
        m_IsTimerComplete = true;
        OnTimerComplete.Invoke(*this);
        if (image != nullptr) {
            image->SetFillAmount(0);
            image->SetEnabled(false);
        }
    }
}

void ImageFillCounter::UpdateExternalTimer() {
    Engine::Image* image = TargetImage();
    if (m_ExternalTimer->IsStarted()) {
        m_IsTimerComplete = false;
        const float total = m_ExternalTimer->TotalTime();
        if (image != nullptr && total > 0) {
            // Turns passed time into remaining share: 2 of 8 seconds gives (8 - 2) / 8 = 0.75. The
            // check on the total above avoids a division by zero.
            image->SetFillAmount((total - m_ExternalTimer->CurrentTime()) / total);
        }
    } else {
        m_IsTimerComplete = true;
        if (image != nullptr) {
            image->SetFillAmount(0);
        }
    }
}

void ImageFillCounter::OnDestroy() {
    // The timer is shared and can outlive this component, so the listener that points back here
    // has to be removed.
    if (m_ExternalTimer) {
        m_ExternalTimer->OnComplete.RemoveListener(
            ZarnTools::Callback<>(this, &ImageFillCounter::HandleExternalTimerComplete));
    }
}

} // namespace Orvel
