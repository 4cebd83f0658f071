#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "progression/avatar/AvatarCatalogue.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// The player's avatar: the part items owned, the one worn for each part, and the starter kit of the first run.
/// Both collections are stored as indented JSON at the app's save points.
class AvatarManager {
public:
    /// A reference to one part item: its part and its sprite's index in the catalogue.
    struct AvatarItemsData {
        EAvatarPart Part = EAvatarPart::None;
        int SpriteItemID = 0;

        void SetAvatarItem(EAvatarPart part, int itemID) {
            Part = part;
            SpriteItemID = itemID;
        }
        bool operator==(const AvatarItemsData&) const = default;
    };

    static constexpr std::string_view PATH_EDITOR_STAFF = "GameData/AvatarData/avatar_staff_Data_";
    static constexpr std::string_view STARTER_KIT = "starter_kit";
    static constexpr std::string_view EDITOR_AVATAR_STAFF_KEY = "editor_avatar_staff_key";
    static constexpr std::string_view EDITOR_AVATAR_WEARING_KEY = "editor_avatar_wearing_key";

    /// A worn part changed, with its sprite name (empty when the catalogue has none for it).
    ZarnTools::Event<EAvatarPart, std::string> OnAvatarUpdate;
    /// A worn part whose item has manual positions changed.
    ZarnTools::Event<EAvatarPart, const AvatarPartDefiniton*> OnAvatarPositionUpdate;

    /// Owned items, in the order they were gained.
    std::vector<AvatarItemsData> AvatarItems;

    /// The catalogue is read from `assets` (the running engine's asset folders when none are given).
    explicit AvatarManager(const Engine::AssetPaths* assets = nullptr) : m_Assets(assets) {}

    /// Gives the starter kit on the first run, otherwise reads both collections; then loads the catalogue.
    void Initialize();
    void SaveLocal() const;
    void UnInitialize();
    /// True when the kit was given now.
    bool GiveStarterKit();
    void LoadData();
    void CleanUp();
    void ClearAllSavedData();

    /// The worn items by part, in the order the parts were first worn.
    const std::vector<std::pair<EAvatarPart, AvatarItemsData>>& EquippedAvatarParts() const {
        return m_AvatarItemsEquipped;
    }
    const EditorAvatarDiagrams* EditorAvatarDiagramsData() const { return m_Catalogue.get(); }

    const AvatarItemsData* GetAvatarItemData(EAvatarPart part, int spriteID) const;
    /// Adds an item to the owned ones unless it is owned already.
    void UpdateDataItems(const AvatarItemsData* item);
    /// The worn item of the part when its sprite is `spriteID`.
    const AvatarItemsData* GetAvatarItemWearingData(EAvatarPart part, int spriteID) const;
    /// Wears the item for the part and tells the views.
    void UpdateDataItemsWearing(EAvatarPart part, const AvatarItemsData* item);
    const AvatarPartDefiniton* FindAvatarItemDefinition(const AvatarItemsData& item) const;
    void CheckManualPosition(EAvatarPart part, const AvatarPartDefiniton* definition);

    /// The stored forms of both collections.
    std::string OwnedItemsText() const;
    std::string WornItemsText() const;

private:
    void LoadCatalogue();
    void Wear(EAvatarPart part, const AvatarItemsData& item);

    const Engine::AssetPaths* m_Assets = nullptr;
    std::vector<std::pair<EAvatarPart, AvatarItemsData>> m_AvatarItemsEquipped;
    std::unique_ptr<EditorAvatarDiagrams> m_Catalogue;
};

} // namespace Orvel
