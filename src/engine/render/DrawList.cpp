/*
 * Records a camera's drawing as one vertex array, one index array and an ordered list of commands.
 * Quads and triangles first append their geometry, then AppendTriangles either extends the last
 * command or starts a new one covering that tail. Clip and mask calls add only a marker command,
 * which also keeps triangles on either side of it from merging. Nothing is drawn here: the order
 * of the commands is the result.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>

namespace Engine {

void DrawList::Clear() {
    // Clearing a vector keeps its capacity, so a list that is refilled can reuse its storage.
    m_Vertices.clear();
    m_Indices.clear();
    m_Commands.clear();
}

namespace DrawListDetail {

/// Whether two rectangles overlap or share an edge.
inline bool Touch(const Rect& a, const Rect& b) {
    return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax();
}

inline Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.XMax(), b.XMax()) - x0, std::max(a.YMax(), b.YMax()) - y0};
}

} // namespace DrawListDetail

Rect DrawList::VertexBounds(std::span<const DrawVertex> vertices) {
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    for (const DrawVertex& v : vertices) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    // With no vertices the starting extremes remain and x1 is below x0, which gives the default
    // rectangle. A single vertex gives a rectangle of zero size at its position.
    return x1 < x0 ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0};
}

void DrawList::AppendTriangles(const TextureRef& texture, BlendMode blend, const MaterialRef& material,
                               std::uint32_t indexCount, std::uint32_t vertexCount, const Rect& bounds) {
    // The caller must already have appended the vertices and indices; their starts are found by
    // counting back from the ends of the arrays.
    const auto firstVertex = static_cast<std::uint32_t>(m_Vertices.size()) - vertexCount;
    if (!m_Commands.empty()) {
        Command& last = m_Commands.back();
        // Merging needs equal state, index and vertex runs that continue the last command's, and
        // touching bounds. Two touching quads of the same state qualify: the first covers indices
        // 0 to 5, the second starts at 6, and the command grows to 12 indices and 8 vertices.
        // Material parameters are compared exactly, so any changed value starts a new command.
        if (last.kind == CommandKind::Triangles && last.texture == texture && last.blend == blend &&
            last.material == material && last.firstIndex + last.indexCount == m_Indices.size() - indexCount &&
            last.firstVertex + last.vertexCount == firstVertex && DrawListDetail::Touch(last.bounds, bounds)) {
            last.indexCount += indexCount;
            last.vertexCount += vertexCount;
            last.bounds = DrawListDetail::Union(last.bounds, bounds);
            return;
        }
    }
    Command command;
    command.kind = CommandKind::Triangles;
    command.texture = texture;
    command.blend = blend;
    command.material = material;
    command.firstIndex = static_cast<std::uint32_t>(m_Indices.size()) - indexCount;
    command.indexCount = indexCount;
    command.bounds = bounds;
    command.firstVertex = firstVertex;
    command.vertexCount = vertexCount;
    m_Commands.push_back(command);
}

void DrawList::AddQuad(const TextureRef& texture, const Vec2 corners[4], const Rect& uv, std::uint32_t color,
                       BlendMode blend, const MaterialRef& material) {
    const auto base = static_cast<std::uint32_t>(m_Vertices.size());
    m_Vertices.push_back({corners[0].x, corners[0].y, uv.x, uv.y, color});
    m_Vertices.push_back({corners[1].x, corners[1].y, uv.XMax(), uv.y, color});
    m_Vertices.push_back({corners[2].x, corners[2].y, uv.XMax(), uv.YMax(), color});
    m_Vertices.push_back({corners[3].x, corners[3].y, uv.x, uv.YMax(), color});
    // Two triangles share the diagonal from corner 0 to corner 2. For a quad whose base is 4 the
    // indices are 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        m_Indices.push_back(base + i);
    }
    // The corners may be rotated or mirrored, so the bounds take the extremes of all four rather
    // than trusting their order.
    const float x0 = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float y0 = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    const float x1 = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const float y1 = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    AppendTriangles(texture, blend, material, 6, 4, {x0, y0, x1 - x0, y1 - y0});
}

void DrawList::AddQuad(const TextureRef& texture, const Affine2& transform, const Rect& local, const Rect& uv,
                       std::uint32_t color, BlendMode blend, const MaterialRef& material) {
    const Vec2 corners[4] = {transform.Apply({local.x, local.y}), transform.Apply({local.XMax(), local.y}),
                             transform.Apply({local.XMax(), local.YMax()}), transform.Apply({local.x, local.YMax()})};
    AddQuad(texture, corners, uv, color, blend, material);
}

void DrawList::AddTriangles(const TextureRef& texture, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices, BlendMode blend, const MaterialRef& material) {
    // Returning before anything is appended keeps vertices that no triangle uses out of the list.
    if (indices.empty()) {
        return;
    }
    const auto base = static_cast<std::uint32_t>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    // Indices count from the start of `vertices` and are shifted to the shared array: with 4
    // vertices already there, index 2 becomes 6. Each must be below the number of vertices passed.
    for (std::uint32_t index : indices) {
        m_Indices.push_back(base + index);
    }
    AppendTriangles(texture, blend, material, static_cast<std::uint32_t>(indices.size()),
                    static_cast<std::uint32_t>(vertices.size()), VertexBounds(vertices));
}

// Stores the rectangle as given; intersecting it with an enclosing clip is left to whoever carries
// out the commands. The caller must pair each push with a PopClip, as no depth is kept here.
void DrawList::PushClip(const Rect& rect) {
    Command command;
    command.kind = CommandKind::PushClip;
    command.clip = rect;
    m_Commands.push_back(command);
}

void DrawList::PopClip() {
    Command command;
    command.kind = CommandKind::PopClip;
    m_Commands.push_back(command);
}

void DrawList::BeginMask() {
    Command command;
    command.kind = CommandKind::BeginMask;
    m_Commands.push_back(command);
}

// Separates the mask's shapes from the content it limits. Both are ordinary triangles in the list,
// so only the position of this marker tells them apart.
void DrawList::EndMaskShape() {
    Command command;
    command.kind = CommandKind::EndMaskShape;
    m_Commands.push_back(command);
}

void DrawList::PopMask() {
    Command command;
    command.kind = CommandKind::PopMask;
    m_Commands.push_back(command);
}

void DrawList::BeginOutsideMask() {
    Command command;
    command.kind = CommandKind::BeginOutsideMask;
    m_Commands.push_back(command);
}

void DrawList::EndOutsideMask() {
    Command command;
    command.kind = CommandKind::EndOutsideMask;
    m_Commands.push_back(command);
}

} // namespace Engine
