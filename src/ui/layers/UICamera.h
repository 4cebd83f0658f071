#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "ui/panels/Orientation.h"

namespace Orvel {

/// An interface camera: it announces itself to the UI manager, and the newest one is the only one that draws.
/// With the aspect fit on it shows exactly 1080 canvas units of width.
class UICamera : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    Orvel::Orientation GetOrientation() const { return m_Orientation; }
    Engine::Camera* Camera();
    void Show();
    void Hide();
    /// Not subscribed to anything: the orthographic size for an orientation.
    void HandleScreenOrientationChanged(Orvel::Orientation orientation);

    float PortraitCameraSize = 614.4f;
    float LandscapeCameraSize = 346.0f;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Orvel::Orientation m_Orientation = Orvel::Orientation::Portrait;
    Engine::Handle<Engine::Camera> m_Camera;
    float m_BasePanelsWidth = 1080;
};

} // namespace Orvel
