/*
 * Keeps the owned and the worn avatar items in memory and moves them to and from the save store as
 * JSON. Initialize comes first: it fills both collections from the starter kit or the store, then
 * loads the catalogue. Changes to the collections stay in memory until SaveLocal or UnInitialize
 * writes them out. Wearing an item looks up its sprite and definition in the catalogue, replaces
 * the part's entry and then raises the events. Without a catalogue an item can still be worn, with
 * an empty sprite name and no position event.
 */
#include "progression/avatar/AvatarManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "progression/records/StoredDocument.h"
#include "progression/records/StoredNumbers.h"
#include "toolkit/core/ToolkitServices.h"
#include "toolkit/save/SaveManager.h"

namespace Orvel {
namespace AvatarStore {

using Json = nlohmann::ordered_json;
using Item = AvatarManager::AvatarItemsData;
using Worn = std::vector<std::pair<EAvatarPart, Item>>;

constexpr int JSON_INDENT = 2;
constexpr const char* PART = "Part";
constexpr const char* SPRITE = "SpriteItemID";
// Upper bound of the part numbers that Read accepts. A part added after Accessories must move it,
// or stored items of that part are refused.
constexpr int LAST_PART = static_cast<int>(EAvatarPart::Accessories);

Json Write(const Item& item) {
    // A braced list of pairs that each start with a string becomes a JSON object. The part goes
    // out as its number; Read takes the number or the name.
    return {{PART, static_cast<int>(item.Part)}, {SPRITE, item.SpriteItemID}};
}

/// {"Part": 0 to 7 (or a part's name), "SpriteItemID": a whole number}; anything else is a fault.
std::optional<Item> Read(const Json& json) {
    if (!json.is_object() || !json.contains(PART) || !json.contains(SPRITE)) {
        return std::nullopt;
    }
    const Json& part = json.at(PART);
    std::optional<EAvatarPart> partValue;
    if (part.is_string()) {
        // An unknown name leaves partValue empty, just as a number outside 0 to 7 does, and the
        // check below refuses both.
        partValue = AvatarPartNamed(part.get<std::string>());
    } else if (const std::optional<int> number = StoredNumbers::ReadWhole<int>(part);
               number && *number >= 0 && *number <= LAST_PART) {
        partValue = static_cast<EAvatarPart>(*number);
    }
    const std::optional<int> sprite = StoredNumbers::ReadWhole<int>(json.at(SPRITE));
    if (!partValue || !sprite) {
        return std::nullopt;
    }
    return Item{*partValue, *sprite};
}

std::optional<std::vector<Item>> ParseOwned(std::string_view text) {
    // With exceptions switched off, malformed text parses to a discarded value. That is not an
    // array, so the check below covers broken JSON as well as JSON of the wrong shape.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_array()) {
        return std::nullopt;
    }
    std::vector<Item> items;
    for (const Json& entry : json) {
        const std::optional<Item> item = Read(entry);
        if (!item) {
            // One faulty entry refuses the whole list, so a caller gets either the complete
            // collection or nothing.
            return std::nullopt;
        }
        items.push_back(*item);
    }
    return items;
}

std::optional<Worn> ParseWorn(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    Worn worn;
    // The ordered JSON type keeps the members in their stored order, so the order in which parts
    // were first worn survives a save and a load.
    for (const auto& [name, entry] : json.items()) {
        const std::optional<EAvatarPart> part = AvatarPartNamed(name);
        const std::optional<Item> item = Read(entry);
        if (!part || !item) {
            return std::nullopt;
        }
        worn.emplace_back(*part, *item);
    }
    return worn;
}

} // namespace AvatarStore

void AvatarManager::Initialize() {
    // A kit given just now already fills both collections, so the store is read only when no kit
    // was given.
    if (!GiveStarterKit()) {
        LoadData();
    }
    LoadCatalogue();
}

