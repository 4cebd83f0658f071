#pragma once

#include <optional>

#include "engine/core/LayoutShape.h"
#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/SpriteSwap.h"

namespace Engine {

class SpriteLibrary;

enum class ImageType { Simple, Sliced, Tiled, Filled };
template <> struct EnumNames<ImageType> {
    static constexpr std::array<std::pair<std::string_view, ImageType>, 4> Names{{
        {"Simple", ImageType::Simple},
        {"Sliced", ImageType::Sliced},
        {"Tiled", ImageType::Tiled},
        {"Filled", ImageType::Filled},
    }};
};

/// A sprite (or, without one, a plain rectangle of its colour) drawn in its object's rectangle: stretched, nine-sliced,
/// tiled, or filled as a bar or a radial timer. A bar of a sliced sprite keeps its caps: it is drawn sliced at the
/// filled length. It offers the sprite's size to layout groups, and its border as the least size. A control may show
/// another sprite in its place for a while (a pressed button), which draws in the same way.
class Image : public Graphic, public LayoutSource, public ISpriteSwappable {
public:
    void DescribeFields(Fields& fields) override;

    const std::string& SpriteNameValue() const { return m_Sprite.value; }
    void SetSprite(std::string name) { LayoutShape::Assign(m_Sprite.value, std::move(name)); }
    /// Shows a sprite made at run time (a captured picture) in place of the named one, until cleared.
    void SetRuntimeSprite(std::optional<Sprite> sprite) {
        m_RuntimeSprite = std::move(sprite);
        LayoutShape::Changed();
    }
    const std::optional<Sprite>& RuntimeSprite() const { return m_RuntimeSprite; }
    /// The sprite shown in place of its own, or empty.
    const std::string& OverrideSpriteName() const { return m_OverrideSprite.value; }
    void SetOverrideSprite(const SpriteName& sprite) override { m_OverrideSprite = sprite; }
    ImageType Type() const { return m_Type; }
    void SetType(ImageType type) { LayoutShape::Assign(m_Type, type); }
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }
    bool FillCenter() const { return m_FillCenter; }

    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    void SetFillOrigin(FillOrigin origin) { m_FillOrigin = origin; }
    bool FillClockwise() const { return m_FillClockwise; }
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Clamp01(amount); }

    /// The sprite shown (the override when set) from the runtime's sprite library; null without one or when the name
    /// is unknown.
    const Sprite* FindSprite() const;

    /// The triangles in the rectangle's own space (the pivot at the origin), as DrawGraphic moves them to the world.
    void BuildMesh(ImageMesh& mesh, const Sprite* sprite, std::uint32_t color) const;
    void DrawGraphic(DrawList& list, const UiDrawContext& context) override;

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;

private:
    /// The rectangle to draw in: the object's, or the largest one of the sprite's shape inside it.
    Engine::Rect DrawRect(const Sprite* sprite) const;
    float UnitsPerPixel(const Sprite& sprite) const;

    const Sprite* FindNamed(const SpriteName& name) const;

    SpriteName m_Sprite;
    SpriteName m_OverrideSprite;
    std::optional<Sprite> m_RuntimeSprite;
    ImageType m_Type = ImageType::Simple;
    /// Borders and tiles are drawn this many times smaller (2 halves a border).
    float m_PixelsPerUnitMultiplier = 1;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    FillOrigin m_FillOrigin = FillOrigin::Left;
    bool m_FillClockwise = true;
    float m_FillAmount = 1;
    ImageMesh m_Mesh;
    mutable bool m_ReportedMissing = false;
};

} // namespace Engine
