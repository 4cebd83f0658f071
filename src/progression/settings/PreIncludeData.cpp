/*
 * Edits two JSON documents in the save: an array of owned items and an object that maps an avatar
 * part to the item worn there. Each is checked as a whole, changed in memory and written back, so
 * a single malformed item makes the whole document count as unreadable. A repeated call appends
 * the same ids again, so running it once per grant is up to the caller.
 */
#include "progression/settings/PreIncludeData.h"

#include <array>
#include <string>

#include "progression/records/RecordJson.h"
#include "progression/records/StoredDocument.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace AvatarDocuments {
using Network::RecordJson::Json;

constexpr const char* PART = "Part";
constexpr const char* SPRITE_ITEM_ID = "SpriteItemID";
// The avatar parts by number, as the worn document names them.
constexpr std::array<std::string_view, 8> PART_NAMES = {"None", "SkinTone", "Hair",    "Brow",
                                                        "Eye",  "Lips",     "StarBgc", "Accessories"};

// Part 7 gives "Accessories"; a part outside 0 to 7 falls back to its digits, so 8 gives "8".
std::string PartName(int part) {
    if (part >= 0 && part < static_cast<int>(PART_NAMES.size())) {
        return std::string(PART_NAMES[static_cast<std::size_t>(part)]);
    }
    return std::to_string(part);
}

// Both values must be JSON integers: 7 passes, while 7.0 and "7" do not.
bool IsItem(const Json& item) {
    if (!item.is_object()) {
        return false;
    }
    const auto part = item.find(PART);
    const auto sprite = item.find(SPRITE_ITEM_ID);
    return part != item.end() && part->is_number_integer() && sprite != item.end() && sprite->is_number_integer();
}

Json Item(int part, int spriteId) {
    Json item = Json::object();
    item[PART] = part;
    item[SPRITE_ITEM_ID] = spriteId;
    return item;
}

std::optional<Json> ParseOwned(std::string_view text) {
    // Malformed text makes parse throw, so the empty result covers just valid JSON of the wrong
    // shape.
    Json owned = Json::parse(text);
    if (!owned.is_array()) {
        return std::nullopt;
    }
    for (const Json& item : owned) {
        if (!IsItem(item)) {
            return std::nullopt;
        }
    }
    return owned;
}

std::optional<Json> ParseWorn(std::string_view text) {
    Json worn = Json::parse(text);
    if (!worn.is_object()) {
        return std::nullopt;
    }
    for (const auto& [part, item] : worn.items()) {
        if (!IsItem(item)) {
            return std::nullopt;
        }
    }
    return worn;
}

/// The stored document when the key exists and reads as one; otherwise the empty one.
Json Read(std::string_view key, Json empty, std::optional<Json> (*parse)(std::string_view)) {
    if (!ZarnTools::SaveManager::Get().IsKeyExist(key)) {
        return empty;
    }
    auto stored = StoredDocument::Load<Json>(key, parse);
    return stored ? std::move(*stored) : empty;
}

} // namespace AvatarDocuments

void PreIncludeData::PreIncludeKitAvatar(int part, std::span<const int> itemIds, bool wearFirst) {
    using AvatarDocuments::Json;
    Json worn = AvatarDocuments::Read(EDITOR_AVATAR_WEARING_KEY, Json::object(), AvatarDocuments::ParseWorn);
    Json owned = AvatarDocuments::Read(EDITOR_AVATAR_STAFF_KEY, Json::array(), AvatarDocuments::ParseOwned);
    const std::string name = AvatarDocuments::PartName(part);
    // A worn part may be keyed by name or by number, so "Accessories" and "7" both count as worn.
    // A new entry is written under the name.
    const bool isWorn = worn.contains(name) || worn.contains(std::to_string(part));
    if (wearFirst && !isWorn && !itemIds.empty()) {
        worn[name] = AvatarDocuments::Item(part, itemIds.front());
    }
    // Ownership does not depend on wearing: for ids 68 and 75 both are added, while only 68 can be
    // put on.
    for (int id : itemIds) {
        owned.push_back(AvatarDocuments::Item(part, id));
    }
    auto& save = ZarnTools::SaveManager::Get();
    // Both documents are written even when no id was given, so one that could not be read is then
    // replaced by the empty one.
    save.SaveString(EDITOR_AVATAR_STAFF_KEY, Network::RecordJson::DumpIndented(owned));
    save.SaveString(EDITOR_AVATAR_WEARING_KEY, Network::RecordJson::DumpIndented(worn));
}

} // namespace Orvel
