/*
 * Keeps interface cameras in the order they registered: a registration disables the others, and a
 * removal enables the last one left. Lookups and switching go by orientation.
 */
#include <algorithm>

#include "ui/layers/UICamera.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void UIManager::RegisterCamera(Orvel::UICamera& camera) {
    const bool listed = std::any_of(m_Cameras.begin(), m_Cameras.end(), [&](const auto& c) { return c == &camera; });
    // A camera that registers again keeps its place and leaves m_UICamera alone, but the others
    // are still disabled.
    if (!listed) {
        m_Cameras.emplace_back(camera);
        m_UICamera = camera.Camera();
    }
    for (const auto& registered : m_Cameras) {
        if (Orvel::UICamera* other = registered.Get(); other != nullptr && other != &camera) {
            if (Engine::Camera* component = other->Camera()) {
                component->SetEnabled(false);
            }
        }
    }
}

void UIManager::UnRegisterCamera(Orvel::UICamera& camera) {
    std::erase_if(m_Cameras, [&](const auto& c) { return c == &camera; });
    // Dead handles go too, so that back() below is a live camera and can be used without a null
    // check.
    std::erase_if(m_Cameras, [](const auto& c) { return !c; });
    if (!m_Cameras.empty()) {
        if (Engine::Camera* component = m_Cameras.back()->Camera()) {
            component->SetEnabled(true);
        }
    }
}

Engine::Camera* UIManager::GetCamera(Orvel::Orientation orientation) const {
    for (const auto& registered : m_Cameras) {
        if (Orvel::UICamera* camera = registered.Get(); camera != nullptr && camera->GetOrientation() == orientation) {
            return camera->Camera();
        }
    }
    // With no match, the most recently added camera answers, or null if it is gone.
    return m_UICamera.Get();
}

void UIManager::SetCameraEnabled(bool isEnabled, Orvel::Orientation orientation) {
    // Unlike GetCamera, this acts on each match, not just the first.
    for (const auto& registered : m_Cameras) {
        if (Orvel::UICamera* camera = registered.Get(); camera != nullptr && camera->GetOrientation() == orientation) {
            if (isEnabled) {
                camera->Show();
            } else {
                camera->Hide();
            }
        }
    }
}

} // namespace Orvel
