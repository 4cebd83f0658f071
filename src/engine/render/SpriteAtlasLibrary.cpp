/*
 * Finds PNG sprites below the asset roots, packs them onto atlas pages and hands out sprites that
 * point into those pages. Load settles sizes and layout from file headers and reserves the page
 * textures; pixels follow when Prepare names a texture and Upload fills it, from the cache on disk
 * or by decoding through MakePage. m_Sources and m_Sizes run in parallel, except that m_Sizes ends
 * with one extra entry for the plain white patch. That patch has no file, so index
 * m_Sources.size() stands for it and must be tested before m_Sources is read.
 */
#include "engine/render/SpriteAtlasLibrary.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/render/AtlasPages.h"
#include "platform/image/Png.h"
#include "platform/image/PngSize.h"
#include "platform/log/Log.h"

namespace Engine {

namespace SpriteAtlasDetail {

constexpr int BORDER_SIDES = 4;
// Goes into CacheKey, so a new number is needed whenever pages come out differently from the same
// files and settings.
constexpr int CACHE_VERSION = 5;
/// The side of the plain white patch: with its extruded edge, bilinear filtering at its centre reads only white.
constexpr int PLAIN_SIDE = 4;
constexpr const char* PLAIN_NAME = "(plain)";

/// The folder that a sprite's pages are kept by: its name up to the first slash.
std::string_view FolderOf(std::string_view name) {
    // "ui/icons/star" gives "ui", and a name without a slash gives an empty view. The result
    // points into the given name and must not outlive it.
    const std::size_t slash = name.find('/');
    return slash == std::string_view::npos ? std::string_view{} : name.substr(0, slash);
}

} // namespace SpriteAtlasDetail

// Earlier roots win: a name found again below a later root is dropped, which lets one root
// override another's picture.
std::vector<SpriteAtlasLibrary::Source> SpriteAtlasLibrary::FindSources(const AssetPaths& paths) {
    std::vector<Source> sources;
    std::set<std::string, std::less<>> seen;
    for (const auto& root : paths.Roots()) {
        const std::filesystem::path folder = root / FOLDER;
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) {
            continue;
        }
        std::vector<Source> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
            // The comparison is exact, so a file ending in ".PNG" is passed over.
            if (entry.is_regular_file() && entry.path().extension() == ".png") {
                // The name is the path below the folder, without its extension and with forward
                // slashes on every platform, such as "ui/star" for ui/star.png.
                std::string name = entry.path().lexically_relative(folder).replace_extension().generic_string();
                found.push_back({std::move(name), entry.path()});
            }
        }
        for (Source& source : found) {
            if (seen.insert(source.name).second) {
                sources.push_back(std::move(source));
            }
        }
    }
    // Directory iteration has no fixed order; sorting gives the same layout and the same cache key
    // from run to run.
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.name < b.name; });
    return sources;
}

// A sprite without a description is no error and keeps its defaults. The description is looked for
// beside the picture first, then through the asset paths, so it may lie below another root than
// the picture.
bool SpriteAtlasLibrary::ReadDescription(const AssetPaths& paths, const Source& source, Sprite& sprite) const {
    std::filesystem::path file = source.file;
    file.replace_extension(".json");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        const auto elsewhere = paths.Resolve(std::string(FOLDER) + "/" + source.name + ".json");
        if (!elsewhere) {
            return true;
        }
        file = *elsewhere;
    }
    std::ifstream in(file);
    // Exceptions are off for parsing only, so bad syntax gives a discarded value; wrong types or
    // missing elements still throw below and are caught. Values read before such a fault stay in
    // the sprite, which Load keeps.
    const nlohmann::json description = nlohmann::json::parse(in, nullptr, false);
    if (description.is_discarded() || !description.is_object()) {
        Log::Error("{}: not a JSON object", file.string());
        return false;
    }
    try {
        if (const auto border = description.find("border"); border != description.end()) {
            if (!border->is_array() || border->size() != SpriteAtlasDetail::BORDER_SIDES) {
                Log::Error("{}: \"border\" takes four numbers, left, bottom, right and top", file.string());
                return false;
            }
            for (int side = 0; side < SpriteAtlasDetail::BORDER_SIDES; ++side) {
                sprite.border[side] = (*border)[static_cast<std::size_t>(side)].get<float>();
            }
        }
        if (const auto pivot = description.find("pivot"); pivot != description.end()) {
            sprite.pivot = {pivot->at(0).get<float>(), pivot->at(1).get<float>()};
        }
        sprite.pixelsPerUnit = description.value("pixelsPerUnit", sprite.pixelsPerUnit);
    } catch (const nlohmann::json::exception& fault) {
        Log::Error("{}: {}", file.string(), fault.what());
        return false;
    }
    return true;
}

