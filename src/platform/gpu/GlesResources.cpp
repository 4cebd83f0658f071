/*
 * Creates, fills, updates and frees the textures and offscreen targets of GlesGpu, and reads
 * pixels back from the target being drawn to. GL names double as handles and as keys of m_Textures
 * and m_Targets, and those records decide which operations a texture accepts. A texture is either
 * made with its pixels at once, or reserved first and filled exactly once later. A render target's
 * colour texture is listed in both maps and is freed through its target. The uploads bind on unit
 * 0 and leave their texture bound there.
 */
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/gpu/GlesGpu.h"
#include "platform/log/Log.h"

namespace Platform {

namespace GlesResourceDetail {

constexpr int BYTES_PER_PIXEL = 4;

// Acts on the texture bound to the active unit, so bind first. The minifying filter has to be set
// even without mipmaps: GL's default one reads mipmap levels, and a texture that has only level 0
// would then count as incomplete.
void SetSampling(bool mipmaps, bool repeat) {
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

/// A new texture name, bound on the first unit, ready for rows of any length.
GLuint NewBoundTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    // GL otherwise expects each row to start at a multiple of 4 bytes. A coverage row 5 pixels
    // wide takes 5 bytes, but GL would step 8 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    return name;
}

} // namespace GlesResourceDetail

TextureHandle GlesGpu::CreateTexture(const Image& premultiplied, const TextureOptions& options) {
    // GL reads as many bytes as the size implies and cannot see where the buffer ends, so the
    // count must match exactly: a 2x2 image needs 16 bytes. The cast comes first so that the
    // product is computed in size_t.
    if (premultiplied.Empty() || premultiplied.pixels.size() != static_cast<std::size_t>(premultiplied.width) *
                                                                    premultiplied.height *
                                                                    GlesResourceDetail::BYTES_PER_PIXEL) {
        Log::Error("Cannot make a texture of an empty or malformed image");
        return {};
    }
    const GLuint name = GlesResourceDetail::NewBoundTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, premultiplied.width, premultiplied.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.pixels.data());
    GlesResourceDetail::SetSampling(options.mipmaps, options.repeat);
    // Prepared levels count only when mipmaps are asked for. They start at level 1, each half the
    // size of the one before, rounded down but at least 1; their sizes are not checked here.
    if (options.mipmaps && !options.mipLevels.empty()) {
        for (std::size_t i = 0; i < options.mipLevels.size(); ++i) {
            const Image& level = options.mipLevels[i];
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, level.pixels.data());
        }
        // The chain may stop before 1x1. For an 8x8 image with levels of 4x4 and 2x2 the last
        // level is 2; without this limit GL would expect a 1x1 level as well and treat the texture
        // as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(options.mipLevels.size()));
    } else if (options.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    m_Textures[name] = {{premultiplied.width, premultiplied.height}, options.mipmaps};
    return {name};
}

TextureHandle GlesGpu::CreateCoverageTexture(PixelSize size, std::span<const std::uint8_t> coverage) {
    if (size.width <= 0 || size.height <= 0 ||
        coverage.size() != static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height)) {
        Log::Error("Cannot make a coverage texture of {}x{} from {} bytes", size.width, size.height, coverage.size());
        return {};
    }
    const GLuint name = GlesResourceDetail::NewBoundTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.width, size.height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
    // Every channel reads the coverage: premultiplied white, as the shaders expect of any texture.
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    GlesResourceDetail::SetSampling(false, false);
    // The last flag marks the texture as coverage, which admits it to UpdateCoverageTexture and
    // bars it from UpdateTexture.
    m_Textures[name] = {size, false, false, false, true};
    return {name};
}

void GlesGpu::UpdateCoverageTexture(TextureHandle texture, const PixelRect& area,
                                    std::span<const std::uint8_t> coverage) {
    const auto found = m_Textures.find(texture.id);
    if (found == m_Textures.end() || !found->second.coverage) {
        Log::Error("UpdateCoverageTexture of a texture that does not exist or is not a coverage texture");
        return;
    }
    const PixelSize size = found->second.size;
    // An area may touch the right and bottom edges, hence the strict comparison: in a texture 64
    // wide, x 60 with width 4 fits and width 5 does not.
    if (area.x < 0 || area.y < 0 || area.width <= 0 || area.height <= 0 || area.x + area.width > size.width ||
        area.y + area.height > size.height ||
        coverage.size() != static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height)) {
        Log::Error("UpdateCoverageTexture of {}x{} at {},{} with {} bytes does not fit the texture", area.width,
                   area.height, area.x, area.y, coverage.size());
        return;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RED, GL_UNSIGNED_BYTE,
                    coverage.data());
}

