/*
 * Converts the avatar catalogue to JSON text and back. The Write and Read functions come in pairs
 * that must agree on member names, from single colours up to whole filters. Readers throw on bad
 * data, and the two Deserialize functions turn any standard exception into an empty result, so no
 * half-read catalogue gets out. Load puts file access in front of this. The JSON type keeps
 * members in the order they were added, so the written text has a stable layout.
 */
#include "progression/avatar/AvatarCatalogue.h"

#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/AssetPaths.h"
#include "engine/data/ValueText.h"
#include "platform/log/Log.h"

namespace Orvel {
namespace AvatarCatalogueJson {

using Json = nlohmann::ordered_json;

// Serves both directions, name to part and part to name. Parts are stored by these names, so
// renaming an entry makes existing files that use it unreadable.
constexpr std::array<std::pair<std::string_view, EAvatarPart>, 8> PART_NAMES{{
    {"None", EAvatarPart::None},
    {"SkinTone", EAvatarPart::SkinTone},
    {"Hair", EAvatarPart::Hair},
    {"Brow", EAvatarPart::Brow},
    {"Eye", EAvatarPart::Eye},
    {"Lips", EAvatarPart::Lips},
    {"StarBgc", EAvatarPart::StarBgc},
    {"Accessories", EAvatarPart::Accessories},
}};
constexpr float CHANNEL_MAX = 255.0f;

std::string ColourText(const Engine::Color& c) {
    const auto channel = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * CHANNEL_MAX));
    };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

// A value that is not text throws from the JSON library, and text that is no colour throws here;
// callers need no check of their own.
Engine::Color ReadColour(const Json& json) {
    const std::optional<Engine::Color> colour = Engine::ValueText::ParseColor(json.get<std::string>());
    if (!colour) {
        throw std::invalid_argument("not a colour");
    }
    return *colour;
}

// Vectors are stored by position, as [x, y] or [x, y, z], without member names.
Json Vec(const Engine::Vec2& v) {
    return Json::array({v.x, v.y});
}
Json Vec(const Engine::Vec3& v) {
    return Json::array({v.x, v.y, v.z});
}
// A list that is too short throws from at(); elements beyond those needed are ignored.
Engine::Vec2 ReadVec2(const Json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}
Engine::Vec3 ReadVec3(const Json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>(), json.at(2).get<float>()};
}

Json Write(const AvatarItemColor& c) {
    // The JSON library makes an object of a braced list whose elements are all pairs starting with
    // a text.
    return {{"IsFinderEnable", c.IsFinderEnable}, {"ColorID", c.ColorID}, {"ColorItem", ColourText(c.ColorItem)}};
}
// Members may be left out and then take the defaults given here, but one of the wrong type throws.
// An absent "ColorItem" leaves the struct's own initial colour.
AvatarItemColor ReadItemColor(const Json& json) {
    AvatarItemColor c;
    c.IsFinderEnable = json.value("IsFinderEnable", false);
    c.ColorID = json.value("ColorID", 0);
    if (json.contains("ColorItem")) {
        c.ColorItem = ReadColour(json.at("ColorItem"));
    }
    return c;
}