// Numbers the first-group entries straight through the packs and returns the first that is a
// prefix of the name. With packs {"ui/", "fx/"} and {"map/"}, "fx/a" is in group 1, "map/b" in 2
// and any unmatched name in 3.
int SpriteAtlasLibrary::GroupOf(std::string_view name) const {
    int group = 0;
    for (const std::vector<std::string>& pack : m_Settings.firstGroups) {
        for (const std::string& folder : pack) {
            if (name.starts_with(folder)) {
                return group;
            }
            ++group;
        }
    }
    return group;
}

// Reverses that numbering by adding up pack sizes. With packs of two and one entries, group 1 lies
// below 2 and gives pack 0, group 2 lies below 3 and gives pack 1, and group 3 gives -1, meaning
// no first pack.
int SpriteAtlasLibrary::PackOf(int group) const {
    int first = 0;
    for (std::size_t pack = 0; pack < m_Settings.firstGroups.size(); ++pack) {
        first += static_cast<int>(m_Settings.firstGroups[pack].size());
        if (group < first) {
            return static_cast<int>(pack);
        }
    }
    return -1;
}

// Lists what the page pixels depend on: settings, names, sizes, groups and each file's length and
// time of change. Load must have filled m_Sources and m_Sizes before. Descriptions are left out
// because they do not alter pixels and are read on every Load.
std::string SpriteAtlasLibrary::CacheKey() const {
    const AtlasPackSettings& packing = m_Settings.packing;
    std::ostringstream key;
    key << "atlas " << SpriteAtlasDetail::CACHE_VERSION << " extrude " << packing.extrude << " padding "
        << packing.padding << " step " << packing.heightStep << " large " << packing.largeSide << " mipmaps "
        << m_Settings.mipmaps << " pages";
    for (const int side : packing.pageSizes) {
        key << ' ' << side;
    }
    key << " first";
    for (const std::vector<std::string>& pack : m_Settings.firstGroups) {
        key << " [";
        for (const std::string& folder : pack) {
            key << ' ' << folder;
        }
        key << " ]";
    }
    key << '\n';
    // The plain patch is not among the sources, so a change to it shows in the key only through
    // CACHE_VERSION.
    for (std::size_t i = 0; i < m_Sources.size(); ++i) {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(m_Sources[i].file, error);
        const auto changed = std::filesystem::last_write_time(m_Sources[i].file, error).time_since_epoch().count();
        key << m_Sources[i].name << ' ' << m_Sizes[i].width << 'x' << m_Sizes[i].height << ' ' << m_Sizes[i].group
            << ' ' << bytes << ' ' << changed << '\n';
    }
    return key.str();
}

AtlasLayout SpriteAtlasLibrary::PackByFolder() const {
    // Packs: each pack of first groups with its sprites (the first with the plain patch), then each other folder in
    // name order.
    std::map<std::string_view, std::vector<std::size_t>> folders;
    // There is at least one pack even without first groups, because the plain patch needs a place.
    std::vector<std::vector<std::size_t>> packs(std::max<std::size_t>(1, m_Settings.firstGroups.size()));
    for (std::size_t i = 0; i < m_Sizes.size(); ++i) {
        if (i == m_Sources.size()) {
            packs.front().push_back(i);
        } else if (const int pack = PackOf(m_Sizes[i].group); pack >= 0) {
            packs[static_cast<std::size_t>(pack)].push_back(i);
        } else {
            // The keys are views into the names in m_Sources, which stay unchanged here. Sprites
            // outside a folder share the empty key.
            folders[SpriteAtlasDetail::FolderOf(m_Sources[i].name)].push_back(i);
        }
    }
    for (auto& [folder, items] : folders) {
        packs.push_back(std::move(items));
    }
    AtlasLayout layout;
    layout.placements.resize(m_Sizes.size());
    for (const std::vector<std::size_t>& items : packs) {
        std::vector<AtlasItemSize> sizes;
        sizes.reserve(items.size());
        for (const std::size_t item : items) {
            sizes.push_back(m_Sizes[item]);
        }
        // Each pack is laid out by itself, so sprites of different packs do not share a page.
        const AtlasLayout packed = PackAtlas(sizes, m_Settings.packing);
        const int base = static_cast<int>(layout.pages.size());
        layout.pages.insert(layout.pages.end(), packed.pages.begin(), packed.pages.end());
        for (std::size_t i = 0; i < items.size(); ++i) {
            AtlasPlacement placement = packed.placements[i];
            // Page numbers restart at 0 in each pack: with two pages already laid out, page 0
            // becomes 2. The -1 of an item that found no place is kept for Load to report.
            placement.page = placement.page < 0 ? -1 : placement.page + base;
            layout.placements[items[i]] = placement;
        }
    }
    return layout;
}