// Hands out a name and records the size without giving the texture storage or binding it, so
// TextureSize answers at once while the pixels arrive later through FillTexture.
TextureHandle GlesGpu::ReserveTexture(PixelSize size) {
    if (size.width <= 0 || size.height <= 0) {
        Log::Error("Cannot reserve a texture of {}x{}", size.width, size.height);
        return {};
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    m_Textures[name] = {size, false, false, true};
    return {name};
}

// Accepts either the whole picture alone or, with mipmaps, every level packed one after another
// from the largest down; the byte count tells which. A 5x3 picture has levels of 5x3, 2x1 and 1x1,
// so 72 bytes (60 + 8 + 4) supply them all, while 60 bytes supply the first and GL makes the rest.
// Any other count is refused, and the texture stays reserved, so the call can be repeated.
bool GlesGpu::FillTexture(TextureHandle texture, std::span<const std::uint8_t> levels, bool mipmaps) {
    using GlesResourceDetail::BYTES_PER_PIXEL;
    const auto found = m_Textures.find(texture.id);
    if (found == m_Textures.end() || !found->second.reserved) {
        Log::Error("FillTexture of a texture that was not reserved or is filled already");
        return false;
    }
    const PixelSize size = found->second.size;
    // The levels' sizes, from the whole picture down to one pixel.
    std::vector<PixelSize> sizes{size};
    // Halving rounds down and stops at 1 on each side, which is the rule GL itself uses for level
    // sizes, so a long thin picture goes on until its longer side reaches 1 as well.
    while (mipmaps && (sizes.back().width > 1 || sizes.back().height > 1)) {
        sizes.push_back({std::max(1, sizes.back().width / 2), std::max(1, sizes.back().height / 2)});
    }
    const auto bytesOf = [](PixelSize level) {
        return static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height) * BYTES_PER_PIXEL;
    };
    std::size_t all = 0;
    for (const PixelSize level : sizes) {
        all += bytesOf(level);
    }
    // Without mipmaps the list holds one size, so both accepted counts are the same and this is
    // true.
    const bool withLevels = levels.size() == all;
    if (!withLevels && levels.size() != bytesOf(size)) {
        Log::Error("FillTexture of {}x{} with {} bytes", size.width, size.height, levels.size());
        return false;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Storage for every level at once: the driver need not move the levels together later, as it does when they
    // are given one by one.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(sizes.size()), GL_RGBA8, size.width, size.height);
    std::size_t offset = 0;
    for (std::size_t i = 0; i < (withLevels ? sizes.size() : 1); ++i) {
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), 0, 0, sizes[i].width, sizes[i].height, GL_RGBA,
                        GL_UNSIGNED_BYTE, levels.data() + offset);
        offset += bytesOf(sizes[i]);
    }
    if (mipmaps && !withLevels) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    GlesResourceDetail::SetSampling(mipmaps, false);
    // Storage from glTexStorage2D is immutable and cannot be specified again, so clearing the flag
    // makes a second fill fail early. Later changes go through UpdateTexture.
    found->second.reserved = false;
    found->second.mipmaps = mipmaps;
    return true;
}

