/*
 * Composes atlas pages in memory and keeps them on disk between runs. Composing copies each placed
 * picture into a blank page and spreads its edges outwards; mipmap levels are then made by halving
 * one after another. The cache stores a page and its levels back to back in one file, whose
 * expected length follows from the page size alone. A separate key file decides whether the pages
 * count: writing removes it first and restores it last, while mapping checks it last.
 */
#include "engine/render/AtlasPages.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>
#include <span>
#include <sstream>
#include <utility>

#include "platform/log/Log.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace AtlasPagesDetail {

constexpr std::size_t BYTES_PER_PIXEL = 4;
constexpr const char* KEY_FILE = "atlas.key";

// Widens before multiplying, because the product can outgrow an int: 32768 by 32768 pixels take
// 4294967296 bytes. Neither dimension may be negative.
std::size_t ByteCount(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BYTES_PER_PIXEL;
}

// Copies the picture, then spreads its edge pixels sideways, then up and down. Only the border is
// clamped to the page; the picture itself must have pixels and lie wholly inside it.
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
    // These rows are copied from x0 to x1 with their side borders already filled, so the corners
    // take the picture's corner pixels. Run before the side loops, this would leave the corners
    // unfilled.
    const std::size_t span = static_cast<std::size_t>(x1 - x0) * BYTES_PER_PIXEL;
    for (int row = std::max(0, y - extrude); row < y; ++row) {
        std::memcpy(at(x0, row), at(x0, y), span);
    }
    for (int row = y + picture.height; row < std::min(page.height, y + picture.height + extrude); ++row) {
        std::memcpy(at(x0, row), at(x0, y + picture.height - 1), span);
    }
}

/// The sizes of the levels below a picture of this size, down to one pixel.
std::vector<std::pair<int, int>> MipSizes(int width, int height) {
    std::vector<std::pair<int, int>> sizes;
    // Goes on until both sides are one, so the longer side keeps halving alone: 5 by 2 gives 2 by
    // 1, then 1 by 1. A single pixel gives no sizes.
    while (width > 1 || height > 1) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        sizes.emplace_back(width, height);
    }
    return sizes;
}

