/*
 * Converts points between screen pixels and a canvas's world space. Both conversions ask CameraFor
 * first and go through its camera; with none, they move the origin between the top left corner and
 * the screen's centre and flip y.
 */
#include "engine/ui/UiScreen.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"

namespace Engine::UiScreen {

Camera* CameraFor(Runtime& runtime, const Canvas* canvas) {
    if (canvas != nullptr && canvas->RenderMode() == CanvasRenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    // The cameras are gathered again only when the shape of the scenes changed; every runtime starts a new shape,
    // so a list kept for another one is never taken for this one.
    thread_local std::vector<Camera*> cameras;
    thread_local const Runtime* camerasRuntime = nullptr;
    thread_local std::uint64_t camerasShape = 0;
    // Only the list of cameras is cached, one per thread; whether a camera is enabled, its mask,
    // target and depth are read anew on each call.
    if (camerasRuntime != &runtime || camerasShape != SceneShape::Version()) {
        cameras.clear();
        runtime.FindComponents(cameras);
        camerasRuntime = &runtime;
        camerasShape = SceneShape::Version();
    }
    Camera* best = nullptr;
    const std::uint32_t uiBit = 1u << static_cast<unsigned>(Drawable::LAYER_UI);
    for (Camera* camera : cameras) {
        // A camera with a target is passed over. On equal depths the first one found stays, as
        // only a greater depth replaces it.
        if (camera->IsActiveAndEnabled() && (camera->CullingMask() & uiBit) != 0 && camera->Target() == nullptr &&
            (best == nullptr || camera->Depth() > best->Depth())) {
            best = camera;
        }
    }
    return best;
}

Vec2 ScreenToCanvas(Runtime& runtime, Vec2 screen, const Canvas* canvas) {
    if (Camera* camera = CameraFor(runtime, canvas)) {
        return camera->ScreenToWorld(screen);
    }
    const Screen& s = runtime.GetScreen();
    // On an 800 by 600 screen, (100, 50) becomes (-300, 250). Dividing as float keeps the half
    // pixel of an odd size.
    return {screen.x - static_cast<float>(s.width) / 2, static_cast<float>(s.height) / 2 - screen.y};
}

Vec2 CanvasToScreen(Runtime& runtime, Vec2 world, const Canvas* canvas) {
    if (Camera* camera = CameraFor(runtime, canvas)) {
        return camera->WorldToScreen(world);
    }
    const Screen& s = runtime.GetScreen();
    return {world.x + static_cast<float>(s.width) / 2, static_cast<float>(s.height) / 2 - world.y};
}

} // namespace Engine::UiScreen
