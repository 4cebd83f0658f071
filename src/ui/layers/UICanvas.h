#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/Orientation.h"

namespace Orvel {

enum class CanvasType { WorldSpace = 0, ScreenSpace = 1, ScreenSpaceOverlay = 2, NoNe = 3 };

/// A canvas of the global scene that panels of its orientation are placed under.
class UICanvas : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    Orvel::CanvasType GetCanvasType() const { return m_CanvasType; }
    Orvel::Orientation GetOrientation() const { return m_Orientation; }
    Engine::Canvas* Canvas();
    Engine::RectTransform* RectTransform();

    /// Not subscribed to anything: sizes the canvas for an orientation.
    void HandleScreenOrientationChanged(Orvel::Orientation orientation);
    /// Not called by anything: moves every canvas of this tree to world height 0.
    void DoStuff();

    Engine::Vec2 LandscapeCanvasSize{1920, 1080};
    Engine::Vec2 PortraitCanvasSize{1080, 1920};

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Orvel::CanvasType m_CanvasType = Orvel::CanvasType::ScreenSpace;
    Orvel::Orientation m_Orientation = Orvel::Orientation::Portrait;
    Engine::Handle<Engine::Canvas> m_Canvas;
    Engine::Handle<Engine::RectTransform> m_RectTransform;
};

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::CanvasType> {
    static constexpr std::array<std::pair<std::string_view, Orvel::CanvasType>, 4> Names{
        {{"WorldSpace", Orvel::CanvasType::WorldSpace},
         {"ScreenSpace", Orvel::CanvasType::ScreenSpace},
         {"ScreenSpaceOverlay", Orvel::CanvasType::ScreenSpaceOverlay},
         {"NoNe", Orvel::CanvasType::NoNe}}};
};
