#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// The game's clock service: per-frame listeners that run only while the game is not paused, the pause switch,
/// and the minutes since the service was created.
class TimeManagement {
public:
    /// Microseconds since the Unix epoch, in UTC.
    using Clock = std::function<std::int64_t()>;
    using TimeListener = ZarnTools::Callback<>;
    using PauseListener = ZarnTools::Callback<bool>;

    /// Per-frame listeners, with the semantics of the toolkit events.
    ZarnTools::Event<> TimeDependantUpdate;
    /// Called with the new pause state on every change of the switch.
    ZarnTools::Event<bool> PauseListeners;

    /// The service, created on first use at "now" of the clock.
    static TimeManagement& Get();
    /// The clock that the next created service reads (the engine's virtual or real clock); the machine's UTC
    /// clock when none is given.
    static void SetClock(Clock clock);

    explicit TimeManagement(Clock clock);

    /// Sets the switch, logs it and tells the pause listeners, also when the value does not change.
    void SetPauseState(bool newIsPaused);
    void SwitchPauseState();
    bool IsPaused() const { return m_GamePaused; }
    /// Clears the switch without logging or telling anyone.
    void Reset() { m_GamePaused = false; }
    /// Runs the per-frame listeners once unless paused.
    void CustomUpdate();
    /// Minutes, with their fraction, since the service was created.
    double InGameMinutes() const;
    std::int64_t GameStartTimeMicros() const { return m_GameStartTime; }

private:
    Clock m_Clock;
    bool m_GamePaused = false;
    std::int64_t m_GameStartTime = 0;
};

/// Drives the time service once per frame; the P key switches the pause.
class TimeManagement_Updater final : public Engine::Component {
protected:
    void OnUpdate() override;
};

} // namespace Orvel
