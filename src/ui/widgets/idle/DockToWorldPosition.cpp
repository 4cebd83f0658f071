/*
 * Sets this object's local position in each late update from where the anchor appears in the
 * camera's viewport. DockToTransform picks the anchor, and OnLateUpdate turns its world position
 * into viewport fractions, then into units of this object's own rectangle. Without an anchor, a
 * rectangle or a camera, the object stays where it was.
 */
#include "ui/widgets/idle/DockToWorldPosition.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"

namespace Orvel {
namespace DockDetail {
constexpr float HALF = 0.5f;
} // namespace DockDetail

void DockToWorldPosition::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Camera", m_Camera);
}

void DockToWorldPosition::DockToTransform(Engine::Object& anchor) {
    m_Anchor = Engine::Handle<Engine::Object>(anchor);
}

Engine::Camera* DockToWorldPosition::MainCamera() {
    // The search runs while no camera is set; the one found is kept, so later frames skip it.
    if (m_Camera.IsEmpty()) {
        // The world's camera: the first one that draws straight to the screen.
        std::vector<Engine::Camera*> cameras;
        GetRuntime().FindComponents(cameras);
        for (Engine::Camera* camera : cameras) {
            if (camera->Target() == nullptr) {
                m_Camera = Engine::Handle<Engine::Camera>(camera);
                break;
            }
        }
    }
    return m_Camera.Get();
}

void DockToWorldPosition::OnLateUpdate() {
    const Engine::Object* anchor = m_Anchor.Get();
    auto* root = GetObject().GetComponent<Engine::RectTransform>();
    Engine::Camera* camera = MainCamera();
    if (anchor == nullptr || root == nullptr || camera == nullptr) {
        return;
    }
    const Engine::Vec3 world = anchor->WorldPosition();
    const Engine::Vec2 viewport = camera->WorldToViewport({world.x, world.y});
    const Engine::Vec2 size = root->Size();
    // Subtracting half the size puts viewport 0.5 at local 0: a width of 1000 and a viewport x of
    // 0.75 give 750 - 500 = 250, plus the offset.
    GetObject().SetLocalPosition({size.x * viewport.x - size.x * DockDetail::HALF + m_Offset.x,
                                  size.y * viewport.y - size.y * DockDetail::HALF + m_Offset.y, 0});
}

} // namespace Orvel
