#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "toolkit/events/Event.h"

namespace Orvel {

class OrvelGameBoard;
class OrvelManager;

enum class ELevelAnimationState { None = 0, Moving = 1, Zoom = 2, ZoomOut = 3 };

/// Moves and zooms the board camera between levels: out to the widest view and across to the next board before a
/// later level, in onto the used part of the board when a level starts, and out again when it is won. Each move
/// ends with the callback given, which is how the level controller sequences a level's end and the next start.
class LevelAnimationFlowController : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr float PIPE_SIZE = 84;
    static constexpr float ZOOM_OUT_ORTO_SIZE = 700;
    static constexpr float CAMERA_ORTO_SIZE_BASE = 800;
    static constexpr float minCameraOrthoSize = 200;
    static constexpr float maxCameraOrthoSize = 700;
    /// World width of the eight columns of the board with its frame.
    static constexpr float FULL_BOARD_VIEW_WIDTH = 760;
    /// World units of the board's frame, above and below its cells together, that stay clear of the interface.
    static constexpr float BOARD_FRAME_HEIGHT = 64;
    static constexpr float m_MoveCameraTime = 2;
    static constexpr float m_ZoomCameraTime = 0.9f;

    /// Raised at the end of the cauldron chain, which is off.
    ZarnTools::Event<> OnCauldronAnimationComplete;
    float TweenCameraZoomInTime = 0.9f;
    float StartScaleDelay = 0;
    /// The zoom-in target of the current level.
    float DefaultCameraOrthSize = 0;

    void DescribeFields(Engine::Fields& fields) override;

    virtual float m_MinLevelZoom() const { return 100; }
    virtual float m_NewLevelStartOffset() const { return 916; }

    /// At a level's start: centres the level's root on the board's used cells (`bottomLeftPos` .. `topRightPos`,
    /// the element positions' bounds) and zooms in until they fill the screen.
    void PlayZoomInCameraToLevel(Engine::Object& levelRoot, Engine::Vec3 bottomLeftPos, Engine::Vec3 topRightPos,
                                 Callback onComplete);
    /// The same for the loaded level's registry, centred on the board's element bounds.
    void PlayZoomInCameraToLevel(OrvelManager& loadedLevel, const OrvelGameBoard& board, Callback onComplete);
    /// Before a later level: out to the widest view, then across to where the next board waits.
    void PlayLevelAnimation(Engine::Camera& cam, Callback onComplete);
    /// When a level is won: out to the widest view.
    void PlayMoveCameraToNextLevel(Callback onComplete);
    void TweenCameraZoom(float orthSize, float duration, Callback onComplete);
    void ZoomOutCamera(float zoomMultiplier, float duration, Callback onComplete);
    void MoveCamera(Engine::Vec3 position, float duration, Callback onComplete);
    void ClearTween(Engine::Handle<Engine::Tween>& tween);
    /// Does nothing while the cauldron chain is off.
    void PlayCauldronHideAnimation() {}
    void Cleanup();

    /// The widest view, where every zoom stops: 700, or the view that shows the whole board across, or between the
    /// interface's bands, when that is wider.
    float LargestOrthographicSize() const;
    /// Screen pixels that the level's interface takes at the top and at the bottom; the next level's board is fitted
    /// and centred between them.
    void SetReservedScreen(float topPixels, float bottomPixels);
    /// The zoom at which `rows` rows of cells with their frame fit between the reserved bands (0 without bands).
    float SizeBetweenBands(float rows) const;
    /// The zoom-in size for a level whose used cells span the given bounds, on a screen of the given size.
    static float FittedOrthographicSize(Engine::Vec3 bottomLeftPos, Engine::Vec3 topRightPos, float screenWidth,
                                        float screenHeight, float minLevelZoom);
    ELevelAnimationState AnimationState() const { return animationState; }

private:
    Engine::Handle<Engine::Camera> renderCam;
    Engine::Handle<Engine::SpriteRenderer> prevBGRenderer;
    Engine::Handle<Engine::SpriteRenderer> nextBgRenderer;
    Engine::Handle<Engine::Tween> m_ZoomTween;
    Engine::Handle<Engine::Tween> m_MoveTween;
    ELevelAnimationState animationState = ELevelAnimationState::None;
    float m_ReservedTop = 0;
    float m_ReservedBottom = 0;
};

} // namespace Orvel
