#pragma once

#include <cmath>

// The JSON reading and writing shared by the saved records. Include it from source files only: the JSON header
// is heavy.

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvel::Network::RecordJson {

/// Members keep the order in which they are written.
using Json = nlohmann::ordered_json;

/// A member that holds a value of the wrong kind; reading the record then gives no record.
class WrongKind : public std::runtime_error {
public:
    explicit WrongKind(std::string_view member) : std::runtime_error("wrong kind of value in " + std::string(member)) {}
};

/// Compact text; text that is not valid UTF-8 is written with replacement characters instead of failing.
inline std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Two-space indented text, as the avatar documents are kept.
inline std::string DumpIndented(const Json& json) {
    constexpr int INDENT = 2;
    return json.dump(INDENT, ' ', false, Json::error_handler_t::replace);
}

/// Parses a whole document whose top is an object and reads it with `read`. Empty text, text that is not JSON,
/// a top that is not an object and members of the wrong kind all give nothing; nothing here throws.
template <class T, class Read> std::optional<T> Deserialize(std::string_view text, Read&& read) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        const Json json = Json::parse(text);
        if (!json.is_object()) {
            return std::nullopt;
        }
        return read(json);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// The member, or null when the object lacks it.
inline const Json* Member(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

/// An integer member; an integer beyond 32 bits is clamped to them. Absent keeps the default; null, a fraction,
/// text or any other kind is wrong.
inline int ReadInt(const Json& object, const char* name, int fallback = 0) {
    const Json* value = Member(object, name);
    if (value == nullptr) {
        return fallback;
    }
    constexpr auto LOWEST = std::numeric_limits<int>::min();
    constexpr auto HIGHEST = std::numeric_limits<int>::max();
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        return number > static_cast<std::uint64_t>(HIGHEST) ? HIGHEST : static_cast<int>(number);
    }
    if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        return number < LOWEST ? LOWEST : number > HIGHEST ? HIGHEST : static_cast<int>(number);
    }
    // A whole number too large for 64 bits (written as 1e30, or with twenty digits) is still a count: it saturates.
    if (value->is_number_float()) {
        const double number = value->get<double>();
        if (std::isfinite(number) && std::floor(number) == number) {
            return number <= LOWEST ? LOWEST : number >= HIGHEST ? HIGHEST : static_cast<int>(number);
        }
    }
    throw WrongKind(name);
}

inline bool ReadBool(const Json& object, const char* name, bool fallback = false) {
    const Json* value = Member(object, name);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        throw WrongKind(name);
    }
    return value->get<bool>();
}

/// A text member; absent and null are both unset.
inline std::optional<std::string> ReadText(const Json& object, const char* name) {
    const Json* value = Member(object, name);
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        throw WrongKind(name);
    }
    return value->get<std::string>();
}

/// A nested object read with `read`; absent and null are both unset.
template <class T, class Read> std::optional<T> ReadObject(const Json& object, const char* name, Read&& read) {
    const Json* value = Member(object, name);
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_object()) {
        throw WrongKind(name);
    }
    return read(*value);
}

/// An array of objects, each read with `read`; null entries are skipped. Absent and null are both unset.
template <class T, class Read>
std::optional<std::vector<T>> ReadArray(const Json& object, const char* name, Read&& read) {
    const Json* value = Member(object, name);
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_array()) {
        throw WrongKind(name);
    }
    std::vector<T> items;
    items.reserve(value->size());
    for (const Json& entry : *value) {
        if (entry.is_null()) {
            continue;
        }
        if (!entry.is_object()) {
            throw WrongKind(name);
        }
        items.push_back(read(entry));
    }
    return items;
}

inline Json Text(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

template <class T> Json Object(const std::optional<T>& record) {
    return record ? ToJsonValue(*record) : Json(nullptr);
}

template <class T> Json Array(const std::optional<std::vector<T>>& items) {
    if (!items) {
        return Json(nullptr);
    }
    Json array = Json::array();
    for (const T& item : *items) {
        array.push_back(ToJsonValue(item));
    }
    return array;
}

} // namespace Orvel::Network::RecordJson

namespace Orvel::Network {

struct InventoryDefinition;
struct GameProgressDefinitions;
struct AchievementDefinitions;

// The documents that the backend's player profile carries inside itself.
RecordJson::Json ToJsonValue(const InventoryDefinition& record);
InventoryDefinition ReadInventoryDefinition(const RecordJson::Json& json);
RecordJson::Json ToJsonValue(const GameProgressDefinitions& record);
GameProgressDefinitions ReadGameProgressDefinitions(const RecordJson::Json& json);
RecordJson::Json ToJsonValue(const AchievementDefinitions& record);
AchievementDefinitions ReadAchievementDefinitions(const RecordJson::Json& json);

} // namespace Orvel::Network
