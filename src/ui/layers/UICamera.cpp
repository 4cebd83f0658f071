/*
 * Ties a camera to the UI manager: it registers at start, unregisters on destruction, and is shown
 * or hidden through its object's active state. With the aspect fit on, start also sizes the view
 * so that the base panel width fills the screen.
 */
#include "ui/layers/UICamera.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void UICamera::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Orientation", m_Orientation);
    fields.Optional("PortraitCameraSize", PortraitCameraSize);
    fields.Optional("LandscapeCameraSize", LandscapeCameraSize);
    fields.Optional("BasePanelsWidth", m_BasePanelsWidth);
}

Engine::Camera* UICamera::Camera() {
    // Looked up on first use, so callers need not wait for OnStart, and looked up again if the
    // handle tests false.
    if (!m_Camera) {
        m_Camera = GetObject().GetComponent<Engine::Camera>();
    }
    return m_Camera.Get();
}

void UICamera::OnStart() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->RegisterCamera(*this);
    }
    if (UIManager::UseUIAspectFit()) {
        if (Engine::Camera* camera = Camera()) {
            const Engine::Screen& screen = GetRuntime().GetScreen();
            // The orthographic size is half the visible height. A 1080 by 2400 screen with a base
            // width of 1080 gives 2400 / 1080 * 1080 * 0.5 = 1200, which leaves exactly 1080 units
            // across.
            camera->SetOrthographicSize(static_cast<float>(screen.height) / static_cast<float>(screen.width) *
                                        m_BasePanelsWidth * 0.5f);
        }
    }
}

void UICamera::OnDestroy() {
    if (UIManager* manager = UIManager::Existing()) {
        manager->UnRegisterCamera(*this);
    }
}

void UICamera::Show() {
    GetObject().SetActive(true);
}
void UICamera::Hide() {
    GetObject().SetActive(false);
}

void UICamera::HandleScreenOrientationChanged(Orvel::Orientation orientation) {
    if (Engine::Camera* camera = Camera()) {
        camera->SetOrthographicSize(orientation == Orvel::Orientation::Landscape ? LandscapeCameraSize
                                                                                 : PortraitCameraSize);
    }
}

} // namespace Orvel