bool AvatarManager::GiveStarterKit() {
    // The presence of the key marks the kit as given; its value is not looked at.
    if (ZarnTools::SaveManager::Get().IsKeyExist(STARTER_KIT)) {
        return false;
    }
    m_AvatarItemsEquipped = {
        {EAvatarPart::StarBgc, {EAvatarPart::StarBgc, 3}},
        {EAvatarPart::SkinTone, {EAvatarPart::SkinTone, 24}},
        {EAvatarPart::Eye, {EAvatarPart::Eye, 15}},
        {EAvatarPart::Hair, {EAvatarPart::Hair, 50}},
        {EAvatarPart::Brow, {EAvatarPart::Brow, 11}},
        {EAvatarPart::Lips, {EAvatarPart::Lips, 51}},
        {EAvatarPart::Accessories, {EAvatarPart::Accessories, 68}},
    };
    // The seven worn items are owned too, and accessory 75 is owned without being worn, which
    // makes eight entries.
    AvatarItems = {{EAvatarPart::StarBgc, 3},      {EAvatarPart::SkinTone, 24},   {EAvatarPart::Eye, 15},
                   {EAvatarPart::Hair, 50},        {EAvatarPart::Brow, 11},       {EAvatarPart::Lips, 51},
                   {EAvatarPart::Accessories, 75}, {EAvatarPart::Accessories, 68}};
    ZarnTools::SaveManager::Get().SaveString(STARTER_KIT, "1");
    return true;
}

// A missing key leaves its collection as it was, while a key whose document yields nothing empties
// it. The two collections are read independently, so a fault in one does not cost the other.
void AvatarManager::LoadData() {
    if (ZarnTools::SaveManager::Get().IsKeyExist(EDITOR_AVATAR_STAFF_KEY)) {
        AvatarItems =
            StoredDocument::Load<std::vector<AvatarItemsData>>(EDITOR_AVATAR_STAFF_KEY, AvatarStore::ParseOwned)
                .value_or(std::vector<AvatarItemsData>{});
    }
    if (ZarnTools::SaveManager::Get().IsKeyExist(EDITOR_AVATAR_WEARING_KEY)) {
        m_AvatarItemsEquipped =
            StoredDocument::Load<AvatarStore::Worn>(EDITOR_AVATAR_WEARING_KEY, AvatarStore::ParseWorn)
                .value_or(AvatarStore::Worn{});
    }
}

void AvatarManager::LoadCatalogue() {
    const Engine::AssetPaths* assets = m_Assets;
    // Asset folders given to the constructor win over those of the running toolkit services. With
    // neither, the catalogue becomes null, which the lookups below allow for.
    if (assets == nullptr) {
        const ZarnTools::ToolkitServices* services = ZarnTools::ToolkitServices::FindCurrent();
        assets = services != nullptr ? services->Paths : nullptr;
    }
    // The assignment destroys the catalogue held before, so definition pointers taken from it must
    // not be kept across this call.
    m_Catalogue = assets != nullptr ? EditorAvatarDiagrams::Load(*assets, PATH_EDITOR_STAFF) : nullptr;
}

std::string AvatarManager::OwnedItemsText() const {
    // An explicit array makes an empty collection dump as [] and not as null, which ParseOwned
    // would refuse.
    AvatarStore::Json list = AvatarStore::Json::array();
    for (const AvatarItemsData& item : AvatarItems) {
        list.push_back(AvatarStore::Write(item));
    }
    return list.dump(AvatarStore::JSON_INDENT);
}

std::string AvatarManager::WornItemsText() const {
    // An explicit object for the same reason: ParseWorn accepts {} but not null.
    AvatarStore::Json map = AvatarStore::Json::object();
    for (const auto& [part, item] : m_AvatarItemsEquipped) {
        map[std::string(AvatarPartName(part))] = AvatarStore::Write(item);
    }
    return map.dump(AvatarStore::JSON_INDENT);
}

void AvatarManager::SaveLocal() const {
    ZarnTools::SaveManager::Get().SaveString(EDITOR_AVATAR_STAFF_KEY, OwnedItemsText());
    ZarnTools::SaveManager::Get().SaveString(EDITOR_AVATAR_WEARING_KEY, WornItemsText());
}

void AvatarManager::UnInitialize() {
    // Saving has to come before CleanUp, or the emptied collections would overwrite the stored
    // ones.
    SaveLocal();
    CleanUp();
}

void AvatarManager::CleanUp() {
    AvatarItems.clear();
    m_AvatarItemsEquipped.clear();
}

