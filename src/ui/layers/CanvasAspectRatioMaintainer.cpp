/*
 * Keeps a canvas's picture in proportion by setting its object's local scale on one axis. Start
 * captures the screen size and the object's scale, and late update applies the scale again when
 * the width or height differs from the last one seen.
 */
#include "ui/layers/CanvasAspectRatioMaintainer.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"

namespace Orvel {

void CanvasAspectRatioMaintainer::DescribeFields(Engine::Fields& fields) {
    fields.Optional("CanvasOrientation", CanvasOrientation);
    fields.Optional("BaseCanvasSize", BaseCanvasSize);
    fields.Optional("RatioToMaintain", RatioToMaintain);
}

Engine::RectTransform* CanvasAspectRatioMaintainer::RectTransform() {
    if (!m_RectTransform) {
        m_RectTransform = GetObject().GetComponent<Engine::RectTransform>();
    }
    return m_RectTransform.Get();
}

void CanvasAspectRatioMaintainer::OnStart() {
    const Engine::Screen& screen = GetRuntime().GetScreen();
    m_Width = screen.width;
    m_Height = screen.height;
    m_BaseScale = GetObject().LocalScale();
    Apply();
}

void CanvasAspectRatioMaintainer::OnLateUpdate() {
    const Engine::Screen& screen = GetRuntime().GetScreen();
    if (screen.width != m_Width || screen.height != m_Height) {
        m_Width = screen.width;
        m_Height = screen.height;
        Apply();
    }
}

void CanvasAspectRatioMaintainer::Apply() {
    // Below 1 the screen is narrower than the target and y is set; otherwise x is. A 1440 by 1920
    // screen gives 0.75 / 0.5625 = 1.333, so x becomes 0.75.
    const float aspect = (static_cast<float>(m_Width) / static_cast<float>(m_Height)) / RatioToMaintain;
    if (aspect < 1.0f) {
        GetObject().SetLocalScale({m_BaseScale.x, aspect, m_BaseScale.z});
    } else {
        GetObject().SetLocalScale({1.0f / aspect, m_BaseScale.y, m_BaseScale.z});
    }
}

} // namespace Orvel