void GlesGpu::UpdateTexture(TextureHandle texture, int x, int y, const Image& premultiplied) {
    const auto found = m_Textures.find(texture.id);
    if (found == m_Textures.end() || found->second.coverage) {
        Log::Error("UpdateTexture of a texture that does not exist or keeps coverage only");
        return;
    }
    const PixelSize size = found->second.size;
    if (x < 0 || y < 0 || x + premultiplied.width > size.width || y + premultiplied.height > size.height) {
        Log::Error("UpdateTexture of {}x{} at {},{} falls outside the texture", premultiplied.width,
                   premultiplied.height, x, y);
        return;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, premultiplied.width, premultiplied.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.pixels.data());
    // The smaller levels still show the old pixels. They are all computed anew from level 0, which
    // also replaces any levels the caller had supplied.
    if (found->second.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void GlesGpu::DestroyTexture(TextureHandle texture) {
    const auto found = m_Textures.find(texture.id);
    // The colour texture of a target must live as long as its framebuffer, and m_White belongs to
    // the GPU itself. An empty handle is let through in silence, so callers need not test for it.
    if (found == m_Textures.end() || found->second.ownedByTarget || texture == m_White) {
        if (texture) {
            Log::Error("DestroyTexture of a texture that does not exist or belongs to a render target");
        }
        return;
    }
    glDeleteTextures(1, &texture.id);
    m_Textures.erase(found);
}

// An unknown handle gives a default PixelSize and logs nothing.
PixelSize GlesGpu::TextureSize(TextureHandle texture) const {
    const auto found = m_Textures.find(texture.id);
    return found != m_Textures.end() ? found->second.size : PixelSize{};
}

RenderTargetHandle GlesGpu::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Cannot make a render target of {}x{}", width, height);
        return {};
    }
    GLuint colour = 0, depthStencil = 0, framebuffer = 0;
    glGenTextures(1, &colour);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour);
    // The null pointer allocates storage with undefined contents, so a new target has to be
    // cleared or fully drawn before it is read.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GlesResourceDetail::SetSampling(false, false);
    glGenRenderbuffers(1, &depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
    // The attachment has to match the colour texture in size here, and its packed format supplies
    // depth and stencil through the one renderbuffer.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Building the target changed the framebuffer binding. The one on top of the state stack is
    // put back before the status is looked at, so that success and failure both leave drawing
    // where it was.
    glBindFramebuffer(GL_FRAMEBUFFER, m_State.Top().target.id);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Cannot make a render target of {}x{}: framebuffer status {:#x}", width, height, status);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &depthStencil);
        glDeleteTextures(1, &colour);
        return {};
    }
    // The second flag is ownedByTarget: the texture can be sampled like any other, but
    // DestroyTexture refuses it.
    m_Textures[colour] = {{width, height}, false, true};
    m_Targets[framebuffer] = {depthStencil, {colour}, {width, height}};
    return {framebuffer};
}

TextureHandle GlesGpu::TargetTexture(RenderTargetHandle target) const {
    const auto found = m_Targets.find(target.id);
    return found != m_Targets.end() ? found->second.colour : TextureHandle{};
}

void GlesGpu::DestroyRenderTarget(RenderTargetHandle target) {
    const auto found = m_Targets.find(target.id);
    if (found == m_Targets.end() || m_State.Top().target == target) {
        Log::Error("DestroyRenderTarget of a target that does not exist or is being drawn to");
        return;
    }
    glDeleteFramebuffers(1, &target.id);
    glDeleteRenderbuffers(1, &found->second.depthStencil);
    glDeleteTextures(1, &found->second.colour.id);
    // Both records go with the GL objects, since GL may hand out the same names again. The
    // texture's entry goes first because its key is read from the target's record.
    m_Textures.erase(found->second.colour.id);
    m_Targets.erase(found);
}

Image GlesGpu::ReadPixels(const PixelRect& area) {
    using GlesResourceDetail::BYTES_PER_PIXEL;
    const TargetState& top = m_State.Top();
    // Parts outside the target are cut off, so the image may be smaller than the area asked for,
    // and it is empty when nothing overlaps.
    const PixelRect rect = area.Intersect({0, 0, top.size.width, top.size.height});
    if (rect.Empty()) {
        return {};
    }
    Image image = Image::Filled(rect.width, rect.height, {});
    const bool flipped = !top.target;
    // The area counts rows from the top, but GL counts the screen's from the bottom. With a height
    // of 100, an area at y 10 and 20 high starts at GL row 70. Offscreen targets are drawn
    // flipped, so their rows already match.
    const int bottom = flipped ? top.size.height - rect.y - rect.height : rect.y;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect.x, bottom, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (flipped) {
        // The back buffer's rows run from the bottom.
        const std::size_t row = static_cast<std::size_t>(rect.width) * BYTES_PER_PIXEL;
        std::vector<std::uint8_t> swap(row);
        // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, and the
        // middle one stays.
        for (int y = 0; y < rect.height / 2; ++y) {
            std::uint8_t* a = &image.pixels[static_cast<std::size_t>(y) * row];
            std::uint8_t* b = &image.pixels[static_cast<std::size_t>(rect.height - 1 - y) * row];
            std::memcpy(swap.data(), a, row);
            std::memcpy(a, b, row);
            std::memcpy(b, swap.data(), row);
        }
    }
    return image;
}

} // namespace Platform
