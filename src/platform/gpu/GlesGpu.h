#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/gpu/GlesProgram.h"
#include "platform/gpu/Gpu.h"
#include "platform/gpu/RenderState.h"

namespace Platform {

/// The GPU over OpenGL ES 3. It draws with the context current when it is made, which must outlive it.
class GlesGpu final : public Gpu {
    struct MakeToken {};

public:
    /// Logs and returns null when no OpenGL ES 3 context is current or the built-in shaders fail.
    static std::unique_ptr<GlesGpu> Create();
    explicit GlesGpu(MakeToken) {}
    ~GlesGpu() override;
    GlesGpu(const GlesGpu&) = delete;
    GlesGpu& operator=(const GlesGpu&) = delete;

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
    void PopTarget() override;
    PixelSize TargetSize() const override { return m_State.Top().size; }

    void Clear(Rgba8 premultiplied) override;
    void SetView(const Affine2D& viewToPixels) override { m_State.Top().view = viewToPixels; }
    Affine2D View() const override { return m_State.Top().view; }
    void Draw(const DrawCommand& command) override;

    void PushScissor(const RectF& area) override;
    void PopScissor() override;
    void BeginMask() override;
    void EndMask() override;
    void PopMask() override;
    int MaskDepth() const override { return m_State.Top().maskLevel; }
    void SetOutsideMask(bool outside) override;

    using Gpu::ReadPixels;
    Image ReadPixels(const PixelRect& area) override;

    ShaderHandle CreateShader(const ShaderSource& source) override;
    void SetShaderValue(ShaderHandle shader, std::string_view name, std::span<const float> values) override;
    void DestroyShader(ShaderHandle shader) override;

    FrameStats Stats() const override { return m_Stats; }

private:
    struct TextureRecord {
        PixelSize size;
        bool mipmaps = false;
        bool ownedByTarget = false;
        /// Reserved and waiting for its pixels.
        bool reserved = false;
        /// One byte of coverage a pixel (see CreateCoverageTexture).
        bool coverage = false;
    };
    struct TargetRecord {
        std::uint32_t depthStencil = 0;
        TextureHandle colour;
        PixelSize size;
    };

    bool Init();
    void ApplyTarget();
    void ApplyClip();
    void ApplyMask();
    /// Target pixels to clip space; an offscreen target is flipped so that its texture reads like an image.
    Affine2D PixelsToClip() const;
    void Submit(const GlesProgram& program, const Affine2D& transform, const DrawCommand& command);
    void BindTexture(unsigned unit, TextureHandle texture);

    std::unordered_map<std::uint32_t, TextureRecord> m_Textures; ///< by texture name
    std::unordered_map<std::uint32_t, TargetRecord> m_Targets;   ///< by framebuffer name
    std::unordered_map<std::uint32_t, GlesProgram> m_Shaders;    ///< by program name
    GlesProgram m_Sprite;
    GlesProgram m_Mask;
    TextureHandle m_White;
    std::uint32_t m_VertexArray = 0;
    std::uint32_t m_VertexBuffer = 0;
    std::uint32_t m_IndexBuffer = 0;
    RenderStateStack m_State;
    FrameStats m_Stats;
};

} // namespace Platform
