#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"

namespace Orvel {

/// Moves and zooms the render camera of the running game between levels, by tweens.
class LevelTweener {
public:
    static constexpr float MIN_CAMERA_SIZE = 100;
    static constexpr float MAX_CAMERA_SIZE = 700;

    /// Takes the render camera of the running game's controller.
    explicit LevelTweener(const Engine::Runtime& runtime);

    void MoveCamera(bool moveRight);
    void ZoomOutCamera();
    void ZoomInCamera(float size);

    void SetCameraZoomDuration(float seconds) { m_CameraZoomDuration = seconds; }
    void SetCameraZoomOutMultiplier(float multiplier) { m_CameraZoomOutMultiplier = multiplier; }
    void SetMoveDuration(float seconds) { m_MoveDuration = seconds; }
    void SetLevelMoveOutPos(Engine::Vec3 position) { m_LevelMoveOutPos = position; }

private:
    void ZoomTo(float size);

    Engine::Handle<Engine::Camera> m_RenderCam;
    Engine::Vec3 m_LevelMoveOutPos{1300, 0, 0};
    float m_CameraZoomDuration = 0;
    float m_CameraZoomOutMultiplier = 0;
    float m_MoveDuration = 0;
};

} // namespace Orvel
