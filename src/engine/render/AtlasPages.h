#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/AtlasPacker.h"
#include "platform/image/Image.h"

namespace Engine {

/// Transparent pages of the layout's sizes with each picture copied to its place, its outermost pixels repeated
/// `extrude` times around it. Pictures without a place (or empty) are left out.
std::vector<Platform::Image> ComposeAtlasPages(const AtlasLayout& layout, const std::vector<Platform::Image>& pictures,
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

/// Composed pages kept in a folder of the build tree, so that a later start skips decoding. A key names what they
/// were made from; a different key is a miss. Writers replace files whole, so parallel programs may share it.
class AtlasPageCache {
public:
    explicit AtlasPageCache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// The pages, when the folder holds pages of these sizes made under this key, with their mipmap levels when
    /// `mipmaps` (the key should tell whether they were kept).
    std::optional<std::vector<SpriteAtlasPage>> Read(const std::string& key, const AtlasLayout& layout,
                                                     bool mipmaps) const;
    /// Stores the pages with their levels; failures are logged and otherwise ignored (the cache is only a shortcut).
    void Write(const std::string& key, const std::vector<SpriteAtlasPage>& pages) const;

private:
    std::filesystem::path PageFile(std::size_t index) const;
    std::filesystem::path m_Folder;
};

} // namespace Engine
