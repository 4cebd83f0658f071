#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

enum class BlendMode : std::uint8_t { Premultiplied, Additive };

/// A vertex in the space of the camera that draws the list (world units, y up), with its colour premultiplied
/// (RGBA8). Texture coordinates run like the world's: u to the right and v upwards, (0, 0) being the lower left
/// corner of the texture (its last row of pixels), so a page's pixel row y from the top is at v = 1 - y / height.
struct DrawVertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    std::uint32_t color = 0xffffffffu;
};

/// A texture as the renderer knows it: the GPU's id and its size in pixels. Id 0 is plain white.
struct TextureRef {
    std::uint32_t id = 0;
    int width = 1;
    int height = 1;
    bool operator==(const TextureRef&) const = default;
};

/// A custom shader and its parameters, for effects such as a page curl or a fluid fill mask. Id 0 is the
/// default textured shader.
struct MaterialRef {
    std::uint32_t id = 0;
    /// Given to the shader as two vec4 uniforms, u_Params0 and u_Params1.
    std::array<float, 8> params{};
    /// Bound as u_Texture2 (a mask, a gradient); 0 binds none.
    std::uint32_t secondTexture = 0;
    bool operator==(const MaterialRef&) const = default;
};

/// What one frame draws through one camera, in order: batched triangles, clip rectangles and stencil masks.
/// Components fill it; the renderer merges neighbouring triangles of the same state into one draw call.
/// Triangles of one state added one after another share a command only while each addition touches the area of
/// the ones before it: a command's bounds then hold no wide gap, and what lies apart (the next row of a list)
/// stays a command of its own that may join an earlier batch.
class DrawList {
public:
    enum class CommandKind : std::uint8_t {
        Triangles,
        PushClip,
        PopClip,
        BeginMask,
        EndMaskShape,
        PopMask,
        BeginOutsideMask,
        EndOutsideMask
    };

    struct Command {
        CommandKind kind = CommandKind::Triangles;
        TextureRef texture;
        BlendMode blend = BlendMode::Premultiplied;
        MaterialRef material;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// For PushClip: the rectangle in camera space.
        Rect clip;
        /// For Triangles: the bounds of their vertices, and the run of vertices that their indices use.
        Rect bounds;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
    };

    void Clear();

    /// A quad from four corners (lower left, lower right, upper right, upper left) and a UV rectangle.
    void AddQuad(const TextureRef& texture, const Vec2 corners[4], const Rect& uv, std::uint32_t color,
                 BlendMode blend = BlendMode::Premultiplied, const MaterialRef& material = {});
    /// An axis-aligned quad transformed by an affine matrix.
    void AddQuad(const TextureRef& texture, const Affine2& transform, const Rect& local, const Rect& uv,
                 std::uint32_t color, BlendMode blend = BlendMode::Premultiplied, const MaterialRef& material = {});
    /// Arbitrary triangles; indices refer to `vertices`.
    void AddTriangles(const TextureRef& texture, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices, BlendMode blend = BlendMode::Premultiplied,
                      const MaterialRef& material = {});

    /// Limits what follows to a rectangle (intersected with the current one) until PopClip.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Draws a mask: the shapes added between BeginMask and EndMaskShape are not shown but limit what follows
    /// (intersected with any enclosing mask) until PopMask. Masks nest.
    void BeginMask();
    void EndMaskShape();
    void PopMask();
    /// What is drawn between these shows only outside the innermost mask: a hole cut out of an overlay.
    void BeginOutsideMask();
    void EndOutsideMask();

    const std::vector<DrawVertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    const std::vector<Command>& Commands() const { return m_Commands; }
    bool IsEmpty() const { return m_Commands.empty(); }

private:
    /// Adds the last `indexCount` indices as triangles of the last `vertexCount` vertices, which lie in `bounds`.
    void AppendTriangles(const TextureRef& texture, BlendMode blend, const MaterialRef& material,
                         std::uint32_t indexCount, std::uint32_t vertexCount, const Rect& bounds);
    static Rect VertexBounds(std::span<const DrawVertex> vertices);

    std::vector<DrawVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Command> m_Commands;
};

} // namespace Engine
