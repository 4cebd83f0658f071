#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/AssetPaths.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureStore.h"
#include "platform/image/Image.h"

namespace Engine {

struct SpriteAtlasSettings {
    AtlasPackSettings packing;
    bool mipmaps = true;
    /// Decode the pictures. Without, only their sizes are read and the pages stay transparent: for a run without a
    /// GPU, where every sprite keeps its size, border and UVs but nothing is shown.
    bool pixels = true;
    /// A folder (in the build tree) where composed pages are kept for the next start; empty keeps none.
    std::filesystem::path cacheFolder;
    /// Folders of sprites that most screens show ("ui/"), packed first and in this order, so that they share the
    /// first page and draw together.
    std::vector<std::string> firstGroups;
};

/// Every PNG under Sprites/ of the asset folders, packed into atlas pages with premultiplied alpha and mipmaps,
/// named by its path under Sprites/ without the extension ("ui/button_green"). A `NAME.json` beside a picture
/// (or under Sprites/ of any asset folder) may give `"border": [left, bottom, right, top]` in pixels, `"pivot": [x,
/// y]` as fractions and `"pixelsPerUnit"`. The first folder that has a name wins. The texture store must outlive it.
class SpriteAtlasLibrary final : public SpriteLibrary {
public:
    static constexpr std::string_view FOLDER = "Sprites";

    explicit SpriteAtlasLibrary(SpriteAtlasSettings settings = {}) : m_Settings(std::move(settings)) {}
    ~SpriteAtlasLibrary() override { Unload(); }
    SpriteAtlasLibrary(const SpriteAtlasLibrary&) = delete;
    SpriteAtlasLibrary& operator=(const SpriteAtlasLibrary&) = delete;

    /// Replaces what was loaded. False when a picture or a description could not be read (each is logged; the
    /// rest load).
    bool Load(const AssetPaths& paths, TextureStore& store);
    void Unload();

    const Sprite* Find(std::string_view name) const override;
    std::size_t Count() const { return m_Sprites.size(); }
    std::vector<std::string> Names() const;
    int PageCount() const { return static_cast<int>(m_Pages.size()); }
    TextureRef Page(int index) const { return m_Pages[static_cast<std::size_t>(index)]; }

private:
    struct Source {
        std::string name;
        std::filesystem::path file;
    };

    static std::vector<Source> FindSources(const AssetPaths& paths);
    bool ReadDescription(const AssetPaths& paths, const Source& source, Sprite& sprite) const;
    /// What the pages are made from, to tell whether the cached ones still hold.
    std::string CacheKey(const std::vector<Source>& sources, const std::vector<AtlasItemSize>& sizes) const;
    /// The packing group of a sprite: the index of its first group, or after them all.
    int GroupOf(std::string_view name) const;
    /// The composed pages: from the cache, or decoded (and then cached). Clears `ok` when a picture cannot be read.
    std::vector<SpriteAtlasPage> MakePages(const std::vector<Source>& sources, const std::vector<AtlasItemSize>& sizes,
                                           const AtlasLayout& layout, bool& ok) const;

    SpriteAtlasSettings m_Settings;
    std::map<std::string, Sprite, std::less<>> m_Sprites;
    std::vector<TextureRef> m_Pages;
    TextureStore* m_Store = nullptr;
};

} // namespace Engine
