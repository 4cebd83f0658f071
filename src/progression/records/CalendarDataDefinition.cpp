#include "progression/records/CalendarDataDefinition.h"

#include "progression/records/RecordJson.h"

namespace Orvel::Network {
using RecordJson::Json;

namespace CalendarJsonNames {
constexpr const char* LAST_OPENED = "last_opened";
constexpr const char* DAYS_OPENED = "days_opened";
} // namespace CalendarJsonNames

CalendarDataDefinition ReadCalendarDataDefinition(const Json& json) {
    CalendarDataDefinition record;
    // An absent date keeps its default; a date that is there must be one (null included), or the days opened
    // mean nothing and the document is unreadable as a whole.
    if (RecordJson::Member(json, CalendarJsonNames::LAST_OPENED) != nullptr) {
        const auto text = RecordJson::ReadText(json, CalendarJsonNames::LAST_OPENED);
        const auto date = text ? RecordDate::Parse(*text) : std::nullopt;
        if (!date) {
            throw RecordJson::WrongKind(CalendarJsonNames::LAST_OPENED);
        }
        record.LastOpenedDate = *date;
    }
    record.DaysOpened = RecordJson::ReadInt(json, CalendarJsonNames::DAYS_OPENED);
    return record;
}

std::string CalendarDataDefinition::ToJson() const {
    Json json = Json::object();
    json[CalendarJsonNames::LAST_OPENED] = RecordDate::ToText(LastOpenedDate);
    json[CalendarJsonNames::DAYS_OPENED] = DaysOpened;
    return RecordJson::Dump(json);
}

std::optional<CalendarDataDefinition> CalendarDataDefinition::Deserialize(std::string_view text) {
    return RecordJson::Deserialize<CalendarDataDefinition>(text, ReadCalendarDataDefinition);
}

} // namespace Orvel::Network
