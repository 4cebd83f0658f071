/*
 * Loads skins from a JSON asset into a vector that owns them and answers lookups by a linear
 * search in file order. Load hands the text to Parse, which gives each list entry to ReadSkin.
 * Reading goes on after a faulty entry, so one load reports the faults of several entries, but a
 * single fault makes the whole result null. The raw pointers handed out stay valid only while the
 * database keeps the entry.
 */
#include "progression/skins/SkinsDatabase.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/AssetPaths.h"
#include "platform/log/Log.h"
#include "progression/records/StoredNumbers.h"

namespace Orvel {
namespace SkinsDatabaseJson {

// Names must match exactly, letter case included, so "header" gives nothing.
std::optional<ESkinType> TypeNamed(const nlohmann::json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const std::string name = value.get<std::string>();
    if (name == "PipeEnding") {
        return ESkinType::PipeEnding;
    }
    if (name == "Background") {
        return ESkinType::Background;
    }
    if (name == "Header") {
        return ESkinType::Header;
    }
    return std::nullopt;
}

/// One skin, or nothing with the fault logged.
std::unique_ptr<SkinItemData> ReadSkin(const nlohmann::json& json, std::string_view fileName, std::size_t index,
                                       bool& failed) {
    if (json.is_null()) {
        // An explicit null leaves failed untouched, which is how Parse tells an allowed empty slot
        // from a fault. The slot stays until ValidateSkinData removes it.
        return nullptr;
    }
    // Returns a null pointer that converts to the empty result, so each check can log, mark the
    // failure and leave in one statement.
    const auto fault = [&](std::string_view what) {
        Log::Error("{}: skin {}: {}", fileName, index, what);
        failed = true;
        return nullptr;
    };
    if (!json.is_object()) {
        return fault("a skin must be an object or null");
    }
    auto skin = std::make_unique<SkinItemData>();
    const auto id = json.find("Id");
    const auto adverts = json.find("RvsToWatch");
    const auto type = json.find("SkinType");
    const auto sprites = json.find("Sprites");
    // A missing "Id" is a fault, while a missing "RvsToWatch" counts as 0; one that is present but
    // not a whole number is a fault too.
    const std::optional<int> idValue = id != json.end() ? StoredNumbers::ReadWhole<int>(*id) : std::nullopt;
    const std::optional<int> advertsValue =
        adverts != json.end() ? StoredNumbers::ReadWhole<int>(*adverts) : std::optional<int>(0);
    const std::optional<ESkinType> typeValue = type != json.end() ? TypeNamed(*type) : std::nullopt;
    if (!idValue || !advertsValue || !typeValue) {
        return fault(
            "needs a whole \"Id\", a \"SkinType\" (PipeEnding, Background or Header) and whole \"RvsToWatch\"");
    }
    // An empty list passes, and the number of sprites is not compared with the skin type.
    // SkinsUtils::GetSpriteByPipeType handles lists that are too short.
    if (sprites == json.end() || !sprites->is_array() ||
        !std::all_of(sprites->begin(), sprites->end(), [](const nlohmann::json& s) { return s.is_string(); })) {
        return fault("\"Sprites\" must be a list of sprite names");
    }
    skin->Id = *idValue;
    skin->SkinType = *typeValue;
    skin->RvsToWatch = *advertsValue;
    for (const auto& sprite : *sprites) {
        skin->Sprites.push_back(sprite.get<std::string>());
    }
    return skin;
}

} // namespace SkinsDatabaseJson

// Contains null pointers for empty slots until ValidateSkinData has run, so a caller must validate
// first or test each pointer.
std::vector<SkinItemData*> SkinsDatabase::GetSkins() const {
    std::vector<SkinItemData*> skins;
    for (const auto& skin : m_Skins) {
        skins.push_back(skin.get());
    }
    return skins;
}

std::vector<SkinItemData*> SkinsDatabase::GetSkinsOfType(ESkinType type) const {
    std::vector<SkinItemData*> skins;
    for (const auto& skin : m_Skins) {
        if (skin && skin->SkinType == type) {
            skins.push_back(skin.get());
        }
    }
    return skins;
}

SkinItemData* SkinsDatabase::GetSkinById(int id) const {
    for (const auto& skin : m_Skins) {
        if (skin && skin->Id == id) {
            return skin.get();
        }
    }
    return nullptr;
}

void SkinsDatabase::ValidateSkinData() {
    // Walks from the end so that erasing an entry does not shift those still to be visited. The
    // test compares before it decrements: three entries give 2, 1 and 0, and an empty vector never
    // enters the body.
    for (std::size_t i = m_Skins.size(); i-- > 0;) {
        if (!m_Skins[i]) {
            m_Skins.erase(m_Skins.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

std::unique_ptr<SkinsDatabase> SkinsDatabase::Parse(std::string_view text, std::string_view fileName) {
    // The last argument turns exceptions off, so malformed text yields a discarded value that the
    // check below reports.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const auto list = json.is_object() ? json.find("Skins") : json.end();
    // The tests run left to right, so list is dereferenced only once it is known to point at an
    // entry.
    if (json.is_discarded() || !json.is_object() || list == json.end() || !list->is_array()) {
        Log::Error("{}: must be an object with the list \"Skins\"", fileName);
        return nullptr;
    }
    auto database = std::make_unique<SkinsDatabase>();
    bool failed = false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        database->m_Skins.push_back(SkinsDatabaseJson::ReadSkin((*list)[i], fileName, i, failed));
    }
    // The conditional expression builds a new pointer instead of naming the local, so the implicit
    // move of a plain return does not apply and std::move is needed.
    return failed ? nullptr : std::move(database);
}

std::unique_ptr<SkinsDatabase> SkinsDatabase::Load(const Engine::AssetPaths& assets, std::string_view path) {
    const std::string file = std::string(path) + std::string(FILE_EXTENSION);
    const std::optional<std::string> text = assets.ReadText(file);
    if (!text) {
        Log::Error("The skins database {} is missing", file);
        return nullptr;
    }
    return Parse(*text, file);
}

} // namespace Orvel
