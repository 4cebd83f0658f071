#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "platform/image/Image.h"

namespace Engine {

/// Textures whose pixels come on first use: before it draws a list, the renderer asks for the textures it names.
class PendingTextures {
public:
    virtual ~PendingTextures() = default;
    /// Whether any texture still waits for its pixels (when none does, the renderer asks nothing).
    virtual bool AnyPending() const = 0;
    /// Gives the texture its pixels now if it is one still waiting; any other id is ignored.
    virtual void Prepare(std::uint32_t textureId) = 0;
};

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
    /// A texture of one byte of coverage a pixel, drawn as premultiplied white of that coverage (a glyph atlas's
    /// page). A store that keeps only RGBA widens it.
    virtual TextureRef CreateCoverageTexture(int width, int height, std::span<const std::uint8_t> coverage) {
        return CreateTexture(width, height, WhiteOfCoverage(coverage), false);
    }
    /// Replaces a rectangle of a coverage texture (x, y from the top left).
    virtual void UpdateCoverageTexture(const TextureRef& texture, int x, int y, int width, int height,
                                       std::span<const std::uint8_t> coverage) {
        UpdateTexture(texture, x, y, width, height, WhiteOfCoverage(coverage));
    }
    /// A texture of this size whose pixels come later through FillTexture, before it is first drawn (an atlas page
    /// uploaded on first use). A store that cannot wait makes it at once, transparent.
    virtual TextureRef ReserveTexture(int width, int height, bool mipmaps) {
        return CreateTexture(width, height, {}, mipmaps);
    }
    /// Gives a reserved texture its pixels: the whole picture and, for a mipmapped one, either each level below it
    /// in turn (see MakeMipLevels) or nothing more, for the store to make them. False when it cannot.
    virtual bool FillTexture(const TextureRef& texture, std::span<const std::uint8_t> levels, bool mipmaps) {
        const std::size_t bytes =
            static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
        if (levels.size() < bytes) {
            return false;
        }
        static_cast<void>(mipmaps);
        UpdateTexture(texture, 0, 0, texture.width, texture.height, levels.first(bytes));
        return true;
    }
    /// Textures whose pixels come on first use, to be asked for before a list draws them, until taken away. A store
    /// that draws nothing asks nothing.
    virtual void AddPending(PendingTextures& pending) { static_cast<void>(pending); }
    virtual void RemovePending(PendingTextures& pending) { static_cast<void>(pending); }
    /// Replaces a rectangle of a texture (x, y from the top left).
    virtual void UpdateTexture(const TextureRef& texture, int x, int y, int width, int height,
                               std::span<const std::uint8_t> rgba) = 0;
    virtual void DestroyTexture(const TextureRef& texture) = 0;

    /// Premultiplied white RGBA of each coverage byte.
    static std::vector<std::uint8_t> WhiteOfCoverage(std::span<const std::uint8_t> coverage) {
        std::vector<std::uint8_t> rgba(coverage.size() * 4);
        for (std::size_t i = 0; i < coverage.size(); ++i) {
            std::fill_n(rgba.begin() + static_cast<std::ptrdiff_t>(i * 4), 4, coverage[i]);
        }
        return rgba;
    }
};

} // namespace Engine
