/*
 * Turns achievement records into JSON text and back, for one entry or for the whole list. ToJson
 * on either type builds its JSON through Write. Deserialize goes the other way: ParseText yields a
 * JSON value or nothing, then Read checks it member by member. Faults travel outwards as an empty
 * optional, so one bad entry rejects the whole list and not just itself.
 */
#include "progression/records/AchievementDefinitions.h"

#include <nlohmann/json.hpp>

#include "progression/records/StoredNumbers.h"

namespace Orvel::Network {
namespace AchievementRecordJson {

using Json = nlohmann::ordered_json;

// These names are the stored format. ReadInt accepts an absent member, so a renamed number would
// load from older text as its default without an error.
constexpr const char* ACHI = "achi";
constexpr const char* DATE = "date";
constexpr const char* TIER = "tier";
constexpr const char* CLAIMED = "claimed";
constexpr const char* ACHIEVEMENTS = "achievements";

Json Write(const AchievementDefinition& record) {
    Json json;
    json[ACHI] = record.Achievement;
    // An unset date is written as an explicit null, which Read takes the same way as a missing
    // member.
    json[DATE] = record.CompetitionDate ? Json(*record.CompetitionDate) : Json(nullptr);
    json[TIER] = record.Tier;
    json[CLAIMED] = record.Claimed;
    return json;
}

/// A whole-number member; absent keeps the default, anything but a whole number is a fault.
bool ReadInt(const Json& object, const char* name, int& target) {
    const auto it = object.find(name);
    if (it == object.end()) {
        return true;
    }
    // The target is assigned only after the value has passed, so a fault leaves the default in
    // place.
    const std::optional<int> value = StoredNumbers::ReadWhole<int>(*it);
    if (!value) {
        return false;
    }
    target = *value;
    return true;
}

std::optional<AchievementDefinition> Read(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    AchievementDefinition record;
    if (!ReadInt(json, ACHI, record.Achievement) || !ReadInt(json, TIER, record.Tier) ||
        !ReadInt(json, CLAIMED, record.Claimed)) {
        return std::nullopt;
    }
    if (const auto date = json.find(DATE); date != json.end() && !date->is_null()) {
        // The type is checked first because get<std::string> throws on any other kind of value.
        if (!date->is_string()) {
            return std::nullopt;
        }
        record.CompetitionDate = date->get<std::string>();
    }
    return record;
}

std::optional<Json> ParseText(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, tested next.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    return json;
}

} // namespace AchievementRecordJson

std::string AchievementDefinition::ToJson() const {
    // The replace handler puts a substitute character in place of invalid UTF-8 in the date, where
    // the default handler would throw.
    return AchievementRecordJson::Write(*this).dump(-1, ' ', false,
                                                    AchievementRecordJson::Json::error_handler_t::replace);
}

std::optional<AchievementDefinition> AchievementDefinition::Deserialize(std::string_view text) {
    const auto json = AchievementRecordJson::ParseText(text);
    return json ? AchievementRecordJson::Read(*json) : std::nullopt;
}

std::string AchievementDefinitions::ToJson() const {
    using AchievementRecordJson::Json;
    Json json;
    if (Achievements) {
        Json list = Json::array();
        for (const AchievementDefinition& entry : *Achievements) {
            list.push_back(AchievementRecordJson::Write(entry));
        }
        json[AchievementRecordJson::ACHIEVEMENTS] = std::move(list);
    } else {
        json[AchievementRecordJson::ACHIEVEMENTS] = nullptr;
    }
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<AchievementDefinitions> AchievementDefinitions::Deserialize(std::string_view text) {
    const auto json = AchievementRecordJson::ParseText(text);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    AchievementDefinitions record;
    const auto list = json->find(AchievementRecordJson::ACHIEVEMENTS);
    if (list == json->end() || list->is_null()) {
        return record;
    }
    if (!list->is_array()) {
        return std::nullopt;
    }
    // The list is set before the loop so that "[]" loads as an empty list, distinct from the unset
    // list that null gives.
    record.Achievements.emplace();
    for (const auto& item : *list) {
        std::optional<AchievementDefinition> entry = AchievementRecordJson::Read(item);
        if (!entry) {
            return std::nullopt;
        }
        record.Achievements->push_back(std::move(*entry));
    }
    return record;
}

} // namespace Orvel::Network
