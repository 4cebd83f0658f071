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

/// Composed pages kept in a folder of the build tree, so that a later start skips decoding. A key names what they
/// were made from; a different key is a miss. Writers replace files whole, so parallel programs may share it.
class AtlasPageCache {
public:
    explicit AtlasPageCache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// The pages, when the folder holds pages of these sizes made under this key.
    std::optional<std::vector<Platform::Image>> Read(const std::string& key, const AtlasLayout& layout) const;
    /// Stores the pages; failures are logged and otherwise ignored (the cache is only a shortcut).
    void Write(const std::string& key, const std::vector<Platform::Image>& pages) const;

private:
    std::filesystem::path PageFile(std::size_t index) const;
    std::filesystem::path m_Folder;
};

} // namespace Engine
