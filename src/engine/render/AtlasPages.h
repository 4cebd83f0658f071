#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/AtlasPacker.h"
#include "platform/image/Image.h"

namespace Engine {

/// Transparent pages of the layout's sizes with each picture copied to its place, its outermost pixels repeated
/// `extrude` times around it. Pictures without a place (or empty) are left out.
std::vector<Platform::Image> ComposeAtlasPages(const AtlasLayout& layout, const std::vector<Platform::Image>& pictures,
                                               int extrude);
/// One page of the layout so composed, from the pictures placed on it (the others may be empty).
Platform::Image ComposeAtlasPage(const AtlasLayout& layout, int page, const std::vector<Platform::Image>& pictures,
                                 int extrude);

/// The mipmap levels below a premultiplied picture, each half the size of the one above (rounded down, at least one
/// pixel) down to one pixel, every pixel the rounded mean of the two by two above it (of the two beside it when the
/// level above is one pixel high or wide).
std::vector<Platform::Image> MakeMipLevels(const Platform::Image& premultiplied);

/// A composed page and, when it is mipmapped, its levels below.
struct SpriteAtlasPage {
    Platform::Image pixels;
    std::vector<Platform::Image> mipLevels;
};

/// The bytes of a page of this size and, when it is mipmapped, of each level below it, as they follow each other in a
/// page's file and in a texture's upload.
std::size_t AtlasPageBytes(AtlasPageSize size, bool mipmaps);

/// A file mapped into memory, read-only, for as long as it lives.
class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// The whole file, or an empty mapping when it cannot be read.
    static MappedFile Open(const std::filesystem::path& file);
    std::span<const std::uint8_t> Bytes() const { return {m_Data, m_Size}; }
    bool Empty() const { return m_Size == 0; }

private:
    const std::uint8_t* m_Data = nullptr;
    std::size_t m_Size = 0;
};

/// Composed pages kept in a folder of the build tree, so that a later start skips decoding and reads only the pages
/// it draws. A key names what they were made from; a different key is a miss. Writers forget the key first and
/// replace files whole, so parallel programs may share the folder.
class AtlasPageCache {
public:
    explicit AtlasPageCache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// Whether the folder holds pages of the layout's sizes made under this key, with their mipmap levels when
    /// `mipmaps` (the key should tell whether they were kept).
    bool Holds(const std::string& key, const AtlasLayout& layout, bool mipmaps) const;
    /// One page with its levels, mapped; empty when the folder no longer holds it under this key or it is not
    /// `bytes` long.
    MappedFile Map(const std::string& key, std::size_t index, std::size_t bytes) const;
    /// Replaces the pages: the key goes first, so that readers miss until every page and the new key are written.
    /// Each page comes from `make`, one at a time. Failures are logged and otherwise ignored (the cache is only a
    /// shortcut); false when not every page could be kept.
    bool Write(const std::string& key, std::size_t pageCount,
               const std::function<SpriteAtlasPage(std::size_t)>& make) const;

private:
    std::filesystem::path PageFile(std::size_t index) const;
    bool HasKey(const std::string& key) const;
    std::filesystem::path m_Folder;
};

} // namespace Engine
