/*
 * Draws one side of a page bent by a curl, as lit triangle layers over a shared mesh. DrawGraphic
 * rebuilds m_Curled from the curl's current shape and then hands over to DrawFront or DrawBack,
 * which stack their layers from the lowest up. The helpers read m_Curled, so they depend on the
 * build that precedes them in the same call. Without a curl or a rectangle the face draws as a
 * plain image.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/ui/PageCurl.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace PageCurlFaceDetail {

/// The darkest the uncovered ground gets right at the edge of the lifted page, and how far the shadow reaches.
constexpr float LIFT_SHADOW = 0.34f;
// In multiples of the curl's radius: a radius of 120 gives a shadow 108 wide.
constexpr float LIFT_SHADOW_RADII = 0.9f;
/// The shadow that the turned-over part casts on the page beneath it, laid in a few steps out past its edges so
/// that it fades: the darkness of each step and the offset of the first.
constexpr int CAST_SHADOW_STEPS = 4;
constexpr float CAST_SHADOW = 0.12f;
constexpr Vec2 CAST_SHADOW_STEP{-7, -4};

std::uint32_t Lit(std::uint32_t premultiplied, float light) {
    const auto channel = [&](int shift) {
        const auto value = static_cast<float>((premultiplied >> shift) & 0xffu) * std::clamp(light, 0.0f, 1.0f);
        return static_cast<std::uint32_t>(std::lround(value)) << shift;
    };
    return channel(0) | channel(8) | channel(16) | (premultiplied & 0xff000000u);
}

} // namespace PageCurlFaceDetail

void PageCurlFace::DescribeFields(Fields& fields) {
    Image::DescribeFields(fields);
    fields.Optional("Side", m_Side);
    fields.Optional("PaperColor", m_PaperColor);
    fields.Optional("ShowThrough", m_ShowThrough);
    fields.Optional("Columns", m_Columns);
    fields.Optional("Rows", m_Rows);
    fields.Optional("Curl", m_Curl);
}

void PageCurlFace::OnStart() {
    // A curl set in data wins; the search through the parents only fills an empty handle.
    if (m_Curl.IsEmpty()) {
        m_Curl = Handle<PageCurl>(GetObject().GetComponentInParent<PageCurl>());
    }
}

void PageCurlFace::DrawGraphic(DrawList& list, const UiDrawContext& context) {
    const PageCurl* curl = m_Curl.Get();
    const RectTransform* rect = Rect();
    if (curl == nullptr || rect == nullptr) {
        Image::DrawGraphic(list, context);
        return;
    }
    // Built anew on each draw, since the curl's progress or the rectangle may have changed since
    // the last one.
    PageCurlGeometry::Build(curl->ShapeOver(rect->LocalRect()), m_Columns, m_Rows, m_Curled);
    const Sprite* sprite = FindSprite();
    const Affine2 toWorld = GetObject().LocalToWorld();
    if (m_Side == PageSide::Front) {
        DrawFront(list, sprite, PackedColor(context), toWorld);
    } else {
        // The back takes only the opacity of the image's colour and state tint; its hue comes from
        // the paper colour.
        DrawBack(list, sprite, m_Color.a * m_StateTint.a * context.alpha, toWorld);
    }
}

void PageCurlFace::DrawFront(DrawList& list, const Sprite* sprite, std::uint32_t color, const Affine2& toWorld) {
    const TextureRef texture = sprite != nullptr ? sprite->texture : TextureRef{};
    const Engine::Rect uv = sprite != nullptr ? sprite->uv : Engine::Rect{0, 0, 1, 1};
    AddLayer(list, texture, uv, m_Curled.frontIndices, color, Light::Front, toWorld);
    // The top byte of the packed colour is its alpha, so the shadow fades together with the page.
    AddLiftShadow(list, static_cast<float>(color >> 24) / 255.0f, toWorld);
}

void PageCurlFace::DrawBack(DrawList& list, const Sprite* sprite, float alpha, const Affine2& toWorld) {
    const Color shadow{0, 0, 0, PageCurlFaceDetail::CAST_SHADOW * alpha};
    const Engine::Rect page = Rect()->LocalRect();
    const Vec2 low = toWorld.Apply(page.Min());
    const Vec2 high = toWorld.Apply(page.Max());
    // The shadow falls on the page beneath; beyond its edge the ground is farther away and takes none.
    list.PushClip(
        {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)});
    // Each step shifts the same back triangles further, from (-7, -4) to (-28, -16) in the page's
    // own units. Fewer steps overlap towards the outside, so the shadow thins out there.
    for (int step = 1; step <= PageCurlFaceDetail::CAST_SHADOW_STEPS; ++step) {
        AddLayer(list, TextureRef{}, {0, 0, 1, 1}, m_Curled.backIndices, shadow.ToPremultipliedRgba8(), Light::None,
                 toWorld, PageCurlFaceDetail::CAST_SHADOW_STEP * static_cast<float>(step));
    }
    // The clip ends before the paper is drawn, so that paper reaching past the page's rectangle is
    // not cut off.
    list.PopClip();
    Color paper = m_PaperColor;
    paper.a *= alpha;
    AddLayer(list, TextureRef{}, {0, 0, 1, 1}, m_Curled.backIndices, paper.ToPremultipliedRgba8(), Light::Back,
             toWorld);
    // The picture goes over the paper, which would otherwise cover it.
    if (sprite != nullptr && m_ShowThrough > 0) {
        const Color through{1, 1, 1, m_ShowThrough * alpha};
        AddLayer(list, sprite->texture, sprite->uv, m_Curled.backIndices, through.ToPremultipliedRgba8(), Light::Back,
                 toWorld);
    }
}

// Turns the mesh points into lit vertices and adds them as one set of triangles. Every point is
// converted, even one this layer does not use, because the indices count into m_Curled.points. The
// offset is added before the transform, so it turns and scales with the page.
void PageCurlFace::AddLayer(DrawList& list, const TextureRef& texture, const Engine::Rect& uv,
                            const std::vector<std::uint32_t>& indices, std::uint32_t color, Light light,
                            const Affine2& toWorld, Vec2 offset) {
    if (indices.empty()) {
        return;
    }
    m_Vertices.clear();
    for (const PageCurlPoint& point : m_Curled.points) {
        const Vec2 at = toWorld.Apply(point.position + offset);
        const float lit = light == Light::Front ? point.frontLight : (light == Light::Back ? point.backLight : 1);
        // Maps the page's coordinates into the sprite's part of its texture: with uv.x 0.25 and
        // width 0.5, the middle of the page lands at 0.5.
        m_Vertices.push_back({at.x, at.y, uv.x + point.uv.x * uv.width, uv.y + point.uv.y * uv.height,
                              PageCurlFaceDetail::Lit(color, lit)});
    }
    list.AddTriangles(texture, m_Vertices, indices);
}

// Lays a strip along the line where the page lifts, dark at the line and clear at its far side. A
// flat page or a fully faded one casts no shadow.
void PageCurlFace::AddLiftShadow(DrawList& list, float alpha, const Affine2& toWorld) {
    const PageCurl* curl = m_Curl.Get();
    const Engine::Rect page = Rect()->LocalRect();
    if (curl == nullptr || curl->Progress() <= 0 || alpha <= 0) {
        return;
    }
    const PageCurlShape shape = curl->ShapeOver(page);
    const Vec2 normal = m_Curled.liftNormal;
    const Vec2 along{-normal.y, normal.x};
    // Width plus height is never less than the diagonal, so the strip is long enough at any tilt:
    // a 300 by 400 page gives 700 each way against a diagonal of 500. The clip below cuts off the
    // surplus.
    const float span = page.width + page.height;
    const Vec2 start = m_Curled.liftPoint - along * span;
    const Vec2 end = m_Curled.liftPoint + along * span;
    const Vec2 reach = normal * (shape.radius * PageCurlFaceDetail::LIFT_SHADOW_RADII);
    const std::uint32_t dark = Color{0, 0, 0, PageCurlFaceDetail::LIFT_SHADOW * alpha}.ToPremultipliedRgba8();
    const Vec2 corners[4] = {toWorld.Apply(start), toWorld.Apply(end), toWorld.Apply(end + reach),
                             toWorld.Apply(start + reach)};
    // Colour is blended between the corners, so going from dark to zero makes the fade without a
    // texture.
    const DrawVertex vertices[4] = {{corners[0].x, corners[0].y, 0, 0, dark},
                                    {corners[1].x, corners[1].y, 0, 0, dark},
                                    {corners[2].x, corners[2].y, 0, 0, 0},
                                    {corners[3].x, corners[3].y, 0, 0, 0}};
    const std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    // The shadow falls only on what the page has uncovered inside its own rectangle.
    const Vec2 low = toWorld.Apply(page.Min());
    const Vec2 high = toWorld.Apply(page.Max());
    // The min and abs keep the clip's size from going negative when the transform mirrors the page
    // and swaps its corners.
    list.PushClip(
        {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)});
    list.AddTriangles(TextureRef{}, vertices, indices);
    list.PopClip();
}

} // namespace Engine
