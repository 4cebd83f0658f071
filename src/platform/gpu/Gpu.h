#pragma once

#include <span>
#include <string_view>

#include "platform/geometry/Geometry.h"
#include "platform/gpu/GpuTypes.h"
#include "platform/image/Image.h"
#include "platform/window/ScreenMapping.h"

namespace Platform {

/// Draws batches of textured triangles into the window's back buffer or into offscreen targets.
/// Coordinates given to draws pass through the view into the bound target's pixels (top left origin, y down).
class Gpu {
public:
    virtual ~Gpu() = default;

    /// From premultiplied RGBA8, rows from the top. An empty handle when it cannot.
    virtual TextureHandle CreateTexture(const Image& premultiplied, const TextureOptions& options = {}) = 0;
    /// Replaces a part of the texture (a glyph atlas grows this way); mipmaps follow.
    virtual void UpdateTexture(TextureHandle texture, int x, int y, const Image& premultiplied) = 0;
    /// From one byte of coverage a pixel, rows from the top, drawn as premultiplied white of that coverage (a glyph
    /// atlas): a quarter of the memory of RGBA8. No mipmaps. An empty handle when it cannot.
    virtual TextureHandle CreateCoverageTexture(PixelSize size, std::span<const std::uint8_t> coverage) = 0;
    /// Replaces the part `area` of a coverage texture with as many bytes of coverage.
    virtual void UpdateCoverageTexture(TextureHandle texture, const PixelRect& area,
                                       std::span<const std::uint8_t> coverage) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;
    virtual PixelSize TextureSize(TextureHandle texture) const = 0;
    /// A texture of this size whose pixels come later, once, through FillTexture (an atlas page that is uploaded
    /// when it is first drawn). What it shows before then is undefined.
    virtual TextureHandle ReserveTexture(PixelSize size) = 0;
    /// Gives a reserved texture its pixels: premultiplied RGBA8 rows from the top of the whole size and, with
    /// mipmaps, each level below it in turn (half the size of the one above, down to one pixel), or only the first
    /// when the GPU is to make the levels. False (logged) when the texture is not a reserved one or the bytes do
    /// not match.
    virtual bool FillTexture(TextureHandle texture, std::span<const std::uint8_t> levels, bool mipmaps) = 0;

    /// A colour target with depth and stencil, whose colour can then be drawn as a texture.
    virtual RenderTargetHandle CreateRenderTarget(int width, int height) = 0;
    /// The target's colour, oriented like an image: v = 0 is its top row. Owned by the target.
    virtual TextureHandle TargetTexture(RenderTargetHandle target) const = 0;
    virtual void DestroyRenderTarget(RenderTargetHandle target) = 0;

    /// Starts a frame on the back buffer: resets the counters, paints the bars black, clips to the letterbox and
    /// sets the view to logical pixels.
    virtual void BeginFrame(const ScreenMapping& screen) = 0;
    /// Draws into `target` until the matching pop, with a view of its own pixels, no clip and no mask.
    virtual void PushTarget(RenderTargetHandle target) = 0;
    virtual void PopTarget() = 0;
    virtual PixelSize TargetSize() const = 0;

    /// Fills the current clip with a premultiplied colour and (when no mask is open) resets the stencil there.
    virtual void Clear(Rgba8 premultiplied) = 0;
    /// Maps the coordinates of later draws to target pixels.
    virtual void SetView(const Affine2D& viewToPixels) = 0;
    virtual Affine2D View() const = 0;
    virtual void Draw(const DrawCommand& command) = 0;

    /// Clips later draws to a rectangle in view coordinates (its bounding box in pixels), within the current clip.
    virtual void PushScissor(const RectF& area) = 0;
    virtual void PopScissor() = 0;

    /// Draws between BeginMask and EndMask shape a mask (where their alpha is at least half, for the built-in
    /// shader) inside the current one; draws after EndMask show only inside it, until PopMask. Masks nest.
    virtual void BeginMask() = 0;
    virtual void EndMask() = 0;
    virtual void PopMask() = 0;
    virtual int MaskDepth() const = 0;
    /// While set, draws show only outside the innermost mask (and inside any enclosing one): a hole cut out of an
    /// overlay. Without a mask it changes nothing.
    virtual void SetOutsideMask(bool outside) = 0;

    /// The bound target's pixels in `area` (clipped to the target), rows from the top.
    virtual Image ReadPixels(const PixelRect& area) = 0;
    Image ReadPixels() {
        const PixelSize size = TargetSize();
        return ReadPixels({0, 0, size.width, size.height});
    }

    /// Compiles and links; logs the compiler's message and returns an empty handle on failure.
    virtual ShaderHandle CreateShader(const ShaderSource& source) = 0;
    /// Sets a float, vec2, vec3 or vec4 uniform (one to four values) that later draws with the shader see.
    virtual void SetShaderValue(ShaderHandle shader, std::string_view name, std::span<const float> values) = 0;
    virtual void DestroyShader(ShaderHandle shader) = 0;

    /// Counted since BeginFrame.
    virtual FrameStats Stats() const = 0;
};

} // namespace Platform
