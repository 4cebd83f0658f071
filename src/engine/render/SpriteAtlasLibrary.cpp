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
constexpr int CACHE_VERSION = 4;

} // namespace SpriteAtlasDetail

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
            if (entry.is_regular_file() && entry.path().extension() == ".png") {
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
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.name < b.name; });
    return sources;
}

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

int SpriteAtlasLibrary::GroupOf(std::string_view name) const {
    const auto& groups = m_Settings.firstGroups;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (name.starts_with(groups[i])) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(groups.size());
}

std::string SpriteAtlasLibrary::CacheKey(const std::vector<Source>& sources,
                                         const std::vector<AtlasItemSize>& sizes) const {
    const AtlasPackSettings& packing = m_Settings.packing;
    std::ostringstream key;
    key << "atlas " << SpriteAtlasDetail::CACHE_VERSION << " extrude " << packing.extrude << " padding "
        << packing.padding << " step " << packing.heightStep << " large " << packing.largeSide << " mipmaps "
        << m_Settings.mipmaps << " pages";
    for (const int side : packing.pageSizes) {
        key << ' ' << side;
    }
    key << '\n';
    for (std::size_t i = 0; i < sources.size(); ++i) {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(sources[i].file, error);
        const auto changed = std::filesystem::last_write_time(sources[i].file, error).time_since_epoch().count();
        key << sources[i].name << ' ' << sizes[i].width << 'x' << sizes[i].height << ' ' << sizes[i].group << ' '
            << bytes << ' ' << changed << '\n';
    }
    return key.str();
}

std::vector<SpriteAtlasPage> SpriteAtlasLibrary::MakePages(const std::vector<Source>& sources,
                                                           const std::vector<AtlasItemSize>& sizes,
                                                           const AtlasLayout& layout, bool& ok) const {
    std::optional<AtlasPageCache> cache;
    std::string key;
    if (!m_Settings.cacheFolder.empty()) {
        cache.emplace(m_Settings.cacheFolder);
        key = CacheKey(sources, sizes);
        if (auto pages = cache->Read(key, layout, m_Settings.mipmaps)) {
            return std::move(*pages);
        }
    }
    // A picture that cannot be read leaves its place empty; the others still show.
    bool allRead = true;
    std::vector<Platform::Image> pictures(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        std::optional<Platform::Image> picture = Platform::LoadPng(sources[i].file.string());
        if (picture && (picture->width != sizes[i].width || picture->height != sizes[i].height)) {
            Log::Error("Image {} changed while it was read", sources[i].file.string());
            picture.reset();
        }
        if (!picture) {
            allRead = false;
            continue;
        }
        Platform::PremultiplyAlpha(*picture);
        pictures[i] = std::move(*picture);
    }
    std::vector<Platform::Image> composed = ComposeAtlasPages(layout, pictures, m_Settings.packing.extrude);
    pictures.clear();
    // The levels are made here once and kept with the pages, so that a start need not make them on the GPU.
    std::vector<SpriteAtlasPage> pages(composed.size());
    for (std::size_t p = 0; p < composed.size(); ++p) {
        if (m_Settings.mipmaps) {
            pages[p].mipLevels = MakeMipLevels(composed[p]);
        }
        pages[p].pixels = std::move(composed[p]);
    }
    if (cache && allRead) {
        cache->Write(key, pages);
    }
    ok = ok && allRead;
    return pages;
}

bool SpriteAtlasLibrary::Load(const AssetPaths& paths, TextureStore& store) {
    Unload();
    m_Store = &store;
    bool ok = true;
    // Sizes come from the files' headers, so that the layout is known before (or without) decoding.
    std::vector<Source> sources;
    std::vector<AtlasItemSize> sizes;
    for (Source& source : FindSources(paths)) {
        const auto size = Platform::ReadPngSize(source.file.string());
        if (!size) {
            Log::Error("Cannot read image {}", source.file.string());
            ok = false;
            continue;
        }
        sizes.push_back({size->width, size->height, GroupOf(source.name)});
        sources.push_back(std::move(source));
    }
    const AtlasLayout layout = PackAtlas(sizes, m_Settings.packing);
    std::vector<SpriteAtlasPage> pages;
    if (m_Settings.pixels) {
        pages = MakePages(sources, sizes, layout, ok);
    }
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const AtlasPageSize size = layout.pages[p];
        if (!m_Settings.pixels) {
            m_Pages.push_back(store.CreateTexture(size.width, size.height, {}, m_Settings.mipmaps));
        } else if (m_Settings.mipmaps) {
            m_Pages.push_back(store.CreateTexture(std::move(pages[p].pixels), std::move(pages[p].mipLevels)));
        } else {
            m_Pages.push_back(store.CreateTexture(std::move(pages[p].pixels), false));
        }
        if (m_Settings.pixels) {
            // The GPU holds its own copy: the page's memory goes as soon as it is uploaded.
            pages[p] = {};
        }
    }

    for (std::size_t i = 0; i < sources.size(); ++i) {
        const AtlasPlacement& placement = layout.placements[i];
        if (placement.page < 0) {
            Log::Error("Sprite {} of {}x{} is larger than an atlas page", sources[i].name, sizes[i].width,
                       sizes[i].height);
            ok = false;
            continue;
        }
        const AtlasPageSize page = layout.pages[static_cast<std::size_t>(placement.page)];
        const auto pageWidth = static_cast<float>(page.width);
        const auto pageHeight = static_cast<float>(page.height);
        const auto width = static_cast<float>(sizes[i].width);
        const auto height = static_cast<float>(sizes[i].height);
        Sprite sprite;
        sprite.name = sources[i].name;
        sprite.texture = m_Pages[static_cast<std::size_t>(placement.page)];
        // Pages are filled from the top; sprite UVs count v up from the page's last row.
        sprite.uv = {placement.x / pageWidth, 1 - (placement.y + height) / pageHeight, width / pageWidth,
                     height / pageHeight};
        sprite.size = {width, height};
        ok = ReadDescription(paths, sources[i], sprite) && ok;
        m_Sprites.emplace(sprite.name, std::move(sprite));
    }
    Log::Info("Loaded {} sprites into {} atlas pages", m_Sprites.size(), m_Pages.size());
    return ok;
}

void SpriteAtlasLibrary::Unload() {
    if (m_Store != nullptr) {
        for (const TextureRef& page : m_Pages) {
            m_Store->DestroyTexture(page);
        }
    }
    m_Pages.clear();
    m_Sprites.clear();
    m_Store = nullptr;
}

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
