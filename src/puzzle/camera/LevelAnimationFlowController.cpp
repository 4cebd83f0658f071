/*
 * Moves the camera between levels by tweening its orthographic size and its position. At most one
 * zoom and one move are tracked, each in its own handle, and a new one first clears the previous
 * of its kind; longer sequences chain through completion callbacks. Target sizes come from the
 * screen's shape, the level's extent and the pixel bands given to SetReservedScreen, which
 * therefore has to run before a level is zoomed in. Without a render camera no zoom or move
 * starts, and the callbacks do not run.
 */
#include "puzzle/camera/LevelAnimationFlowController.h"

#include "puzzle/board/OrvelGameBoard.h"
#include "puzzle/registry/OrvelManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PageCurl.h"
#include "puzzle/board/PuzzleTypes.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void LevelAnimationFlowController::DescribeFields(Engine::Fields& fields) {
    fields.Required("RenderCam", renderCam);
    fields.Optional("PrevBGRenderer", prevBGRenderer);
    fields.Optional("NextBgRenderer", nextBgRenderer);
    fields.Optional("TweenCameraZoomInTime", TweenCameraZoomInTime);
    fields.Optional("StartScaleDelay", StartScaleDelay);
}

void LevelAnimationFlowController::ClearTween(Engine::Handle<Engine::Tween>& tween) {
    if (Engine::Tween* running = tween.Get()) {
        running->Kill(false);
    }
    tween = {};
}

void LevelAnimationFlowController::TweenCameraZoom(float orthSize, float duration, Callback onComplete) {
    ClearTween(m_ZoomTween);
    Engine::Camera* camera = renderCam.Get();
    if (camera == nullptr) {
        return;
    }
    // std::clamp needs its lower bound at or below the upper one. LargestOrthographicSize is never
    // below maxCameraOrthoSize, so this holds as long as minCameraOrthoSize does not exceed
    // maxCameraOrthoSize.
    const float target = std::clamp(orthSize, minCameraOrthoSize, LargestOrthographicSize());
    const Engine::Handle<Engine::Camera> cameraHandle(*camera);
    Engine::Tween& tween = GetRuntime().Tweens().To<float>(
        [cameraHandle] { return cameraHandle.Get() != nullptr ? cameraHandle.Get()->OrthographicSize() : 0.0f; },
        [cameraHandle](const float& size) {
            if (Engine::Camera* cam = cameraHandle.Get()) {
                cam->SetOrthographicSize(size);
            }
        },
        target, duration);
    tween.SetTarget(*this);
    animationState = ELevelAnimationState::Zoom;
    tween.OnComplete([this, onComplete = std::move(onComplete)] {
        // Handle and state are reset before the callback, because the callback may start the next
        // animation, as the one from PlayLevelAnimation does; resetting afterwards would wipe what
        // that animation had just set.
        m_ZoomTween = {};
        animationState = ELevelAnimationState::None;
        if (onComplete) {
            onComplete();
        }
    });
    m_ZoomTween = Engine::Handle<Engine::Tween>(tween);
}

void LevelAnimationFlowController::ZoomOutCamera(float zoomMultiplier, float duration, Callback onComplete) {
    const Engine::Camera* camera = renderCam.Get();
    const float current = camera != nullptr ? camera->OrthographicSize() : LargestOrthographicSize();
    TweenCameraZoom(current * zoomMultiplier, duration, std::move(onComplete));
}

