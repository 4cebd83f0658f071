/*
 * Stands in for a renderer by recording what can be asked back later: texture sizes, the colour
 * texture of each target, the stack of views, clips and masks, and the frame's counters. Creation
 * checks its input, logs and returns an empty handle on bad input, and otherwise takes a new id
 * and stores the size under it. Pixel data is measured against those sizes and then dropped. A
 * frame starts with BeginFrame, which clears the counters and the state stack; draws and popped
 * masks then add to the counters that Stats returns.
 */
#include "platform/gpu/NullGpu.h"

#include "platform/log/Log.h"

namespace Platform {

TextureHandle NullGpu::CreateTexture(const Image& premultiplied, const TextureOptions&) {
    if (premultiplied.Empty()) {
        Log::Error("Cannot make a texture of an empty image");
        return {};
    }
    // The options are ignored, so only the size of the top level is remembered, whatever mipmaps
    // or wrapping were asked for.
    const std::uint32_t id = NextId();
    m_Textures[id] = {premultiplied.width, premultiplied.height};
    return {id};
}

void NullGpu::UpdateTexture(TextureHandle texture, int x, int y, const Image& premultiplied) {
    const auto found = m_Textures.find(texture.id);
    // The part must lie wholly inside the texture: in one 64 wide, 16 pixels fit at x = 48 but not
    // at x = 49. Nothing is stored either way; the check exists for its log line.
    if (found == m_Textures.end() || x < 0 || y < 0 || x + premultiplied.width > found->second.width ||
        y + premultiplied.height > found->second.height) {
        Log::Error("UpdateTexture outside the texture, or of one that does not exist");
    }
}

TextureHandle NullGpu::CreateCoverageTexture(PixelSize size, std::span<const std::uint8_t> coverage) {
    // One byte a pixel, so a 16x8 texture takes exactly 128 bytes. The sizes are tested first,
    // because two negative ones would multiply to a positive count.
    if (size.width <= 0 || size.height <= 0 ||
        coverage.size() != static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height)) {
        Log::Error("Cannot make a coverage texture of {}x{} from {} bytes", size.width, size.height, coverage.size());
        return {};
    }
    const std::uint32_t id = NextId();
    m_Textures[id] = size;
    return {id};
}

void NullGpu::UpdateCoverageTexture(TextureHandle texture, const PixelRect& area,
                                    std::span<const std::uint8_t> coverage) {
    const auto found = m_Textures.find(texture.id);
    if (found == m_Textures.end() || area.x < 0 || area.y < 0 || area.x + area.width > found->second.width ||
        area.y + area.height > found->second.height ||
        coverage.size() != static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height)) {
        Log::Error("UpdateCoverageTexture outside the texture, of one that does not exist, or with the wrong bytes");
    }
}

TextureHandle NullGpu::ReserveTexture(PixelSize size) {
    if (size.width <= 0 || size.height <= 0) {
        Log::Error("Cannot reserve a texture of {}x{}", size.width, size.height);
        return {};
    }
    const std::uint32_t id = NextId();
    m_Textures[id] = size;
    return {id};
}

bool NullGpu::FillTexture(TextureHandle texture, std::span<const std::uint8_t> levels, bool) {
    const auto found = m_Textures.find(texture.id);
    // Only the first level is measured, at four bytes a pixel: 64x32 needs at least 8192 bytes.
    // More is accepted, since the smaller mipmap levels may follow in the same span.
    if (found == m_Textures.end() || levels.size() < static_cast<std::size_t>(found->second.width) *
                                                         static_cast<std::size_t>(found->second.height) * 4) {
        Log::Error("FillTexture of a texture that does not exist, or with too few bytes");
        return false;
    }
    return true;
}

void NullGpu::DestroyTexture(TextureHandle texture) {
    // Erasing an id that is not in the map does nothing, so an empty handle or a second destroy
    // passes silently.
    m_Textures.erase(texture.id);
}

PixelSize NullGpu::TextureSize(TextureHandle texture) const {
    const auto found = m_Textures.find(texture.id);
    return found != m_Textures.end() ? found->second : PixelSize{};
}

RenderTargetHandle NullGpu::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Cannot make a render target of {}x{}", width, height);
        return {};
    }
    // A target takes two ids from the one counter, its colour first: on a fresh object the colour
    // is 1 and the target 2. The colour is listed with the ordinary textures, so TextureSize
    // answers for it and PushTarget can find the target's size through it.
    const TextureHandle colour{NextId()};
    m_Textures[colour.id] = {width, height};
    const RenderTargetHandle target{NextId()};
    m_Targets[target.id] = colour;
    return target;
}

TextureHandle NullGpu::TargetTexture(RenderTargetHandle target) const {
    const auto found = m_Targets.find(target.id);
    return found != m_Targets.end() ? found->second : TextureHandle{};
}

void NullGpu::DestroyRenderTarget(RenderTargetHandle target) {
    const auto found = m_Targets.find(target.id);
    if (found != m_Targets.end()) {
        // The colour texture goes with its target, and it must go first, because its id is read
        // from the entry that the next line erases.
        m_Textures.erase(found->second.id);
        m_Targets.erase(found);
    }
}

void NullGpu::BeginFrame(const ScreenMapping& screen) {
    m_Stats = {};
    // The empty handle stands for the back buffer. The letterbox becomes the bottom clip, which
    // every later scissor is cut to.
    m_State.Reset({}, {screen.drawableWidth, screen.drawableHeight}, screen.LogicalToDrawableTransform(),
                  screen.Letterbox());
}

void NullGpu::PushTarget(RenderTargetHandle target) {
    // Ids start at 1, so the empty handle is never found here: the back buffer is reached by
    // popping, not by pushing it. A refused target leaves the stack as it was.
    const auto found = m_Targets.find(target.id);
    if (found == m_Targets.end()) {
        Log::Error("PushTarget of a render target that does not exist");
        return;
    }
    m_State.PushTarget(target, TextureSize(found->second));
}

void NullGpu::Draw(const DrawCommand& command) {
    // A batch without vertices or indices draws nothing and is not counted. Otherwise the vertices
    // are counted, not the indices: a quad of 4 vertices and 6 indices adds 1 draw and 4 vertices.
    if (command.vertices.empty() || command.indices.empty()) {
        return;
    }
    ++m_Stats.drawCalls;
    m_Stats.vertices += static_cast<int>(command.vertices.size());
}

void NullGpu::PopMask() {
    // A real GPU spends one draw of a quad on undoing the mask; counting it keeps the two comparable.
    constexpr int QUAD_VERTICES = 4;
    if (m_State.PopMask()) {
        ++m_Stats.drawCalls;
        m_Stats.vertices += QUAD_VERTICES;
    }
}

Image NullGpu::ReadPixels(const PixelRect& area) {
    const PixelSize size = TargetSize();
    // The size of the result is that of the clipped area, which can be smaller than asked: 20x20
    // pixels at (90, 40) of a 100x50 target give a 10x10 image.
    const PixelRect rect = area.Intersect({0, 0, size.width, size.height});
    return rect.Empty() ? Image{} : Image::Filled(rect.width, rect.height, {});
}

ShaderHandle NullGpu::CreateShader(const ShaderSource& source) {
    if (source.fragment.empty()) {
        Log::Error("Cannot make a shader without a fragment stage");
        return {};
    }
    // The id is not recorded anywhere, which is why setting values on a shader and destroying it
    // need no lookup.
    return {NextId()};
}

} // namespace Platform