Json Write(const AvatarPartDefiniton& d) {
    const ItemPositions& p = d.ItemPositions;
    return {{"ItemSpriteID", d.ItemSpriteID},
            {"ItemForeground", d.ItemForeground},
            {"ItemBackground", d.ItemBackground},
            {"ItemNextLeyer", d.ItemNextLeyer},
            {"ItemColor", Write(d.ItemColor)},
            {"ItemPositions",
             {{"HasManualPositions", p.HasManualPositions},
              {"SiblingIndex", p.SiblingIndex},
              {"LocalPosition", Vec(p.LocalPosition)},
              {"LocalSizeDelta", Vec(p.LocalSizeDelta)},
              {"LocalAnchoredMaxPosition", Vec(p.LocalAnchoredMaxPosition)},
              {"LocalAnchoredMinPosition", Vec(p.LocalAnchoredMinPosition)}}},
            {"CostType", static_cast<int>(d.CostType)},
            {"CostValue", d.CostValue}};
}
AvatarPartDefiniton ReadDefinition(const Json& json) {
    AvatarPartDefiniton d;
    // The sprite ID is the one member a definition must have; at() throws without it, while the
    // others fall back to defaults.
    d.ItemSpriteID = json.at("ItemSpriteID").get<int>();
    d.ItemForeground = json.value("ItemForeground", "");
    d.ItemBackground = json.value("ItemBackground", "");
    d.ItemNextLeyer = json.value("ItemNextLeyer", "");
    if (json.contains("ItemColor")) {
        d.ItemColor = ReadItemColor(json.at("ItemColor"));
    }
    if (json.contains("ItemPositions")) {
        const Json& p = json.at("ItemPositions");
        d.ItemPositions.HasManualPositions = p.value("HasManualPositions", false);
        d.ItemPositions.SiblingIndex = p.value("SiblingIndex", 0);
        // Each vector is tested for separately, so a file may give only some of them and the rest
        // keep the struct's initial values.
        if (p.contains("LocalPosition")) {
            d.ItemPositions.LocalPosition = ReadVec3(p.at("LocalPosition"));
        }
        if (p.contains("LocalSizeDelta")) {
            d.ItemPositions.LocalSizeDelta = ReadVec2(p.at("LocalSizeDelta"));
        }
        if (p.contains("LocalAnchoredMaxPosition")) {
            d.ItemPositions.LocalAnchoredMaxPosition = ReadVec2(p.at("LocalAnchoredMaxPosition"));
        }
        if (p.contains("LocalAnchoredMinPosition")) {
            d.ItemPositions.LocalAnchoredMinPosition = ReadVec2(p.at("LocalAnchoredMinPosition"));
        }
    }
    // The cost type is stored as a number, unlike the part type, so changing the enumerators'
    // values would change the meaning of existing files.
    d.CostType = static_cast<EAvatarItemCost>(json.value("CostType", 0));
    // value() returns the type of its default, so the 64-bit zero matters: a plain 0 would read
    // the cost as an int and cut large ones.
    d.CostValue = json.value("CostValue", std::int64_t{0});
    return d;
}

// Nests three levels: the filter holds sets, and a set holds one colour and its items. The
// finished lists are moved into their parents, which saves copying them.
Json Write(const Orvel::AvatarItemFilter& f) {
    Json sets = Json::array();
    for (const AvatarPartDefinitionSet& set : f.Items.ItemStaff) {
        Json items = Json::array();
        for (const AvatarPartDefiniton& d : set.ItemsProperties) {
            items.push_back(Write(d));
        }
        sets.push_back({{"AvatarItemColor", Write(set.AvatarItemColor)}, {"ItemsProperties", std::move(items)}});
    }
    return {{"PartType", std::string(AvatarPartName(f.PartType))},
            {"DecorationBookmarks", f.DecorationBookmarks},
            {"DecorationNew", f.DecorationNew},
            {"HasColorVariants", f.HasColorVariants},
            {"Items", {{"ItemStaff", std::move(sets)}}}};
}
// "PartType", "Items" with its "ItemStaff", and "ItemsProperties" in each set are required, and a
// missing one throws. The decoration texts, the variant flag and a set's colour are optional.
Orvel::AvatarItemFilter ReadFilter(const Json& json) {
    Orvel::AvatarItemFilter f;
    const std::optional<EAvatarPart> part = AvatarPartNamed(json.at("PartType").get<std::string>());
    if (!part) {
        throw std::invalid_argument("unknown part");
    }
    f.PartType = *part;
    f.DecorationBookmarks = json.value("DecorationBookmarks", "");
    f.DecorationNew = json.value("DecorationNew", "");
    f.HasColorVariants = json.value("HasColorVariants", false);
    for (const Json& set : json.at("Items").at("ItemStaff")) {
        AvatarPartDefinitionSet read;
        if (set.contains("AvatarItemColor")) {
            read.AvatarItemColor = ReadItemColor(set.at("AvatarItemColor"));
        }
        for (const Json& d : set.at("ItemsProperties")) {
            read.ItemsProperties.push_back(ReadDefinition(d));
        }
        f.Items.ItemStaff.push_back(std::move(read));
    }
    return f;
}

Json WriteColours(const AvatarItemColorDatabase& colours) {
    Json list = Json::array();
    for (const Engine::Color& c : colours.ItemColorList) {
        list.push_back(ColourText(c));
    }
    return {{"ItemColorList", std::move(list)}};
}
AvatarItemColorDatabase ReadColours(const Json& json) {
    AvatarItemColorDatabase colours;
    for (const Json& c : json.at("ItemColorList")) {
        colours.ItemColorList.push_back(ReadColour(c));
    }
    return colours;
}

} // namespace AvatarCatalogueJson

