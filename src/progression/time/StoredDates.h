#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/values/DateTime.h"

namespace Orvel {

/// The one text form in which dates are stored, whatever the device's language or region: ISO 8601 with the
/// fraction of a second only as long as it needs to be, "Z" for UTC or the zone's offset for a local moment.
class StoredDates {
public:
    /// "2026-03-10T22:00:00Z", "2026-03-10T22:00:00.25Z".
    static std::string ToUtcText(Engine::DateTime utc);
    /// The wall-clock reading of the instant with the zone's offset: "2026-03-10T23:00:00+01:00".
    static std::string ToLocalText(Engine::DateTime utc, Engine::TimeSpan offset);
    /// The instant that a stored text names; nothing when the text is no such date.
    static std::optional<Engine::DateTime> Parse(std::string_view text) { return Engine::DateTime::TryParse(text); }
};

} // namespace Orvel
