/*
 * Declares a component that rescales its object as the screen size changes, and an orientation
 * enum with the names the engine knows its values by.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace Orvel {

enum class ECanvasOrientation { Vertical = 0, Horizontal = 1 };

/// Squeezes a canvas's scale so that its picture keeps a width-to-height ratio on any screen.
class CanvasAspectRatioMaintainer : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;
    Engine::RectTransform* RectTransform();

    ECanvasOrientation CanvasOrientation = ECanvasOrientation::Vertical;
    Engine::Vec2 BaseCanvasSize{1080, 1920};
    float RatioToMaintain = 0.5625f;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void Apply();

    // The screen size last applied, -1 until OnStart fills it in.
    int m_Width = -1;
    int m_Height = -1;
    Engine::Handle<Engine::RectTransform> m_RectTransform;
    // The object's scale as read in OnStart; Apply takes the axes it does not squeeze from here.
    Engine::Vec3 m_BaseScale{1, 1, 1};
};

} // namespace Orvel

// Stands outside Orvel because a template of the Engine namespace cannot be specialised from
// inside another one.
template <> struct Engine::EnumNames<Orvel::ECanvasOrientation> {
    static constexpr std::array<std::pair<std::string_view, Orvel::ECanvasOrientation>, 2> Names{
        {{"Vertical", Orvel::ECanvasOrientation::Vertical}, {"Horizontal", Orvel::ECanvasOrientation::Horizontal}}};
};
