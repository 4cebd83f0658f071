#include "engine/render/AtlasPages.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/log/Log.h"

namespace Engine {

namespace AtlasPagesDetail {

constexpr std::size_t BYTES_PER_PIXEL = 4;
constexpr const char* KEY_FILE = "atlas.key";

std::size_t ByteCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BYTES_PER_PIXEL;
}

void Blit(const Platform::Image& picture, Platform::Image& page, int x, int y, int extrude) {
    const std::size_t pageRow = static_cast<std::size_t>(page.width) * BYTES_PER_PIXEL;
    auto at = [&](int px, int py) {
        return page.pixels.data() + static_cast<std::size_t>(py) * pageRow +
               static_cast<std::size_t>(px) * BYTES_PER_PIXEL;
    };
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * BYTES_PER_PIXEL;
    for (int row = 0; row < picture.height; ++row) {
        std::memcpy(at(x, y + row), picture.pixels.data() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
    const int x0 = std::max(0, x - extrude);
    const int x1 = std::min(page.width, x + picture.width + extrude);
    for (int row = y; row < y + picture.height; ++row) {
        for (int px = x0; px < x; ++px) {
            std::memcpy(at(px, row), at(x, row), BYTES_PER_PIXEL);
        }
        for (int px = x + picture.width; px < x1; ++px) {
            std::memcpy(at(px, row), at(x + picture.width - 1, row), BYTES_PER_PIXEL);
        }
    }
    const std::size_t span = static_cast<std::size_t>(x1 - x0) * BYTES_PER_PIXEL;
    for (int row = std::max(0, y - extrude); row < y; ++row) {
        std::memcpy(at(x0, row), at(x0, y), span);
    }
    for (int row = y + picture.height; row < std::min(page.height, y + picture.height + extrude); ++row) {
        std::memcpy(at(x0, row), at(x0, y + picture.height - 1), span);
    }
}

/// Writes through a temporary file renamed into place, so that a reader never sees half a file.
bool WriteWhole(const std::filesystem::path& file, const char* data, std::size_t size) {
    std::random_device entropy;
    const std::filesystem::path temporary = file.string() + "." + std::to_string(entropy()) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(data, static_cast<std::streamsize>(size))) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace AtlasPagesDetail

std::vector<Platform::Image> ComposeAtlasPages(const AtlasLayout& layout, const std::vector<Platform::Image>& pictures,
                                               int extrude) {
    std::vector<Platform::Image> pages(layout.pages.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        pages[p].width = layout.pages[p].width;
        pages[p].height = layout.pages[p].height;
        pages[p].pixels.assign(AtlasPagesDetail::ByteCount(pages[p].width, pages[p].height), 0);
    }
    for (std::size_t i = 0; i < pictures.size() && i < layout.placements.size(); ++i) {
        const AtlasPlacement& placement = layout.placements[i];
        if (placement.page >= 0 && !pictures[i].Empty()) {
            AtlasPagesDetail::Blit(pictures[i], pages[static_cast<std::size_t>(placement.page)], placement.x,
                                   placement.y, extrude);
        }
    }
    return pages;
}

std::filesystem::path AtlasPageCache::PageFile(std::size_t index) const {
    return m_Folder / ("page" + std::to_string(index) + ".rgba");
}

std::optional<std::vector<Platform::Image>> AtlasPageCache::Read(const std::string& key,
                                                                 const AtlasLayout& layout) const {
    std::ifstream keyIn(m_Folder / AtlasPagesDetail::KEY_FILE, std::ios::binary);
    std::ostringstream stored;
    stored << keyIn.rdbuf();
    if (!keyIn || stored.str() != key) {
        return std::nullopt;
    }
    std::vector<Platform::Image> pages(layout.pages.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        Platform::Image& page = pages[p];
        page.width = layout.pages[p].width;
        page.height = layout.pages[p].height;
        const std::size_t bytes = AtlasPagesDetail::ByteCount(page.width, page.height);
        std::error_code error;
        if (std::filesystem::file_size(PageFile(p), error) != bytes || error) {
            return std::nullopt;
        }
        page.pixels.resize(bytes);
        std::ifstream in(PageFile(p), std::ios::binary);
        if (!in.read(reinterpret_cast<char*>(page.pixels.data()), static_cast<std::streamsize>(bytes))) {
            return std::nullopt;
        }
    }
    return pages;
}

void AtlasPageCache::Write(const std::string& key, const std::vector<Platform::Image>& pages) const {
    std::error_code error;
    std::filesystem::create_directories(m_Folder, error);
    bool ok = !error;
    for (std::size_t p = 0; p < pages.size() && ok; ++p) {
        ok = AtlasPagesDetail::WriteWhole(PageFile(p), reinterpret_cast<const char*>(pages[p].pixels.data()),
                                          pages[p].pixels.size());
    }
    // The key goes last: until it names these pages, readers miss.
    ok = ok && AtlasPagesDetail::WriteWhole(m_Folder / AtlasPagesDetail::KEY_FILE, key.data(), key.size());
    if (!ok) {
        Log::Warning("Cannot keep the sprite atlas in {}", m_Folder.string());
    }
}

} // namespace Engine
