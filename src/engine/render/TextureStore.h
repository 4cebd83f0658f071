#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/image/Image.h"

namespace Engine {

/// Textures made at run time from pixels (glyph pages, captures). Pixels are premultiplied RGBA8 rows from the
/// top. Without a GPU the store still hands out ids and sizes, so the game runs the same.
class TextureStore {
public:
    virtual ~TextureStore() = default;
    virtual TextureRef CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, bool mipmaps) = 0;
    /// The same from a whole picture that the store may take over (an atlas page need not be copied).
    virtual TextureRef CreateTexture(Platform::Image&& premultiplied, bool mipmaps) {
        return CreateTexture(premultiplied.width, premultiplied.height, premultiplied.pixels, mipmaps);
    }
    /// A mipmapped picture with its levels below made beforehand (see MakeMipLevels); a store that cannot take
    /// them makes its own.
    virtual TextureRef CreateTexture(Platform::Image&& premultiplied, std::vector<Platform::Image>&& mipLevels) {
        mipLevels.clear();
        return CreateTexture(std::move(premultiplied), true);
    }
    /// Replaces a rectangle of a texture (x, y from the top left).
    virtual void UpdateTexture(const TextureRef& texture, int x, int y, int width, int height,
                               std::span<const std::uint8_t> rgba) = 0;
    virtual void DestroyTexture(const TextureRef& texture) = 0;
};

} // namespace Engine