// Sets ok to false on a failure but never to true, so the caller must start it at true and can use
// one flag over several pages.
SpriteAtlasPage SpriteAtlasLibrary::MakePage(std::size_t page, bool& ok) const {
    // A picture that cannot be read leaves its place empty; the others still show.
    std::vector<Platform::Image> pictures(m_Sizes.size());
    for (std::size_t i = 0; i < m_Sizes.size(); ++i) {
        if (m_Layout.placements[i].page != static_cast<int>(page)) {
            continue;
        }
        if (i == m_Sources.size()) {
            pictures[i] = Platform::Image::Filled(SpriteAtlasDetail::PLAIN_SIDE, SpriteAtlasDetail::PLAIN_SIDE,
                                                  {255, 255, 255, 255});
            continue;
        }
        std::optional<Platform::Image> picture = Platform::LoadPng(m_Sources[i].file.string());
        // The place on the page was measured from the file's header, so a picture of another size
        // would no longer fit it.
        if (picture && (picture->width != m_Sizes[i].width || picture->height != m_Sizes[i].height)) {
            Log::Error("Image {} changed while it was read", m_Sources[i].file.string());
            picture.reset();
        }
        if (!picture) {
            ok = false;
            continue;
        }
        Platform::PremultiplyAlpha(*picture);
        pictures[i] = std::move(*picture);
    }
    SpriteAtlasPage made;
    made.pixels = ComposeAtlasPage(m_Layout, static_cast<int>(page), pictures, m_Settings.packing.extrude);
    // The levels are made here once and kept with the page, so that a start need not make them on the GPU.
    if (m_Settings.mipmaps) {
        made.mipLevels = MakeMipLevels(made.pixels);
    }
    return made;
}

// False means that some picture or description failed; the remaining sprites are loaded all the
// same. The store is kept by pointer and must last until Unload.
bool SpriteAtlasLibrary::Load(const AssetPaths& paths, TextureStore& store) {
    Unload();
    m_Store = &store;
    bool ok = true;
    // Sizes come from the files' headers, so that the layout is known before (or without) decoding.
    for (Source& source : FindSources(paths)) {
        const auto size = Platform::ReadPngSize(source.file.string());
        if (!size) {
            Log::Error("Cannot read image {}", source.file.string());
            ok = false;
            continue;
        }
        // Both lists grow together, and an unreadable file enters neither, so one index serves for
        // both.
        m_Sizes.push_back({size->width, size->height, GroupOf(source.name)});
        m_Sources.push_back(std::move(source));
    }
    // Must come after the last source, since the patch is recognised by its index.
    m_Sizes.push_back({SpriteAtlasDetail::PLAIN_SIDE, SpriteAtlasDetail::PLAIN_SIDE, 0});
    m_Layout = PackByFolder();
    for (const AtlasPageSize size : m_Layout.pages) {
        // With pixels switched off, textures are still reserved and sprites get their places, but
        // no page is pending and nothing is decoded.
        m_Pages.push_back({store.ReserveTexture(size.width, size.height, m_Settings.mipmaps), m_Settings.pixels});
    }
    m_PendingCount = m_Settings.pixels ? static_cast<int>(m_Pages.size()) : 0;
    if (m_PendingCount > 0) {
        store.AddPending(*this);
    }
    if (m_Settings.pixels && !m_Settings.cacheFolder.empty()) {
        m_Cache.emplace(m_Settings.cacheFolder);
        m_Key = CacheKey();
        // When the cache already holds this key, Load decodes no picture at all. Otherwise the
        // pages are made now and written one by one.
        if (!m_Cache->Holds(m_Key, m_Layout, m_Settings.mipmaps)) {
            bool allRead = true;
            const bool kept =
                m_Cache->Write(m_Key, m_Layout.pages.size(), [&](std::size_t page) { return MakePage(page, allRead); });
            ok = ok && allRead;
            // Without the cache, Upload decodes pages from the source files instead.
            if (!kept || !allRead) {
                m_Cache.reset();
            }
        }
    }

    for (std::size_t i = 0; i < m_Sizes.size(); ++i) {
        const AtlasPlacement& placement = m_Layout.placements[i];
        const bool plain = i == m_Sources.size();
        if (placement.page < 0) {
            Log::Error("Sprite {} of {}x{} is larger than an atlas page", m_Sources[i].name, m_Sizes[i].width,
                       m_Sizes[i].height);
            ok = false;
            continue;
        }
        const AtlasPageSize page = m_Layout.pages[static_cast<std::size_t>(placement.page)];
        // On a page of 256x128, a 64x32 sprite placed at x = 128, y = 0 gets u = 0.5, v = 1 -
        // 32/128 = 0.75 and a UV size of 0.25 by 0.25, which reaches the page's top edge at v = 1.
        const auto pageWidth = static_cast<float>(page.width);
        const auto pageHeight = static_cast<float>(page.height);
        const auto width = static_cast<float>(m_Sizes[i].width);
        const auto height = static_cast<float>(m_Sizes[i].height);
        Sprite sprite;
        sprite.name = plain ? SpriteAtlasDetail::PLAIN_NAME : m_Sources[i].name;
        sprite.texture = m_Pages[static_cast<std::size_t>(placement.page)].texture;
        // Pages are filled from the top; sprite UVs count v up from the page's last row.
        sprite.uv = {placement.x / pageWidth, 1 - (placement.y + height) / pageHeight, width / pageWidth,
                     height / pageHeight};
        sprite.size = {width, height};
        if (plain) {
            m_Plain = std::move(sprite);
            continue;
        }
        // The call stands before the &&, so the description is read even after an earlier failure.
        ok = ReadDescription(paths, m_Sources[i], sprite) && ok;
        // The key is copied before the sprite is moved, since a pair builds its first member
        // first.
        m_Sprites.emplace(sprite.name, std::move(sprite));
    }
    Log::Info("Loaded {} sprites into {} atlas pages", m_Sprites.size(), m_Pages.size());
    return ok;
}