void LevelAnimationFlowController::MoveCamera(Engine::Vec3 position, float duration, Callback onComplete) {
    ClearTween(m_MoveTween);
    Engine::Camera* camera = renderCam.Get();
    if (camera == nullptr) {
        return;
    }
    const Engine::Handle<Engine::Object> moved(camera->GetObject());
    Engine::Tween& tween = GetRuntime().Tweens().To<Engine::Vec3>(
        [moved] { return moved.Get() != nullptr ? moved.Get()->WorldPosition() : Engine::Vec3{}; },
        [moved](const Engine::Vec3& at) {
            if (Engine::Object* object = moved.Get()) {
                object->SetWorldPosition(at);
            }
        },
        position, duration);
    tween.SetTarget(*this);
    animationState = ELevelAnimationState::Moving;
    tween.OnComplete([this, onComplete = std::move(onComplete)] {
        m_MoveTween = {};
        animationState = ELevelAnimationState::None;
        // The two backgrounds are mirror images, so each move across continues the picture seamlessly.
        for (const auto& renderer : {prevBGRenderer, nextBgRenderer}) {
            if (Engine::SpriteRenderer* background = renderer.Get()) {
                background->SetFlip(!background->FlipX(), background->FlipY());
            }
        }
        if (onComplete) {
            onComplete();
        }
    });
    m_MoveTween = Engine::Handle<Engine::Tween>(tween);
}

void LevelAnimationFlowController::PlayZoomInCameraToLevel(OrvelManager& loadedLevel, const OrvelGameBoard& board,
                                                           Callback onComplete) {
    // The corners are read now, so the board's positions must have been recalculated once its
    // pieces are in place.
    PlayZoomInCameraToLevel(loadedLevel.GetObject(), board.BottomLeftPos(), board.TopRightPos(), std::move(onComplete));
}

// Zooms out fully first, then slides sideways; onComplete runs after the slide. `cam` only
// supplies the height and depth to keep, read once the zoom has ended, while the camera that moves
// is renderCam.
void LevelAnimationFlowController::PlayLevelAnimation(Engine::Camera& cam, Callback onComplete) {
    PlayCauldronHideAnimation();
    const Engine::Handle<Engine::Camera> camera(cam);
    TweenCameraZoom(LargestOrthographicSize(), m_ZoomCameraTime, [this, camera, onComplete = std::move(onComplete)] {
        const Engine::Camera* cam = camera.Get();
        const Engine::Vec3 at = cam != nullptr ? cam->GetObject().WorldPosition() : Engine::Vec3{};
        MoveCamera({m_NewLevelStartOffset(), at.y, at.z}, m_MoveCameraTime, onComplete);
    });
}

float LevelAnimationFlowController::LargestOrthographicSize() const {
    // On a screen taller than about 2000 pixels a view of 700 is narrower than the board in its frame; there the
    // widest view is the one that shows the whole board across.
    const Engine::Screen& screen = GetRuntime().GetScreen();
    // The size is half the view's height, so the view's width is 2 * size * width / height. Solved
    // for the size, a 1080 by 2160 screen gives exactly FULL_BOARD_VIEW_WIDTH.
    const float acrossBoard =
        FULL_BOARD_VIEW_WIDTH * 0.5f * static_cast<float>(screen.height) / static_cast<float>(screen.width);
    return std::max({maxCameraOrthoSize, acrossBoard, SizeBetweenBands(static_cast<float>(BOARD_ROWS))});
}

void LevelAnimationFlowController::SetReservedScreen(float topPixels, float bottomPixels) {
    m_ReservedTop = std::max(0.0f, topPixels);
    m_ReservedBottom = std::max(0.0f, bottomPixels);
}

// On a screen 2000 high with 300 and 200 pixels reserved, 1500 stay free, so the size is 2000 /
// 3000, two thirds, of the framed board's height instead of half.
float LevelAnimationFlowController::SizeBetweenBands(float rows) const {
    const auto height = static_cast<float>(GetRuntime().GetScreen().height);
    const float free = height - m_ReservedTop - m_ReservedBottom;
    // A result of 0 sets no limit, because the callers take the larger of this and their own size.
    if ((m_ReservedTop <= 0 && m_ReservedBottom <= 0) || free <= 0) {
        return 0;
    }
    // The view's height in world units is twice the size; the free band is its share `free / height` of it.
    return (rows * PIPE_SIZE + BOARD_FRAME_HEIGHT) * height / (2 * free);
}

