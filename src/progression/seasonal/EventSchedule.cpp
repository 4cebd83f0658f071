/*
 * Decides from the current UTC month whether the Christmas event runs and whether the snow panel
 * may appear; nothing is stored, so each call follows the given clock.
 */
#include "progression/seasonal/EventSchedule.h"

#include "progression/time/GameClock.h"

namespace Orvel {
namespace SeasonMonths {

constexpr int DECEMBER = 12;
constexpr int JANUARY = 1;

int UtcMonth(const Platform::Clock* clock) {
    return GameClock(clock).UtcNow().Month();
}

} // namespace SeasonMonths

bool EventSchedule::IsChristmasTime(const Platform::Clock* clock) {
    return SeasonMonths::UtcMonth(clock) == SeasonMonths::DECEMBER;
}

Orvel::EventType EventSchedule::GetEventType(const Platform::Clock* clock) {
    // None never meets the condition, so outside December the loop runs out and the return below
    // answers.
    for (Orvel::EventType type : {Orvel::EventType::None, Orvel::EventType::Christmas}) {
        if (type == Orvel::EventType::Christmas && IsChristmasTime(clock)) {
            return type;
        }
    }
    return Orvel::EventType::None;
}

bool EventSchedule::GetActiveEvent(Orvel::EventType type, const Platform::Clock* clock) {
    return type == Orvel::EventType::Christmas && IsChristmasTime(clock);
}

bool EventSchedule::CanSnowPanelBeCreated(const Platform::Clock* clock) {
    const int month = SeasonMonths::UtcMonth(clock);
    // The panel outlasts the event: in January this is true while IsChristmasTime is already
    // false.
    return month == SeasonMonths::DECEMBER || month == SeasonMonths::JANUARY;
}

} // namespace Orvel
