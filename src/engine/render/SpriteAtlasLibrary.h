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
    /// Folders of sprites that many screens show, in packs whose folders lie together on pages of their own, in this
    /// order, so that they draw together (the interface's; the board's); the plain white patch lies with the first.
    std::vector<std::vector<std::string>> firstGroups;
};

/// Every PNG under Sprites/ of the asset folders, packed into atlas pages with premultiplied alpha and mipmaps,
/// named by its path under Sprites/ without the extension ("ui/button_green"). A `NAME.json` beside a picture
/// (or under Sprites/ of any asset folder) may give `"border": [left, bottom, right, top]` in pixels, `"pivot": [x,
/// y]` as fractions and `"pixelsPerUnit"`. The first folder that has a name wins. The texture store must outlive it.
/// Each folder of sprites ("avatar/") lies on pages of its own, and the first groups together on theirs. A page gets
/// its pixels when a list first draws it (Prepare, asked by the renderer): from the cache folder, or else decoded
/// then; so a screen holds only the pages that it has drawn.
class SpriteAtlasLibrary final : public SpriteLibrary, public PendingTextures {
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
    const Sprite* Plain() const override { return m_Pages.empty() ? nullptr : &m_Plain; }
    std::size_t Count() const { return m_Sprites.size(); }
    std::vector<std::string> Names() const;
    int PageCount() const { return static_cast<int>(m_Pages.size()); }
    TextureRef Page(int index) const { return m_Pages[static_cast<std::size_t>(index)].texture; }
    /// Whether the page still waits for its pixels.
    bool IsPending(int index) const { return m_Pages[static_cast<std::size_t>(index)].pending; }

    bool AnyPending() const override { return m_PendingCount > 0; }
    void Prepare(std::uint32_t textureId) override;

private:
    struct Source {
        std::string name;
        std::filesystem::path file;
    };

    struct PageState {
        TextureRef texture;
        bool pending = false;
    };

    static std::vector<Source> FindSources(const AssetPaths& paths);
    bool ReadDescription(const AssetPaths& paths, const Source& source, Sprite& sprite) const;
    /// What the pages are made from, to tell whether the cached ones still hold.
    std::string CacheKey() const;
    /// The packing group of a sprite: the index of its first group, or after them all.
    int GroupOf(std::string_view name) const;
    /// The pack of first groups that a group belongs to, or -1 for a folder of its own.
    int PackOf(int group) const;
    /// Packs the first groups together and every other folder apart, pages of one after those of the one before.
    AtlasLayout PackByFolder() const;
    /// One page, decoded and composed, with its levels. Clears `ok` when a picture cannot be read.
    SpriteAtlasPage MakePage(std::size_t page, bool& ok) const;
    void Upload(std::size_t page);

    SpriteAtlasSettings m_Settings;
    std::map<std::string, Sprite, std::less<>> m_Sprites;
    Sprite m_Plain;
    /// What was found, and the plain patch after it.
    std::vector<Source> m_Sources;
    std::vector<AtlasItemSize> m_Sizes;
    AtlasLayout m_Layout;
    std::vector<PageState> m_Pages;
    int m_PendingCount = 0;
    std::optional<AtlasPageCache> m_Cache;
    std::string m_Key;
    TextureStore* m_Store = nullptr;
};

} // namespace Engine
