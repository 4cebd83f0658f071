#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace Orvel {

/// Letterboxes a camera's viewport so that its picture keeps a width-to-height ratio on any screen.
class CameraAspectRatioMaintainer : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    /// Sets the viewport's scale about its centre (at most 1 shrinks it) and applies it again.
    void OnScaleChanged(float value);

    float RatioToMaintain = 0.5625f;
    bool OverrideRatioToMaintain = false;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void Apply();

    Engine::Handle<Engine::Camera> m_Camera;
    int m_Width = -1;
    int m_Height = -1;
    float m_Scale = 1;
};

} // namespace Orvel
