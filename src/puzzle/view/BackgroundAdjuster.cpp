/*
 * Scales its object in proportion to the camera's orthographic size, starting from the scale the
 * object had when created. With a starting scale of 1.5, a camera size of 600 gives 1.5 * 600 /
 * 750 = 1.2 on all three axes.
 */
#include "puzzle/view/BackgroundAdjuster.h"

#include <cmath>

#include "engine/core/Object.h"

namespace Orvel {

void BackgroundAdjuster::DescribeFields(Engine::Fields& fields) {
    fields.Required("RenderCamera", m_RenderCamera);
}

void BackgroundAdjuster::OnCreate() {
    m_InitScale = GetObject().LocalScale().x;
}

void BackgroundAdjuster::OnUpdate() {
    const Engine::Camera* camera = m_RenderCamera.Get();
    if (camera == nullptr) {
        return;
    }
    // The comparison is with the size last applied, not last frame's, so a slow zoom adds up until
    // it passes one unit.
    const float size = camera->OrthographicSize();
    // A camera tween rescales in steps of just over one unit.
    if (std::abs(m_PrevOrtoghraphicSize - size) > 1) {
        m_PrevOrtoghraphicSize = size;
        const float s = m_InitScale * size / m_InitOrthographicSize;
        GetObject().SetLocalScale({s, s, s});
    }
}

} // namespace Orvel
