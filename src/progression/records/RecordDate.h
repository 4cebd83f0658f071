#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/values/DateTime.h"

namespace Orvel {

/// The one text form of a moment inside stored records and keys, whatever the device's locale: ISO 8601 in UTC,
/// "2026-03-10T12:00:00.5Z", the fraction of a second written only as far as it has digits.
class RecordDate {
public:
    /// The earliest and latest moments a record can hold: 0001-01-01 and the last tick of 9999-12-31.
    static Engine::DateTime MinValue();
    static Engine::DateTime MaxValue();

    static std::string ToText(Engine::DateTime moment);
    /// Also reads seven fraction digits, an offset instead of "Z", or no zone at all (read as UTC).
    static std::optional<Engine::DateTime> Parse(std::string_view text);
};

} // namespace Orvel
