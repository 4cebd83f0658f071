/*
 * Starts tweens that slide the game's render camera sideways or change its orthographic size. The
 * constructor takes the camera from the active game controller, and both zoom calls end in ZoomTo,
 * which limits the target size. Durations, the multiplier and the move distance are read when a
 * tween is started, so they have to be set before the call.
 */
#include "puzzle/view/idle/LevelTweener.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "puzzle/controllers/OrvelGameController.h"

namespace Orvel {

// Without an active controller the handle stays empty, and the move and zoom calls then do
// nothing.
LevelTweener::LevelTweener(const Engine::Runtime& runtime) {
    if (const OrvelGameController* controller = ActiveGameController(runtime)) {
        m_RenderCam = controller->RenderCamera();
    }
}

void LevelTweener::MoveCamera(bool moveRight) {
    Engine::Camera* camera = m_RenderCam.Get();
    if (camera == nullptr) {
        return;
    }
    Engine::Handle<Engine::Object> object(camera->GetObject());
    const float x = moveRight ? m_LevelMoveOutPos.x : -m_LevelMoveOutPos.x;
    // The callbacks hold a handle instead of a pointer or `this`, so they cope with a camera
    // object that goes away in mid-tween and do not need this tweener to outlive the tween.
    camera->GetRuntime()
        .Tweens()
        .To<float>([object] { return object ? object->LocalPosition().x : 0.0f; },
                   [object](const float& value) {
                       if (Engine::Object* o = object.Get()) {
                           // Only x is driven; y and z are read afresh at each step, so changes
                           // made to them elsewhere survive.
                           const Engine::Vec3 p = o->LocalPosition();
                           o->SetLocalPosition({value, p.y, p.z});
                       }
                   },
                   x, m_MoveDuration)
        .SetTarget(*camera);
}

void LevelTweener::ZoomTo(float size) {
    Engine::Camera* camera = m_RenderCam.Get();
    if (camera == nullptr) {
        return;
    }
    Engine::Handle<Engine::Camera> handle(camera);
    // The target is clamped to 100..700: a request for 900 ends at 700, one for 50 at 100.
    camera->GetRuntime()
        .Tweens()
        .To<float>([handle] { return handle ? handle->OrthographicSize() : 0.0f; },
                   [handle](const float& value) {
                       if (Engine::Camera* c = handle.Get()) {
                           c->SetOrthographicSize(value);
                       }
                   },
                   std::clamp(size, MIN_CAMERA_SIZE, MAX_CAMERA_SIZE), m_CameraZoomDuration)
        .SetTarget(*camera);
}

// Works from the current size, so with a multiplier of 1.5 a size of 400 goes to 600, and 500 goes
// to 700 after the clamp. ZoomInCamera takes an absolute size instead.
void LevelTweener::ZoomOutCamera() {
    if (const Engine::Camera* camera = m_RenderCam.Get()) {
        ZoomTo(camera->OrthographicSize() * m_CameraZoomOutMultiplier);
    }
}

void LevelTweener::ZoomInCamera(float size) {
    ZoomTo(size);
}

} // namespace Orvel