float LevelAnimationFlowController::FittedOrthographicSize(Engine::Vec3 bottomLeftPos, Engine::Vec3 topRightPos,
                                                           float screenWidth, float screenHeight, float minLevelZoom) {
    const float base = screenHeight / screenWidth * CAMERA_ORTO_SIZE_BASE * 0.5f;
    // The span between the corners counts steps, one fewer than the columns: 336 / 84 + 1 makes 5.
    const float columns = (topRightPos.x - bottomLeftPos.x) / PIPE_SIZE + 1;
    const float rows = (topRightPos.y - bottomLeftPos.y) / PIPE_SIZE + 1;
    // The tighter direction decides: 5 of 8 columns is 0.625 and 9 of 12 rows is 0.75, so the view
    // takes 0.75 of the base.
    const float share = std::max(columns / static_cast<float>(BOARD_COLUMNS), rows / static_cast<float>(BOARD_ROWS));
    float size = base * share;
    // One or the other: on a very wide screen the least level zoom wins over the base.
    if (size < minLevelZoom) {
        size = minLevelZoom;
    } else if (size > base) {
        size = base;
    }
    return size;
}

void LevelAnimationFlowController::PlayZoomInCameraToLevel(Engine::Object& levelRoot, Engine::Vec3 bottomLeftPos,
                                                           Engine::Vec3 topRightPos, Callback onComplete) {
    Engine::Camera* camera = renderCam.Get();
    if (camera == nullptr) {
        return;
    }
    Engine::Object& cameraObject = camera->GetObject();
    const Engine::Vec3 at = cameraObject.WorldPosition();
    cameraObject.SetWorldPosition({0, at.y, at.z});
    // Puts the board's middle on the parent's origin: corners at x 42 and 378 shift the level by
    // -210.
    levelRoot.SetLocalPosition((bottomLeftPos + topRightPos) * -0.5f);
    camera->SetOrthographicSize(LargestOrthographicSize());
    const Engine::Screen& screen = GetRuntime().GetScreen();
    DefaultCameraOrthSize = FittedOrthographicSize(bottomLeftPos, topRightPos, static_cast<float>(screen.width),
                                                   static_cast<float>(screen.height), m_MinLevelZoom());
    // Tall boards also keep clear of the interface above and below them, and sit in the middle of the free band.
    const float rows = (topRightPos.y - bottomLeftPos.y) / PIPE_SIZE + 1;
    DefaultCameraOrthSize = std::max(DefaultCameraOrthSize, SizeBetweenBands(rows));
    // One pixel covers 2 * size / height world units, so the final size is needed first. With 300
    // pixels reserved above, 100 below, a height of 2000 and a size of 500, the camera rises by 50
    // and the board appears lower, away from the larger band.
    const float bandShift =
        (m_ReservedTop - m_ReservedBottom) * 0.5f * 2 * DefaultCameraOrthSize / static_cast<float>(screen.height);
    cameraObject.SetWorldPosition({0, bandShift, at.z});
    const UIManager* manager = UIManager::Existing();
    if (manager == nullptr || manager->GetPanel(PanelID::PageAnimationPanel) == nullptr) {
        TweenCameraZoom(DefaultCameraOrthSize, m_ZoomCameraTime, std::move(onComplete));
        return;
    }
    // The new level waits under the turning page and zooms in once the page has gone; the page-turn panel drops
    // this listener with every other when it goes.
    Engine::PageCurl::PageFlipped().Connect(*this, [this, onComplete = std::move(onComplete)] {
        // The target size is read when the page flips, not when the listener is connected.
        TweenCameraZoom(DefaultCameraOrthSize, m_ZoomCameraTime, onComplete);
    });
}

void LevelAnimationFlowController::PlayMoveCameraToNextLevel(Callback onComplete) {
    // Only zooms out to the widest view; the camera's position stays as it is.
    TweenCameraZoom(LargestOrthographicSize(), TweenCameraZoomInTime, std::move(onComplete));
}

void LevelAnimationFlowController::Cleanup() {
    // Zoom and move are tracked apart and can overlap, so both handles are cleared.
    ClearTween(m_ZoomTween);
    ClearTween(m_MoveTween);
}

} // namespace Orvel
