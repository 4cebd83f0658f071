#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/values/DateTime.h"
#include "progression/records/RecordDate.h"

namespace Orvel::Network {

/// The stored calendar, under "calendar_data": when it was last opened and on how many days.
struct CalendarDataDefinition {
    Engine::DateTime LastOpenedDate = RecordDate::MinValue();
    int DaysOpened = 0;

    std::string ToJson() const;
    static std::string ToJson(const CalendarDataDefinition& record) { return record.ToJson(); }
    /// A "last_opened" that is no date makes the whole text unreadable.
    static std::optional<CalendarDataDefinition> Deserialize(std::string_view text);
};

} // namespace Orvel::Network
