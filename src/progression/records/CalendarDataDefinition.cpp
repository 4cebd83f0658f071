/*
 * Writes and reads the calendar record as a JSON object with a UTC date text and a day count.
 * Deserialize starts from a default record and replaces only the members it finds, but a member
 * that is present and unreadable rejects the whole text.
 */
#include "progression/records/CalendarDataDefinition.h"

#include <nlohmann/json.hpp>

#include "progression/records/StoredNumbers.h"
#include "progression/time/StoredDates.h"

namespace Orvel::Network {
namespace CalendarRecordJson {

constexpr const char* LAST_OPENED = "last_opened";
constexpr const char* DAYS_OPENED = "days_opened";

} // namespace CalendarRecordJson

std::string CalendarDataDefinition::ToJson() const {
    // The ordered type keeps the members in the order they are assigned; reading looks them up by
    // name and does not depend on it.
    nlohmann::ordered_json json;
    json[CalendarRecordJson::LAST_OPENED] = StoredDates::ToUtcText(LastOpenedDate);
    json[CalendarRecordJson::DAYS_OPENED] = DaysOpened;
    return json.dump();
}

std::optional<CalendarDataDefinition> CalendarDataDefinition::Deserialize(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    CalendarDataDefinition record;
    if (const auto date = json.find(CalendarRecordJson::LAST_OPENED); date != json.end()) {
        // Anything but a string counts as a failed parse, so a null date is a fault here and not
        // the same as a missing one.
        const std::optional<Engine::DateTime> parsed =
            date->is_string() ? StoredDates::Parse(date->get<std::string>()) : std::nullopt;
        if (!parsed) {
            return std::nullopt;
        }
        record.LastOpenedDate = *parsed;
    }
    if (const auto days = json.find(CalendarRecordJson::DAYS_OPENED); days != json.end()) {
        const std::optional<int> parsed = StoredNumbers::ReadWhole<int>(*days);
        if (!parsed) {
            return std::nullopt;
        }
        record.DaysOpened = *parsed;
    }
    return record;
}

} // namespace Orvel::Network
