/*
 * Loads the rewarded-video shop from a JSON asset, keeps each item's watch count in the save
 * store, and pays out the contents of mystery bundles. Load reads the file and passes its text to
 * Parse, which builds both lists through RvShopReadList and RvShopReadItem. Items start with a
 * count of 0 in memory, so UpdateData has to run before the count is used or added to.
 */
#include "progression/rvshop/RvShopData.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/data/AssetPaths.h"
#include "engine/values/CompositeFormat.h"
#include "platform/log/Log.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace {

constexpr std::string_view RvShopFileExtension = ".json";

std::optional<ERvItemType> RvShopTypeNamed(const std::string& name) {
    static const std::pair<std::string_view, ERvItemType> names[] = {
        {"Gold", ERvItemType::Gold},       {"NoAds", ERvItemType::NoAds},       {"Hint", ERvItemType::Hint},
        {"Mystery", ERvItemType::Mystery}, {"PipeSkin", ERvItemType::PipeSkin}, {"AvatarSkin", ERvItemType::AvatarSkin},
        {"Skip", ERvItemType::Skip},       {"None", ERvItemType::None},
    };
    // The match is exact and case-sensitive, so "gold" finds nothing and its item is left out.
    for (const auto& [text, type] : names) {
        if (text == name) {
            return type;
        }
    }
    return std::nullopt;
}

std::shared_ptr<RvShopData> RvShopReadItem(const nlohmann::json& json, std::string_view fileName) {
    // Each contains check must precede its lookup, because operator[] on a const JSON object may
    // not be given a key it lacks.
    if (!json.is_object() || !json.contains("Id") || !json["Id"].is_number_integer() || !json.contains("Type") ||
        !json["Type"].is_string()) {
        Log::Error("{}: a rewarded-video item needs an integer Id and a Type", fileName);
        return nullptr;
    }
    const std::optional<ERvItemType> type = RvShopTypeNamed(json["Type"].get<std::string>());
    if (!type) {
        Log::Error("{}: item {} has an unknown Type", fileName, json["Id"].get<int>());
        return nullptr;
    }
    auto item = std::make_shared<RvShopData>();
    item->Id = json["Id"].get<int>();
    item->Type = *type;
    // The defaults stand in for absent members: an item without "RvsToWatch" needs one watch, and
    // one without "RowId" sits on row 0.
    item->Amount = json.value("Amount", std::string());
    item->RowId = json.value("RowId", 0);
    item->RvsToWatch = json.value("RvsToWatch", 1);
    item->ItemSprite.value = json.value("Sprite", std::string());
    if (const auto contents = json.find("MysteryItems"); contents != json.end() && contents->is_array()) {
        for (const nlohmann::json& content : *contents) {
            // Contents are read by the same rules as shop items, nested bundles included. An
            // unreadable content is dropped while the bundle around it stays.
            if (std::shared_ptr<RvShopData> inner = RvShopReadItem(content, fileName)) {
                item->MysteryItems.push_back(std::move(inner));
            }
        }
    }
    return item;
}

RvShopList RvShopReadList(const nlohmann::json& root, const char* name, std::string_view fileName) {
    RvShopList list;
    // A list that is missing or not an array gives an empty list without an error line.
    if (const auto items = root.find(name); items != root.end() && items->is_array()) {
        for (const nlohmann::json& json : *items) {
            if (std::shared_ptr<RvShopData> item = RvShopReadItem(json, fileName)) {
                list.push_back(std::move(item));
            }
        }
    }
    return list;
}

} // namespace

std::string RvShopData::SavedKey() const {
    // Item 12 is kept under "rv_watched_12", so changing an item's Id in the catalogue detaches it
    // from its saved count.
    return Engine::FormatText(RV_WATCHED, Id);
}

void RvShopData::UpdateData() {
    m_RvsWatched = RvUtils::ParseAmount(ZarnTools::SaveManager::Get().LoadString(SavedKey())).value_or(0);
}

void RvShopData::PerformRvWatched(int adsWatched) {
    // The sum starts from the count in memory, not the stored one. With 3 stored but not yet read,
    // adding 1 would save 1 instead of 4.
    m_RvsWatched += adsWatched;
    ZarnTools::SaveManager::Get().SaveString(SavedKey(), std::to_string(m_RvsWatched));
}

void RvShopData::ClearData() {
    m_RvsWatched = 0;
    ZarnTools::SaveManager::Get().SaveString(SavedKey(), "");
}

std::optional<RvShopCatalogue> RvShopCatalogue::Parse(std::string_view json, std::string_view fileName) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object,
    // so the check below covers both cases.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) {
        Log::Error("{}: the rewarded-video shop is not a JSON object", fileName);
        return std::nullopt;
    }
    RvShopCatalogue catalogue;
    catalogue.GoldItems = RvShopReadList(root, "GoldItems", fileName);
    catalogue.LeftSectionItems = RvShopReadList(root, "LeftSectionItems", fileName);
    return catalogue;
}

std::optional<RvShopCatalogue> RvShopCatalogue::Load(const Engine::AssetPaths& assets, std::string_view path) {
    // The path comes without its extension: "GameData/RvShopRegistry" becomes
    // "GameData/RvShopRegistry.json".
    const std::string file = std::string(path) + std::string(RvShopFileExtension);
    const std::optional<std::string> text = assets.ReadText(file);
    if (!text) {
        Log::Error("The rewarded-video shop {} is missing", file);
        return std::nullopt;
    }
    return Parse(*text, file);
}

namespace RvUtils {

// The list keeps ownership, so the pointer is valid only as long as the item is held there or by
// another shared pointer.
RvShopData* GetDataByRowId(int id, const RvShopList& list) {
    for (const std::shared_ptr<RvShopData>& item : list) {
        if (item && item->RowId == id) {
            return item.get();
        }
    }
    return nullptr;
}

void ApplyMysteryReward(ERvItemType type, int amount) {
    OrvelApp& app = OrvelApp::Instance();
    ChargeSystem& charges = app.GetGlobalGameplayCore().ChargeSystem();
    switch (type) {
    case ERvItemType::Gold:
        app.GetInventory().AddCurrency(ECurrencyType::Gold, Engine::BigInt(static_cast<std::int64_t>(amount)));
        break;
    case ERvItemType::Hint:
        // The charge calls are given the new total rather than the increase: 3 hints and a reward
        // of 2 pass 5.
        charges.SaveChargesValue(ETipType::Hint, charges.Hints() + amount);
        break;
    case ERvItemType::Skip:
        charges.SaveChargesValue(ETipType::SkipLevel, charges.SkipLevelAmount() + amount);
        break;
    default:
        break;
    }
}

void ClearAllData(const RvShopList& list) {
    for (const std::shared_ptr<RvShopData>& item : list) {
        if (item) {
            item->ClearData();
        }
    }
}

std::optional<int> ParseAmount(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be consumed: "12a" stops at the letter and "3000000000" is out of
    // range, so both give nothing, while "-5" is accepted.
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace RvUtils

} // namespace Orvel