// Removes the stored keys and leaves the collections in memory alone. With the starter kit's key
// gone, the next GiveStarterKit hands out the kit again.
void AvatarManager::ClearAllSavedData() {
    ZarnTools::SaveManager::Get().DeleteKey(EDITOR_AVATAR_STAFF_KEY);
    ZarnTools::SaveManager::Get().DeleteKey(EDITOR_AVATAR_WEARING_KEY);
    ZarnTools::SaveManager::Get().DeleteKey(STARTER_KIT);
}

// The pointer leads into AvatarItems, so it is good only until that list next changes; adding an
// item may move them all.
const AvatarManager::AvatarItemsData* AvatarManager::GetAvatarItemData(EAvatarPart part, int spriteID) const {
    const auto it = std::find(AvatarItems.begin(), AvatarItems.end(), AvatarItemsData{part, spriteID});
    return it != AvatarItems.end() ? &*it : nullptr;
}

void AvatarManager::UpdateDataItems(const AvatarItemsData* item) {
    if (item != nullptr && GetAvatarItemData(item->Part, item->SpriteItemID) == nullptr) {
        AvatarItems.push_back(*item);
    }
}

const AvatarManager::AvatarItemsData* AvatarManager::GetAvatarItemWearingData(EAvatarPart part, int spriteID) const {
    for (const auto& [wornPart, item] : m_AvatarItemsEquipped) {
        if (wornPart == part) {
            // Wear keeps one entry for a part, so the first match settles the answer: with hair 50
            // worn, asking for hair 51 gives null.
            return item.SpriteItemID == spriteID ? &item : nullptr;
        }
    }
    return nullptr;
}

// Replaces a part's item in place, so the part keeps its position in the list; a part not worn
// before goes to the end.
void AvatarManager::Wear(EAvatarPart part, const AvatarItemsData& item) {
    for (auto& [wornPart, worn] : m_AvatarItemsEquipped) {
        if (wornPart == part) {
            worn = item;
            return;
        }
    }
    m_AvatarItemsEquipped.emplace_back(part, item);
}

void AvatarManager::UpdateDataItemsWearing(EAvatarPart part, const AvatarItemsData* item) {
    if (item == nullptr) {
        return;
    }
    // The pointer may lead into the worn list itself, as one from GetAvatarItemWearingData does,
    // so the item is copied before Wear changes that list.
    const AvatarItemsData worn = *item;
    const std::optional<std::string> sprite =
        m_Catalogue ? m_Catalogue->ItemsSpriteList.GetSprite(worn.SpriteItemID) : std::nullopt;
    const AvatarPartDefiniton* definition = FindAvatarItemDefinition(worn);
    // The list changes before the events are raised, so a listener that reads the worn items finds
    // the new one.
    Wear(part, worn);
    OnAvatarUpdate.Invoke(part, sprite.value_or(std::string()));
    CheckManualPosition(part, definition);
}

// The result points into the catalogue and lives as long as it does. Null means no catalogue, no
// filter for the part, or no definition with that sprite.
const AvatarPartDefiniton* AvatarManager::FindAvatarItemDefinition(const AvatarItemsData& item) const {
    if (!m_Catalogue) {
        return nullptr;
    }
    for (const AvatarItemFilter& filter : m_Catalogue->AvatarItemFilter) {
        if (filter.PartType != item.Part) {
            continue;
        }
        // Only the first definition set of the first matching filter is searched.
        if (filter.Items.ItemStaff.empty()) {
            return nullptr;
        }
        for (const AvatarPartDefiniton& definition : filter.Items.ItemStaff.front().ItemsProperties) {
            if (definition.ItemSpriteID == item.SpriteItemID) {
                return &definition;
            }
        }
        return nullptr;
    }
    return nullptr;
}

void AvatarManager::CheckManualPosition(EAvatarPart part, const AvatarPartDefiniton* definition) {
    if (definition != nullptr && definition->ItemPositions.HasManualPositions) {
        // Listeners get the caller's pointer and not a copy, so one that needs the positions later
        // has to copy them.
        OnAvatarPositionUpdate.Invoke(part, definition);
    }
}

} // namespace Orvel
