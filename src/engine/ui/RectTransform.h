#pragma once

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"

namespace Engine {

/// Common anchor settings, as data files name them.
enum class AnchorPreset {
    Custom,
    Center,
    Stretch,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    StretchTop,
    StretchBottom,
    StretchLeft,
    StretchRight,
    StretchHorizontal,
    StretchVertical
};
template <> struct EnumNames<AnchorPreset> {
    static constexpr std::array<std::pair<std::string_view, AnchorPreset>, 17> Names{{
        {"Custom", AnchorPreset::Custom},
        {"Center", AnchorPreset::Center},
        {"Stretch", AnchorPreset::Stretch},
        {"Top", AnchorPreset::Top},
        {"Bottom", AnchorPreset::Bottom},
        {"Left", AnchorPreset::Left},
        {"Right", AnchorPreset::Right},
        {"TopLeft", AnchorPreset::TopLeft},
        {"TopRight", AnchorPreset::TopRight},
        {"BottomLeft", AnchorPreset::BottomLeft},
        {"BottomRight", AnchorPreset::BottomRight},
        {"StretchTop", AnchorPreset::StretchTop},
        {"StretchBottom", AnchorPreset::StretchBottom},
        {"StretchLeft", AnchorPreset::StretchLeft},
        {"StretchRight", AnchorPreset::StretchRight},
        {"StretchHorizontal", AnchorPreset::StretchHorizontal},
        {"StretchVertical", AnchorPreset::StretchVertical},
    }};
};

/// The rectangle of an interface object, placed relative to its parent's rectangle by anchors:
/// its pivot sits at the anchors' reference point plus `AnchoredPosition`, and its size is the anchors'
/// span plus `SizeDelta`. Units are screen pixels, y up.
class RectTransform : public Component {
public:
    RectTransform() { SetLayoutRoles(LAYOUT_ROLE_RECT); }

    void DescribeFields(Fields& fields) override;

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Vec2 Pivot() const { return m_Pivot; }
    Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(AnchorPreset preset);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    /// Sets the size in pixels whatever the anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    /// Size in pixels.
    Vec2 Size() const;
    /// The rectangle in the object's own space (the pivot at the origin).
    Rect LocalRect() const;
    /// The four corners in world space: lower left, lower right, upper right, upper left.
    void WorldCorners(Vec2 corners[4]) const;
    /// The bounding rectangle in world space.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 point) const;

    /// Places the object from its parent's rectangle. The layout pass calls it top-down each frame.
    void Apply();

protected:
    void OnCreate() override { Apply(); }

private:
    RectTransform* ParentRect() const;

    Vec2 m_AnchorMin{0.5f, 0.5f};
    Vec2 m_AnchorMax{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_AnchoredPosition;
    Vec2 m_SizeDelta{100, 100};
    AnchorPreset m_Preset = AnchorPreset::Custom;
};

} // namespace Engine