// A part without an entry gives an empty view. Found names point at string literals, so they stay
// valid for the whole run.
std::string_view AvatarPartName(EAvatarPart part) {
    for (const auto& [name, value] : AvatarCatalogueJson::PART_NAMES) {
        if (value == part) {
            return name;
        }
    }
    return {};
}

// The match is exact and respects case: "Hair" is found, "hair" gives nullopt.
std::optional<EAvatarPart> AvatarPartNamed(std::string_view name) {
    for (const auto& [partName, value] : AvatarCatalogueJson::PART_NAMES) {
        if (partName == name) {
            return value;
        }
    }
    return std::nullopt;
}

void AvatarItemColor::FindIDColor(const EditorAvatarDiagrams& catalogue) {
    const auto& list = catalogue.AvatarItemColorDatabase.ItemColorList;
    // With three colours in the list, IDs 0 to 2 replace the colour; -1 or 3 leave ColorItem as it
    // was.
    if (ColorID >= 0 && static_cast<std::size_t>(ColorID) < list.size()) {
        ColorItem = list[static_cast<std::size_t>(ColorID)];
    }
}

// The ID is the position in the sprite list. An ID outside it gives nullopt, which differs from a
// listed sprite whose name is empty.
std::optional<std::string> AvatarSpriteDatabase::GetSprite(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= ItemsSprite.size()) {
        return std::nullopt;
    }
    return ItemsSprite[static_cast<std::size_t>(id)];
}

std::string AvatarItemColorDatabase::ToJson() const {
    return AvatarCatalogueJson::WriteColours(*this).dump();
}

// Malformed JSON, a missing list and a bad colour all end in nullopt, without a log entry.
std::optional<AvatarItemColorDatabase> AvatarItemColorDatabase::Deserialize(std::string_view text) {
    try {
        return AvatarCatalogueJson::ReadColours(AvatarCatalogueJson::Json::parse(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string EditorAvatarDiagrams::ToJson() const {
    using AvatarCatalogueJson::Json;
    Json filters = Json::array();
    // Inside this class the plain name AvatarItemFilter means the member list, so the element type
    // needs its namespace.
    for (const Orvel::AvatarItemFilter& f : AvatarItemFilter) {
        filters.push_back(AvatarCatalogueJson::Write(f));
    }
    Json json;
    // The sprite names sit one level down, in an object of their own, and Deserialize looks for
    // them by the same two names.
    json["ItemsSpriteList"] = {{"ItemsSprite", ItemsSpriteList.ItemsSprite}};
    json["AvatarItemColorDatabase"] = AvatarCatalogueJson::WriteColours(AvatarItemColorDatabase);
    json["AvatarItemFilter"] = std::move(filters);
    return json.dump();
}

std::optional<EditorAvatarDiagrams> EditorAvatarDiagrams::Deserialize(std::string_view text,
                                                                      std::string_view fileName) {
    using AvatarCatalogueJson::Json;
    // All reading happens inside the try and fills a local catalogue, so a fault in the last
    // filter discards everything read before it.
    try {
        const Json json = Json::parse(text);
        EditorAvatarDiagrams catalogue;
        catalogue.ItemsSpriteList.ItemsSprite =
            json.at("ItemsSpriteList").at("ItemsSprite").get<std::vector<std::string>>();
        catalogue.AvatarItemColorDatabase = AvatarCatalogueJson::ReadColours(json.at("AvatarItemColorDatabase"));
        for (const Json& f : json.at("AvatarItemFilter")) {
            catalogue.AvatarItemFilter.push_back(AvatarCatalogueJson::ReadFilter(f));
        }
        return catalogue;
    } catch (const std::exception& fault) {
        Log::Error("{}: not an avatar catalogue: {}", fileName, fault.what());
        return std::nullopt;
    }
}

std::unique_ptr<EditorAvatarDiagrams> EditorAvatarDiagrams::Load(const Engine::AssetPaths& assets,
                                                                 std::string_view path) {
    // The path comes without its extension; the full name is also what the log entries show.
    const std::string file = std::string(path) + std::string(FILE_EXTENSION);
    const std::optional<std::string> text = assets.ReadText(file);
    if (!text) {
        Log::Error("The avatar catalogue {} is missing", file);
        return nullptr;
    }
    std::optional<EditorAvatarDiagrams> catalogue = Deserialize(*text, file);
    // Deserialize has already logged the cause when it gives nothing, so null is returned without
    // a second message.
    return catalogue ? std::make_unique<EditorAvatarDiagrams>(std::move(*catalogue)) : nullptr;
}

} // namespace Orvel