// Textures of other owners and pages already uploaded are ignored, so the renderer may ask
// repeatedly.
void SpriteAtlasLibrary::Prepare(std::uint32_t textureId) {
    for (std::size_t p = 0; p < m_Pages.size(); ++p) {
        if (m_Pages[p].pending && m_Pages[p].texture.id == textureId) {
            Upload(p);
            return;
        }
    }
}

void SpriteAtlasLibrary::Upload(std::size_t page) {
    // Cleared before the work starts, so a page is tried once even if filling it fails; the count
    // must fall with the flag.
    m_Pages[page].pending = false;
    --m_PendingCount;
    const TextureRef texture = m_Pages[page].texture;
    if (m_Cache) {
        const MappedFile mapped = m_Cache->Map(m_Key, page, AtlasPageBytes(m_Layout.pages[page], m_Settings.mipmaps));
        if (!mapped.Empty()) {
            // The mapping goes as soon as the GPU has its copy.
            m_Store->FillTexture(texture, mapped.Bytes(), m_Settings.mipmaps);
            return;
        }
        Log::Warning("The kept sprite atlas changed; its pages are decoded again");
        // One unusable page gives up the whole cache, and the pages still pending are decoded too.
        m_Cache.reset();
    }
    // Load has returned by now, so this flag is not passed on; a picture that fails here leaves
    // its place empty.
    bool ok = true;
    SpriteAtlasPage made = MakePage(page, ok);
    // FillTexture takes the levels in one run, largest first: a 4x4 page's 64 bytes, then a 2x2
    // level's 16, and so on.
    std::vector<std::uint8_t> levels = std::move(made.pixels.pixels);
    for (const Platform::Image& level : made.mipLevels) {
        levels.insert(levels.end(), level.pixels.begin(), level.pixels.end());
    }
    m_Store->FillTexture(texture, levels, m_Settings.mipmaps);
}

// Does nothing to the store if nothing was loaded. Pointers from Find and copied texture
// references are no longer valid afterwards, including when Load calls this to start anew.
void SpriteAtlasLibrary::Unload() {
    if (m_Store != nullptr) {
        // Leaving the pending list comes first, so the store cannot ask for pages whose textures
        // are going.
        m_Store->RemovePending(*this);
        for (const PageState& page : m_Pages) {
            m_Store->DestroyTexture(page.texture);
        }
    }
    m_Pages.clear();
    m_PendingCount = 0;
    m_Sprites.clear();
    m_Plain = {};
    m_Sources.clear();
    m_Sizes.clear();
    m_Layout = {};
    m_Cache.reset();
    m_Key.clear();
    m_Store = nullptr;
}

// The sprite stays owned by the library; an unknown name gives null.
const Sprite* SpriteAtlasLibrary::Find(std::string_view name) const {
    const auto found = m_Sprites.find(name);
    return found != m_Sprites.end() ? &found->second : nullptr;
}

std::vector<std::string> SpriteAtlasLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(m_Sprites.size());
    for (const auto& [name, sprite] : m_Sprites) {
        names.push_back(name);
    }
    return names;
}

} // namespace Engine
