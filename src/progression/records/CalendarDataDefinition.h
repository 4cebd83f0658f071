#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/values/DateTime.h"

namespace Orvel::Network {

/// The document stored under "calendar_data": {"last_opened": UTC date-time, "days_opened": 0 to 15}.
struct CalendarDataDefinition {
    /// The value of a date that the document leaves out: 1 January of the year 1.
    static Engine::DateTime MinimumDate() { return Engine::DateTime::FromParts(1, 1, 1); }

    Engine::DateTime LastOpenedDate = MinimumDate();
    int DaysOpened = 0;

    std::string ToJson() const;
    static std::string ToJson(const CalendarDataDefinition& record) { return record.ToJson(); }
    /// Nothing for the empty text and for a text that is not such a document; a missing member keeps its
    /// default, a whole number beyond 32 bits saturates.
    static std::optional<CalendarDataDefinition> Deserialize(std::string_view text);
};

} // namespace Orvel::Network
