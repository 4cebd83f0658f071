/*
 * Implements the GPU interface without a graphics device. Calls on views, clips and masks go
 * straight to a RenderStateStack, whose top level describes the bound target, while textures and
 * targets live in two maps keyed by id. Calls whose effect would be seen only in pixels, such as
 * Clear, have empty bodies. The members have no locking, so calls on one object must not overlap.
 */
#pragma once

#include <unordered_map>

#include "platform/gpu/Gpu.h"
#include "platform/gpu/RenderState.h"

namespace Platform {

/// A GPU that draws nothing but keeps every handle, size, clip and mask as a real one would, so that the game runs
/// the same without a renderer. Read pixels come back transparent.
class NullGpu final : public Gpu {
public:
    TextureHandle CreateTexture(const Image& premultiplied, const TextureOptions& options = {}) override;
    void UpdateTexture(TextureHandle texture, int x, int y, const Image& premultiplied) override;
    TextureHandle CreateCoverageTexture(PixelSize size, std::span<const std::uint8_t> coverage) override;
    void UpdateCoverageTexture(TextureHandle texture, const PixelRect& area,
                               std::span<const std::uint8_t> coverage) override;
    void DestroyTexture(TextureHandle texture) override;
    PixelSize TextureSize(TextureHandle texture) const override;
    TextureHandle ReserveTexture(PixelSize size) override;
    bool FillTexture(TextureHandle texture, std::span<const std::uint8_t> levels, bool mipmaps) override;

    RenderTargetHandle CreateRenderTarget(int width, int height) override;
    TextureHandle TargetTexture(RenderTargetHandle target) const override;
    void DestroyRenderTarget(RenderTargetHandle target) override;

    void BeginFrame(const ScreenMapping& screen) override;
    void PushTarget(RenderTargetHandle target) override;
    // The stack tells by its result whether the call was accepted, but the interface returns
    // nothing, so the result is dropped here and in the scissor and mask calls below; the stack
    // has logged a refusal by then.
    void PopTarget() override { m_State.PopTarget(); }
    PixelSize TargetSize() const override { return m_State.Top().size; }

    void Clear(Rgba8) override {}
    // Changes the view of the bound target only; popping that target brings back the view of the
    // one below.
    void SetView(const Affine2D& viewToPixels) override { m_State.Top().view = viewToPixels; }
    Affine2D View() const override { return m_State.Top().view; }
    void Draw(const DrawCommand& command) override;

    void PushScissor(const RectF& area) override { m_State.PushClip(area); }
    void PopScissor() override { m_State.PopClip(); }
    void BeginMask() override { m_State.BeginMask(); }
    void EndMask() override { m_State.EndMask(); }
    // Not a plain forward like its neighbours, because a mask that was really popped also counts
    // as a draw.
    void PopMask() override;
    int MaskDepth() const override { return m_State.Top().maskLevel; }
    void SetOutsideMask(bool outside) override { m_State.SetOutsideMask(outside); }

    using Gpu::ReadPixels;
    // Without the using declaration above, this override would hide the base class's overload that
    // takes no arguments.
    Image ReadPixels(const PixelRect& area) override;

    ShaderHandle CreateShader(const ShaderSource& source) override;
    void SetShaderValue(ShaderHandle, std::string_view, std::span<const float>) override {}
    void DestroyShader(ShaderHandle) override {}

    FrameStats Stats() const override { return m_Stats; }

private:
    // Counts up before returning, so the first id is 1 and 0 stays free for the empty handle.
    // Textures, targets and shaders share the counter, and ids are not reused after a destroy.
    std::uint32_t NextId() { return ++m_LastId; }

    // Size by texture id, including the colour textures of render targets.
    std::unordered_map<std::uint32_t, PixelSize> m_Textures;
    // Colour texture by target id; each one must have its entry in m_Textures too, since
    // PushTarget takes the size from there.
    std::unordered_map<std::uint32_t, TextureHandle> m_Targets;
    std::uint32_t m_LastId = 0;
    RenderStateStack m_State;
    FrameStats m_Stats;
};

} // namespace Platform
