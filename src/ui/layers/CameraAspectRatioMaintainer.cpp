/*
 * Fits a camera's viewport to a target aspect ratio by centring a normalized rectangle on the
 * screen. Start records the camera and screen size, late update watches for a different size, and
 * these paths and a scale change all end in Apply, which computes the rectangle afresh.
 */
#include "ui/layers/CameraAspectRatioMaintainer.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void CameraAspectRatioMaintainer::DescribeFields(Engine::Fields& fields) {
    fields.Optional("RatioToMaintain", RatioToMaintain);
    fields.Optional("OverrideRatioToMaintain", OverrideRatioToMaintain);
}

void CameraAspectRatioMaintainer::OnStart() {
    const Engine::Screen& screen = GetRuntime().GetScreen();
    // Without the override, the aspect fit takes the starting screen's own ratio as the target, so
    // no bars appear until the screen's shape changes.
    if (!OverrideRatioToMaintain && UIManager::UseUIAspectFit()) {
        RatioToMaintain = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    }
    m_Camera = GetObject().GetComponent<Engine::Camera>();
    m_Width = screen.width;
    m_Height = screen.height;
    Apply();
}

void CameraAspectRatioMaintainer::OnLateUpdate() {
    const Engine::Screen& screen = GetRuntime().GetScreen();
    if (screen.width != m_Width || screen.height != m_Height) {
        m_Width = screen.width;
        m_Height = screen.height;
        Apply();
    }
}

void CameraAspectRatioMaintainer::OnScaleChanged(float value) {
    m_Scale = value;
    Apply();
}

void CameraAspectRatioMaintainer::Apply() {
    Engine::Camera* camera = m_Camera.Get();
    if (camera == nullptr || m_Height <= 0) {
        return;
    }
    // Below 1 the screen is narrower than the target and the bars go above and below. A 1080 by
    // 2400 screen at 0.5625 gives 0.45 / 0.5625 = 0.8, so height is 0.8 and y is 0.1.
    const float aspect = (static_cast<float>(m_Width) / static_cast<float>(m_Height)) / RatioToMaintain;
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;
    if (aspect < 1.0f) {
        height = aspect;
        y = (1.0f - aspect) / 2.0f;
    } else {
        width = 1.0f / aspect;
        x = (1.0f - width) / 2.0f;
    }
    if (m_Scale <= 1.0f) {
        x += (width - width * m_Scale) / 2.0f;
        y += (height - height * m_Scale) / 2.0f;
        width *= m_Scale;
        height *= m_Scale;
    }
    camera->SetViewport({x, y, width, height});
}

} // namespace Orvel
