#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/image/Image.h"

namespace Platform {

/// Names a texture on the GPU; the empty one draws plain white.
struct TextureHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    constexpr bool operator==(const TextureHandle&) const = default;
};

/// Names an offscreen target; the empty one is the window's back buffer.
struct RenderTargetHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    constexpr bool operator==(const RenderTargetHandle&) const = default;
};

/// Names a shader program; the empty one is the built-in sprite shader.
struct ShaderHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    constexpr bool operator==(const ShaderHandle&) const = default;
};

/// How drawn colour (premultiplied) meets what is already there.
enum class BlendMode {
    PremultipliedAlpha, ///< over: src + dst * (1 - src.a)
    Additive,           ///< glow: src + dst, keeping the target's alpha
    Replace,            ///< src, for copying
};

/// One corner of a drawn triangle: position in view coordinates, texture coordinates (v = 0 at the image's top)
/// and a premultiplied colour with red in the low byte, which multiplies the texture.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    std::uint32_t colour = 0xFFFFFFFFu;
};
static_assert(sizeof(Vertex) == 20, "vertices are uploaded as they lie in memory");

struct TextureOptions {
    bool mipmaps = false;
    /// With mipmaps, the levels below the picture made beforehand, each half the size of the one above down to one
    /// pixel; they are uploaded as they are instead of being made on the GPU. Empty makes them there.
    std::span<const Image> mipLevels;
    /// Wrap instead of clamping at the edges, for tiled fills.
    bool repeat = false;
};

/// An indexed batch of triangles drawn with one texture, one blend and one shader.
struct DrawCommand {
    std::span<const Vertex> vertices;
    std::span<const std::uint32_t> indices;
    TextureHandle texture;
    /// Bound as u_Texture2 for custom shaders (a mask, a gradient); the built-in shader ignores it.
    TextureHandle secondTexture;
    BlendMode blend = BlendMode::PremultipliedAlpha;
    ShaderHandle shader;
};

/// GLSL ES 3.00 sources. An empty vertex source takes the built-in one, which passes `v_TexCoord`, `v_Colour` and
/// `v_Position` (view coordinates). Uniforms provided: `u_Transform` (mat3), `u_Texture` and `u_Texture2`.
struct ShaderSource {
    std::string vertex;
    std::string fragment;
};

struct FrameStats {
    int drawCalls = 0;
    int vertices = 0;
};

} // namespace Platform
