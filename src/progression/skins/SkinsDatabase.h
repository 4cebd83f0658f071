#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/skins/SkinItemData.h"

namespace Engine {
class AssetPaths;
}

namespace Orvel {

/// Every skin of the game, a data asset.
class SkinsDatabase {
public:
    static constexpr std::string_view FILE_EXTENSION = ".json";

    std::vector<SkinItemData*> GetSkins() const;
    /// A new list in database order.
    std::vector<SkinItemData*> GetSkinsOfType(ESkinType type) const;
    /// The first skin with that id, or null.
    SkinItemData* GetSkinById(int id) const;
    /// Removes empty entries.
    void ValidateSkinData();

    /// Reads the database from the asset folders; null, with errors naming the file, when missing or faulty.
    static std::unique_ptr<SkinsDatabase> Load(const Engine::AssetPaths& assets, std::string_view path);
    static std::unique_ptr<SkinsDatabase> Parse(std::string_view text, std::string_view fileName);

    std::vector<std::unique_ptr<SkinItemData>> m_Skins;
};

} // namespace Orvel
