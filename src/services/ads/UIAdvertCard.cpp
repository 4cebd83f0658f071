/*
 * Runs the placeholder card from opening to closing. Opening freezes game time and starts the
 * countdown, each update lowers it, and either its end or the close button leads to the one
 * finishing step that restores time, destroys the card and reports. Destruction from outside
 * restores time too, but reports nothing.
 */
#include "services/ads/UIAdvertCard.h"

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Orvel {

void UIAdvertCard::DescribeFields(Engine::Fields& fields) {
    fields.Required("Kind", m_Kind);
    fields.Required("Countdown", m_Countdown);
    fields.Required("CloseButton", m_CloseButton);
}

void UIAdvertCard::OnCreate() {
    if (Engine::Button* close = m_CloseButton.Get()) {
        close->OnClick.Connect(*this, [this] { CloseEarly(); });
    }
}

void UIAdvertCard::Open(bool rewarded, ClosedCallback closed) {
    m_Rewarded = rewarded;
    m_Closed = std::move(closed);
    m_SecondsLeft = COUNTDOWN_SECONDS;
    // The time scale is saved on the first opening only; a second Open would otherwise save the
    // frozen 0 and leave the game stopped after closing.
    if (!m_Open) {
        Engine::Time& time = GetRuntime().GetTime();
        m_SavedTimeScale = time.TimeScale();
        time.SetTimeScale(0);
    }
    m_Open = true;
    if (Engine::Label* kind = m_Kind.Get()) {
        kind->SetText(rewarded ? "Rewarded video" : "Advert break");
    }
    GetObject().SetActive(true);
    ShowCount();
}

void UIAdvertCard::CloseEarly() {
    if (m_Open) {
        Finish(m_SecondsLeft <= 0);
    }
}

void UIAdvertCard::OnUpdate() {
    if (!m_Open) {
        return;
    }
    // Unscaled time is needed because the card itself set the time scale to 0, and scaled time
    // would hold the countdown at 3.
    m_SecondsLeft -= GetRuntime().GetTime().UnscaledDeltaTime();
    ShowCount();
    if (m_SecondsLeft <= 0) {
        Finish(true);
    }
}

void UIAdvertCard::ShowCount() {
    if (Engine::Label* countdown = m_Countdown.Get()) {
        // Rounds up, so 2.1 seconds left reads 3 and 0 appears only when the time is used up; a
        // negative rest is shown as 0.
        const int whole = static_cast<int>(std::ceil(std::max(m_SecondsLeft, 0.0f)));
        countdown->SetText(std::to_string(whole));
    }
}

void UIAdvertCard::Finish(bool watchedToEnd) {
    // Cleared first so that OnDestroy does not restore the time scale a second time.
    m_Open = false;
    GetRuntime().GetTime().SetTimeScale(m_SavedTimeScale);
    // Moved to a local so the call below does not depend on the component after Destroy; it comes
    // last, when game time already runs again.
    ClosedCallback closed = std::move(m_Closed);
    m_Closed = nullptr;
    GetObject().Destroy();
    if (closed) {
        closed(watchedToEnd);
    }
}

void UIAdvertCard::OnDestroy() {
    if (m_Open) {
        m_Open = false;
        GetRuntime().GetTime().SetTimeScale(m_SavedTimeScale);
    }
}

} // namespace Orvel