// Averages each channel on its own, without weighing by alpha. That suits premultiplied colour,
// where a fully transparent pixel is all zeros and adds no tint.
Platform::Image HalfLevel(const Platform::Image& above, int width, int height) {
    Platform::Image level;
    level.width = width;
    level.height = height;
    level.pixels.resize(ByteCount(width, height));
    const std::size_t aboveRow = static_cast<std::size_t>(above.width) * BYTES_PER_PIXEL;
    for (int y = 0; y < height; ++y) {
        const int y0 = std::min(2 * y, above.height - 1);
        const int y1 = std::min(2 * y + 1, above.height - 1);
        const std::uint8_t* row0 = above.pixels.data() + static_cast<std::size_t>(y0) * aboveRow;
        const std::uint8_t* row1 = above.pixels.data() + static_cast<std::size_t>(y1) * aboveRow;
        std::uint8_t* out = level.pixels.data() + static_cast<std::size_t>(y) * width * BYTES_PER_PIXEL;
        for (int x = 0; x < width; ++x) {
            const std::size_t x0 = static_cast<std::size_t>(std::min(2 * x, above.width - 1)) * BYTES_PER_PIXEL;
            const std::size_t x1 = static_cast<std::size_t>(std::min(2 * x + 1, above.width - 1)) * BYTES_PER_PIXEL;
            // Above a level one pixel high or wide, its one row or column counts twice.
            for (std::size_t c = 0; c < BYTES_PER_PIXEL; ++c) {
                // Adding 2 before the division rounds to nearest: a sum of 6 gives 2 rather than
                // 1. The largest sum, 1020, gives 255, so the result fits a byte.
                const int sum = row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return level;
}

/// Writes through a temporary file renamed into place, so that a reader never sees half a file.
bool WriteWhole(const std::filesystem::path& file, const std::vector<std::span<const std::uint8_t>>& parts) {
    // The random suffix keeps parallel writers from sharing a temporary file. Placing it beside
    // the target keeps the rename within one folder, where it replaces the old file in a single
    // step.
    std::random_device entropy;
    const std::filesystem::path temporary = file.string() + "." + std::to_string(entropy()) + ".tmp";
    {
        // The inner block closes the stream, and so flushes its buffer, before the rename gives
        // the file its final name.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const auto part : parts) {
            if (!out.write(reinterpret_cast<const char*>(part.data()), static_cast<std::streamsize>(part.size()))) {
                return false;
            }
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

Platform::Image ComposeAtlasPage(const AtlasLayout& layout, int page, const std::vector<Platform::Image>& pictures,
                                 int extrude) {
    Platform::Image composed;
    composed.width = layout.pages[static_cast<std::size_t>(page)].width;
    composed.height = layout.pages[static_cast<std::size_t>(page)].height;
    composed.pixels.assign(AtlasPagesDetail::ByteCount(composed.width, composed.height), 0);
    // Placement i belongs to picture i. Empty pictures must be skipped because Blit reads edge
    // pixels.
    for (std::size_t i = 0; i < pictures.size() && i < layout.placements.size(); ++i) {
        const AtlasPlacement& placement = layout.placements[i];
        if (placement.page == page && !pictures[i].Empty()) {
            AtlasPagesDetail::Blit(pictures[i], composed, placement.x, placement.y, extrude);
        }
    }
    return composed;
}

std::vector<Platform::Image> ComposeAtlasPages(const AtlasLayout& layout, const std::vector<Platform::Image>& pictures,
                                               int extrude) {
    std::vector<Platform::Image> pages;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        pages.push_back(ComposeAtlasPage(layout, static_cast<int>(p), pictures, extrude));
    }
    return pages;
}

std::vector<Platform::Image> MakeMipLevels(const Platform::Image& premultiplied) {
    std::vector<Platform::Image> levels;
    const Platform::Image* above = &premultiplied;
    for (const auto& [width, height] : AtlasPagesDetail::MipSizes(premultiplied.width, premultiplied.height)) {
        levels.push_back(AtlasPagesDetail::HalfLevel(*above, width, height));
        // Taken afresh each time because push_back may move the elements. The old pointer is still
        // good while HalfLevel runs, since its result is complete before the vector grows.
        above = &levels.back();
    }
    return levels;
}

// Shares MipSizes with MakeMipLevels so that both agree on the levels. A 4 by 4 page takes 64
// bytes, or 64 + 16 + 4 = 84 with them.
std::size_t AtlasPageBytes(AtlasPageSize size, bool mipmaps) {
    std::size_t bytes = AtlasPagesDetail::ByteCount(size.width, size.height);
    if (mipmaps) {
        for (const auto& [width, height] : AtlasPagesDetail::MipSizes(size.width, size.height)) {
            bytes += AtlasPagesDetail::ByteCount(width, height);
        }
    }
    return bytes;
}

MappedFile::~MappedFile() {
    if (m_Data != nullptr) {
        munmap(const_cast<std::uint8_t*>(m_Data), m_Size);
    }
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_Data(std::exchange(other.m_Data, nullptr)), m_Size(std::exchange(other.m_Size, 0)) {
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        // `gone` takes the old mapping and unmaps it when this block ends. Without the check
        // above, assigning an object to itself would release its own mapping.
        MappedFile gone(std::move(*this));
        m_Data = std::exchange(other.m_Data, nullptr);
        m_Size = std::exchange(other.m_Size, 0);
    }
    return *this;
}

MappedFile MappedFile::Open(const std::filesystem::path& file) {
    MappedFile mapped;
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return mapped;
    }
    struct stat status {};
    // mmap refuses a length of zero, so an empty file ends as an empty mapping, like one that
    // cannot be opened.
    if (fstat(fd, &status) == 0 && status.st_size > 0) {
        const auto size = static_cast<std::size_t>(status.st_size);
        // Populated at once: the pages come in from the file cache in one go rather than a fault at a time.
        void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (data != MAP_FAILED) {
            mapped.m_Data = static_cast<const std::uint8_t*>(data);
            mapped.m_Size = size;
        }
    }
    // The mapping outlives the descriptor. It also keeps showing the file it was made from after
    // WriteWhole renames a new one over the same name.
    close(fd);
    return mapped;
}

std::filesystem::path AtlasPageCache::PageFile(std::size_t index) const {
    return m_Folder / ("page" + std::to_string(index) + ".rgba");
}

bool AtlasPageCache::HasKey(const std::string& key) const {
    // The whole file is compared byte for byte, so even a trailing newline makes a different key.
    // A file that cannot be opened is a miss.
    std::ifstream keyIn(m_Folder / AtlasPagesDetail::KEY_FILE, std::ios::binary);
    std::ostringstream stored;
    stored << keyIn.rdbuf();
    return keyIn && stored.str() == key;
}

// Compares file sizes without reading pixels. Another program may write afterwards, so Map checks
// the key again.
bool AtlasPageCache::Holds(const std::string& key, const AtlasLayout& layout, bool mipmaps) const {
    if (!HasKey(key)) {
        return false;
    }
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        std::error_code error;
        if (std::filesystem::file_size(PageFile(p), error) != AtlasPageBytes(layout.pages[p], mipmaps) || error) {
            return false;
        }
    }
    return true;
}

MappedFile AtlasPageCache::Map(const std::string& key, std::size_t index, std::size_t bytes) const {
    MappedFile mapped = MappedFile::Open(PageFile(index));
    // The key is looked at after the page is mapped: a writer forgets it before it replaces any page.
    if (mapped.Bytes().size() != bytes || !HasKey(key)) {
        return {};
    }
    return mapped;
}

bool AtlasPageCache::Write(const std::string& key, std::size_t pageCount,
                           const std::function<SpriteAtlasPage(std::size_t)>& make) const {
    std::error_code error;
    std::filesystem::create_directories(m_Folder, error);
    std::filesystem::remove(m_Folder / AtlasPagesDetail::KEY_FILE, error);
    bool ok = std::filesystem::is_directory(m_Folder, error);
    for (std::size_t p = 0; p < pageCount && ok; ++p) {
        // Made and written in one turn, so this loop holds one page at a time. The spans below
        // point into `page` and end with it.
        const SpriteAtlasPage page = make(p);
        std::vector<std::span<const std::uint8_t>> parts{page.pixels.pixels};
        for (const Platform::Image& level : page.mipLevels) {
            parts.emplace_back(level.pixels);
        }
        // The page comes first, then its levels in order, with the total length that
        // AtlasPageBytes gives. A failure ends the loop before `make` is called again.
        ok = AtlasPagesDetail::WriteWhole(PageFile(p), parts);
    }
    // The key goes last: until it names these pages, readers miss.
    const std::span<const std::uint8_t> keyBytes(reinterpret_cast<const std::uint8_t*>(key.data()), key.size());
    // After a failed page the key is not written, so the new key does not name an incomplete set.
    ok = ok && AtlasPagesDetail::WriteWhole(m_Folder / AtlasPagesDetail::KEY_FILE, {keyBytes});
    if (!ok) {
        Log::Warning("Cannot keep the sprite atlas in {}", m_Folder.string());
    }
    return ok;
}

} // namespace Engine
