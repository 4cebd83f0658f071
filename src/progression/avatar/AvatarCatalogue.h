#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {
class AssetPaths;
}

namespace Orvel {

enum class EAvatarPart : std::int32_t {
    None = 0,
    SkinTone = 1,
    Hair = 2,
    Brow = 3,
    Eye = 4,
    Lips = 5,
    StarBgc = 6,
    Accessories = 7
};
enum class EAvatarItemCost : std::int32_t { None = 0, Gold = 1, Advertisement = 2 };

/// The name of a part as the stored documents write it ("StarBgc"), and the part of such a name.
std::string_view AvatarPartName(EAvatarPart part);
std::optional<EAvatarPart> AvatarPartNamed(std::string_view name);

struct EditorAvatarDiagrams;

/// A colour of the catalogue's colour list, picked by its id.
struct AvatarItemColor {
    bool IsFinderEnable = false;
    int ColorID = 0;
    Engine::Color ColorItem;
    bool m_IsSerialization = false;

    /// Copies the catalogue's colour of `ColorID` when the list has one.
    void FindIDColor(const EditorAvatarDiagrams& catalogue);
};

struct ItemPositions {
    bool HasManualPositions = false;
    int SiblingIndex = 0;
    Engine::Vec3 LocalPosition;
    Engine::Vec2 LocalSizeDelta;
    Engine::Vec2 LocalAnchoredMaxPosition{0.5f, 0.5f};
    Engine::Vec2 LocalAnchoredMinPosition{0.5f, 0.5f};
};

/// One item of a part: its sprite, its layers, where it sits and what it costs.
struct AvatarPartDefiniton {
    int ItemSpriteID = 0;
    std::string ItemForeground;
    std::string ItemBackground;
    std::string ItemNextLeyer;
    AvatarItemColor ItemColor;
    Orvel::ItemPositions ItemPositions;
    EAvatarItemCost CostType = EAvatarItemCost::None;
    std::int64_t CostValue = 0;
};

struct AvatarPartDefinitionSet {
    Orvel::AvatarItemColor AvatarItemColor;
    std::vector<AvatarPartDefiniton> ItemsProperties;
};

struct AvatarItemDefinition {
    std::vector<AvatarPartDefinitionSet> ItemStaff;
};

struct AvatarItemFilter {
    EAvatarPart PartType = EAvatarPart::None;
    std::string DecorationBookmarks;
    std::string DecorationNew;
    bool HasColorVariants = false;
    AvatarItemDefinition Items;
};

/// The sprites of every avatar item; an item's sprite id is its index here.
struct AvatarSpriteDatabase {
    std::vector<std::string> ItemsSprite;

    /// The sprite name at the index; nothing past the end of the list.
    std::optional<std::string> GetSprite(int id) const;
};

struct AvatarItemColorDatabase {
    std::vector<Engine::Color> ItemColorList;

    std::string ToJson() const;
    static std::optional<AvatarItemColorDatabase> Deserialize(std::string_view text);
};

/// The avatar catalogue, a data asset: sprites, colours and the items of each part.
struct EditorAvatarDiagrams {
    static constexpr std::string_view FILE_EXTENSION = ".json";

    AvatarSpriteDatabase ItemsSpriteList;
    Orvel::AvatarItemColorDatabase AvatarItemColorDatabase;
    std::vector<Orvel::AvatarItemFilter> AvatarItemFilter;

    std::string ToJson() const;
    /// Nothing, with one error naming `fileName`, when the text is not such a catalogue.
    static std::optional<EditorAvatarDiagrams> Deserialize(std::string_view text, std::string_view fileName = "");
    /// The catalogue at the path; null, with an error, when missing or faulty.
    static std::unique_ptr<EditorAvatarDiagrams> Load(const Engine::AssetPaths& assets, std::string_view path);
};

} // namespace Orvel
