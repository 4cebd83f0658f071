/*
 * Draws a sprite or a plain coloured rectangle and tells layout how large it wants to be.
 * DrawGraphic picks the sprite, has BuildMesh make triangles in the rectangle's own space, moves
 * them to the world and hands them to the draw list. The geometry comes from the shared quad and
 * fill builders, chosen by the image type. Sizes for layout take a separate path that reads the
 * image's own sprite name, so neither an override nor a runtime sprite changes them.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAlignment.h"
#include "platform/log/Log.h"

namespace Engine {

namespace ImageDetail {
// At or below this, UnitsPerPixel falls back to 1 and PreferredSize divides by this value instead,
// so neither divides by zero.
constexpr float MIN_PIXELS_PER_UNIT = 1e-6f;
} // namespace ImageDetail

void Image::DescribeFields(Fields& fields) {
    LayoutShape::Changed();
    Graphic::DescribeFields(fields);
    fields.Optional("SpriteName", m_Sprite);
    fields.Optional("Type", m_Type);
    fields.Optional("PixelsPerUnitMultiplier", m_PixelsPerUnitMultiplier);
    fields.Optional("PreserveAspect", m_PreserveAspect);
    fields.Optional("FillCenter", m_FillCenter);
    fields.Optional("FillMethod", m_FillMethod);
    fields.Optional("FillOrigin", m_FillOrigin);
    fields.Optional("FillClockwise", m_FillClockwise);
    fields.Optional("FillAmount", m_FillAmount);
}

// A named override wins over the runtime sprite, which wins over the image's own name. The pointer
// to a runtime sprite leads into this image, so it must not be kept across SetRuntimeSprite.
const Sprite* Image::FindSprite() const {
    if (m_RuntimeSprite && m_OverrideSprite.IsEmpty()) {
        return &*m_RuntimeSprite;
    }
    return FindNamed(m_OverrideSprite.IsEmpty() ? m_Sprite : m_OverrideSprite);
}

const Sprite* Image::FindNamed(const SpriteName& name) const {
    if (name.IsEmpty()) {
        return nullptr;
    }
    const auto* library = GetRuntime().GetService<SpriteLibrary>();
    const Sprite* sprite = library != nullptr ? library->Find(name.value) : nullptr;
    // Drawing asks for the sprite again and again, so the flag limits the log to one warning per
    // image. It is mutable because the lookup is const.
    if (sprite == nullptr && !m_ReportedMissing) {
        m_ReportedMissing = true;
        Log::Warning("Image on {}: no sprite '{}'{}", GetObject().Path(), name.value,
                     library == nullptr ? " (no sprite library)" : "");
    }
    return sprite;
}

float Image::UnitsPerPixel(const Sprite& sprite) const {
    // With 100 pixels per unit and a multiplier of 2, a pixel is 1/200 = 0.005 units, so a 20
    // pixel border is 0.1 wide.
    const float pixelsPerUnit = sprite.pixelsPerUnit * m_PixelsPerUnitMultiplier;
    return pixelsPerUnit > ImageDetail::MIN_PIXELS_PER_UNIT ? 1 / pixelsPerUnit : 1;
}

Engine::Rect Image::DrawRect(const Sprite* sprite) const {
    const RectTransform* rect = Rect();
    Engine::Rect area = rect != nullptr ? rect->LocalRect() : Engine::Rect{};
    // Sliced and tiled images cover the whole rectangle whatever the sprite's shape, so the aspect
    // is kept just for the other two types.
    const bool keepsShape = m_Type == ImageType::Simple || m_Type == ImageType::Filled;
    if (!m_PreserveAspect || !keepsShape || sprite == nullptr || sprite->size.x <= 0 || sprite->size.y <= 0 ||
        area.width <= 0 || area.height <= 0) {
        return area;
    }
    const float aspect = sprite->size.x / sprite->size.y;
    const Vec2 centre = area.Center();
    // A rectangle wider than the sprite loses width, otherwise height, and the centre stays put. A
    // square sprite in 200 x 100 has aspect 1 against 2, so it is drawn 100 x 100 with 50 free on
    // either side.
    if (area.width / area.height > aspect) {
        area.width = area.height * aspect;
    } else {
        area.height = area.width / aspect;
    }
    return {centre.x - area.width / 2, centre.y - area.height / 2, area.width, area.height};
}

void Image::BuildMesh(ImageMesh& mesh, const Sprite* sprite, std::uint32_t color) const {
    const Engine::Rect area = DrawRect(sprite);
    const bool sliced = sprite != nullptr && sprite->HasBorder();
    // A case that breaks out of the switch ends as one stretched quad: a sliced image without a
    // border or a tiled one without a sprite. Filled returns by itself, since a quad added after
    // it would cover the unfilled part.
    switch (m_Type) {
    case ImageType::Sliced:
        if (sliced) {
            BuildSlicedQuads(mesh, area, *sprite, UnitsPerPixel(*sprite), color, m_FillCenter);
            return;
        }
        break;
    case ImageType::Tiled:
        if (sprite != nullptr) {
            BuildTiledQuads(mesh, area, *sprite, UnitsPerPixel(*sprite), color);
            return;
        }
        break;
    case ImageType::Filled:
        if (m_FillMethod == FillMethod::Radial360) {
            BuildRadialFill(mesh, area, sprite, m_FillOrigin, m_FillClockwise, m_FillAmount, color);
        } else if (sliced) {
            // Slicing the shortened bar keeps its caps whole: with 10 wide caps, a 100 wide bar at
            // 0.25 is 25 wide and has 5 between them. Below 20 the caps shrink together.
            const Engine::Rect bar = LinearFillRect(area, m_FillMethod, m_FillOrigin, m_FillAmount);
            if (m_FillAmount > 0) {
                BuildSlicedQuads(mesh, bar, *sprite, UnitsPerPixel(*sprite), color, m_FillCenter);
            }
        } else {
            BuildLinearFill(mesh, area, sprite, m_FillMethod, m_FillOrigin, m_FillAmount, color);
        }
        return;
    case ImageType::Simple:
    default:
        break;
    }
    BuildSimpleQuad(mesh, area, sprite, color);
}

void Image::DrawGraphic(DrawList& list, const UiDrawContext& context) {
    const Sprite* sprite = FindSprite();
    // A sprite that was asked for but not found draws nothing. The plain rectangle is for images
    // with no name, no override and no runtime sprite.
    if (sprite == nullptr && !(m_Sprite.IsEmpty() && m_OverrideSprite.IsEmpty() && !m_RuntimeSprite)) {
        return;
    }
    m_Mesh.Clear();
    BuildMesh(m_Mesh, sprite, PackedColor(context));
    m_Mesh.Transform(GetObject().LocalToWorld());
    TextureRef texture = sprite != nullptr ? sprite->texture : TextureRef{};
    if (sprite == nullptr) {
        // Plain white, from the atlas's patch when it has one, so that the picture batches with sprites: every
        // corner at the patch's centre reads white alone.
        const auto* library = GetRuntime().GetService<SpriteLibrary>();
        if (const Sprite* plain = library != nullptr ? library->Plain() : nullptr) {
            const Vec2 centre = plain->uv.Center();
            for (DrawVertex& vertex : m_Mesh.vertices) {
                vertex.u = centre.x;
                vertex.v = centre.y;
            }
            texture = plain->texture;
        }
    }
    list.AddTriangles(texture, m_Mesh.vertices, m_Mesh.indices);
}

// Layout follows the image's own sprite, so that a swap for a while never moves its neighbours.
float Image::MinSize(int axis) const {
    if (m_Type != ImageType::Sliced && m_Type != ImageType::Tiled) {
        return 0;
    }
    const Sprite* sprite = FindNamed(m_Sprite);
    if (sprite == nullptr) {
        return 0;
    }
    // Borders are stored as left, bottom, right, top, so an axis adds two entries that are two
    // apart. Borders of 12 and 8 pixels at 0.01 units per pixel need at least 0.2.
    const float border = axis == AXIS_X ? sprite->border[0] + sprite->border[2] : sprite->border[1] + sprite->border[3];
    return border * UnitsPerPixel(*sprite);
}

float Image::PreferredSize(int axis) const {
    const Sprite* sprite = FindNamed(m_Sprite);
    if (sprite == nullptr) {
        return 0;
    }
    // The multiplier counts for sliced and tiled images alone. At 100 pixels per unit and a
    // multiplier of 2, a 64 pixel side prefers 0.32 when sliced but 0.64 when simple.
    const bool scaled = m_Type == ImageType::Sliced || m_Type == ImageType::Tiled;
    const float unitsPerPixel =
        scaled ? UnitsPerPixel(*sprite) : 1 / std::max(sprite->pixelsPerUnit, ImageDetail::MIN_PIXELS_PER_UNIT);
    return AxisOf(sprite->size, axis) * unitsPerPixel;
}

} // namespace Engine
