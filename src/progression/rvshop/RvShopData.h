#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"

namespace Engine {
class AssetPaths;
}

namespace Orvel {

/// The kinds of goods of the rewarded-video shop. Gold, advert-free time, hints and mystery bundles pay as row
/// items; gold, hints and skips pay as a bundle's contents.
enum class ERvItemType { Gold = 0, NoAds = 1, Hint = 2, Mystery = 3, PipeSkin = 4, AvatarSkin = 5, Skip = 6, None = 7 };

/// One good of the rewarded-video shop, with its watch count kept in the store.
class RvShopData {
public:
    static constexpr std::string_view RV_WATCHED = "rv_watched_{0}";
    /// Rows below this one need no advert.
    static constexpr int FREE_ROWS = 2;

    /// Raised when the item becomes done.
    ZarnTools::Event<RvShopData&> OnRvDataStateChanged;

    int Id = 0;
    /// Gold, minutes of advert-free time or hint charges, as decimal text.
    std::string Amount;
    ERvItemType Type = ERvItemType::None;
    int RowId = 0;
    Engine::SpriteName ItemSprite;
    int RvsToWatch = 1;
    std::vector<std::shared_ptr<RvShopData>> MysteryItems;

    bool IsActive() const { return m_IsActive; }
    int RvsWatched() const { return m_RvsWatched; }
    bool Done() const { return m_RvsWatched >= RvsToWatch; }

    /// Reads the watch count from the store; absent or unreadable reads as 0.
    void UpdateData();
    void SetDataProperties() { UpdateData(); }
    /// Adds the watches and saves the count at once.
    void PerformRvWatched(int adsWatched);
    /// Saves the empty text, which reads as no watches.
    void ClearData();
    void SetActiveState(bool active) { m_IsActive = active; }
    std::string SavedKey() const;

private:
    bool m_IsActive = false;
    int m_RvsWatched = 0;
};

using RvShopList = std::vector<std::shared_ptr<RvShopData>>;

/// The shop's goods as the game ships them: the gold column, one per row in row order, and the left-section items.
struct RvShopCatalogue {
    static constexpr std::string_view PATH = "GameData/RvShopRegistry";

    RvShopList GoldItems;
    RvShopList LeftSectionItems;

    /// The catalogue of a JSON text; items that cannot be read are left out with one error line each.
    static std::optional<RvShopCatalogue> Parse(std::string_view json, std::string_view fileName);
    static std::optional<RvShopCatalogue> Load(const Engine::AssetPaths& assets, std::string_view path);
};

namespace RvUtils {

/// The first item of the list on that row, or null.
RvShopData* GetDataByRowId(int id, const RvShopList& list);
/// Pays one content of a mystery bundle: gold, hints or level skips; other kinds nothing.
void ApplyMysteryReward(ERvItemType type, int amount);
void ClearAllData(const RvShopList& list);
/// A decimal 32-bit amount, or nothing.
std::optional<int> ParseAmount(std::string_view text);

} // namespace RvUtils

} // namespace Orvel
