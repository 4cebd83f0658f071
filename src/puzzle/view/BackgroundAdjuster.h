#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace Orvel {

/// Keeps a background's size in step with the camera's zoom.
class BackgroundAdjuster : public Engine::Component {
public:
    /// The camera size at which the background has its own scale.
    static constexpr float INIT_ORTHOGRAPHIC_SIZE = 750;

    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Handle<Engine::Camera> m_RenderCamera;
    float m_InitOrthographicSize = INIT_ORTHOGRAPHIC_SIZE;
    float m_PrevOrtoghraphicSize = INIT_ORTHOGRAPHIC_SIZE;
    float m_InitScale = 1;
};

} // namespace Orvel
