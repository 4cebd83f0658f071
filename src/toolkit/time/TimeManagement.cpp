/*
 * Runs the game's pausable per-frame listeners and measures time from the creation of a lazily
 * built service. The updater component calls `CustomUpdate` each frame and then looks at the pause
 * key. The service copies the configured clock when it is built, so `SetClock` must come before
 * the first `Get` to affect it. The static reset drops both the service and the clock.
 */
#include "toolkit/time/TimeManagement.h"

#include <chrono>
#include <memory>

#include "engine/core/Runtime.h"
#include "platform/log/Log.h"
#include "toolkit/core/Statics.h"

namespace Orvel {
namespace TimeManagementState {

constexpr double MICROS_PER_MINUTE = 60.0 * 1000.0 * 1000.0;

std::unique_ptr<TimeManagement>& Instance() {
    static std::unique_ptr<TimeManagement> instance;
    return instance;
}

TimeManagement::Clock& ConfiguredClock() {
    static TimeManagement::Clock clock;
    return clock;
}

std::int64_t MachineUtcMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void Reset() {
    Instance().reset();
    // Clearing the clock as well keeps the next service from calling into a clock whose owner may
    // be gone.
    ConfiguredClock() = nullptr;
}

} // namespace TimeManagementState

TimeManagement& TimeManagement::Get() {
    auto& instance = TimeManagementState::Instance();
    if (!instance) {
        instance = std::make_unique<TimeManagement>(TimeManagementState::ConfiguredClock());
        ZarnTools::RegisterStaticReset(&TimeManagementState::Reset);
    }
    return *instance;
}

void TimeManagement::SetClock(Clock clock) {
    TimeManagementState::ConfiguredClock() = std::move(clock);
    // Registered here too, because a clock can be set without the service ever being created;
    // running `Reset` twice does no harm.
    ZarnTools::RegisterStaticReset(&TimeManagementState::Reset);
}

TimeManagement::TimeManagement(Clock clock) : m_Clock(std::move(clock)) {
    if (!m_Clock) {
        m_Clock = &TimeManagementState::MachineUtcMicros;
    }
    m_GameStartTime = m_Clock();
}

void TimeManagement::SetPauseState(bool newIsPaused) {
    // Set before the listeners run, so one that asks `IsPaused` already sees the new state.
    m_GamePaused = newIsPaused;
    Log::Warning("PauseState: {}", m_GamePaused ? "True" : "False");
    PauseListeners.Invoke(m_GamePaused);
}

void TimeManagement::SwitchPauseState() {
    SetPauseState(!m_GamePaused);
}

void TimeManagement::CustomUpdate() {
    if (!m_GamePaused) {
        TimeDependantUpdate.Invoke();
    }
}

double TimeManagement::InGameMinutes() const {
    // Paused time is included, since only the clock difference counts: 90,000,000 microseconds
    // give 1.5 minutes.
    return static_cast<double>(m_Clock() - m_GameStartTime) / TimeManagementState::MICROS_PER_MINUTE;
}

void TimeManagement_Updater::OnUpdate() {
    TimeManagement& time = TimeManagement::Get();
    // Runs before the key check, so a pause takes effect on the next frame: listeners still run in
    // the frame of the key press.
    time.CustomUpdate();
    if (GetRuntime().GetInput().GetKeyDown(Engine::Key::P)) {
        time.SwitchPauseState();
    }
}

} // namespace Orvel
