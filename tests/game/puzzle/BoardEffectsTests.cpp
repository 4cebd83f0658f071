/*
 * Checks pooled board effects, batched particle emission and the level camera's zooms and moves on
 * a runtime stepped by hand at 60 frames a second. The pool tests call MakeController first,
 * because it sets the two roots that they and ActiveUsed read; they then request effects, step
 * frames and count what stands under the used root. The emitter tests build their objects in code
 * and leave those roots null. The camera tests add a camera rig to the same fixture. Waits are
 * written as frame counts: 60 frames make one second.
 */
#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/render/Camera.h"
#include "platform/log/Log.h"
#include "puzzle/PuzzleComponents.h"
#include "puzzle/camera/LevelAnimationFlowController.h"
#include "puzzle/effects/VFXController.h"
#include "puzzle/effects/idle/BatchedParticles.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/core/Statics.h"

namespace Orvel {
namespace {

/// A runtime with the test effect templates, and the app object whose settings hold the effects switch.
class BoardEffectsTest : public ::testing::Test {
protected:
    // The loader is built from the runtime, the registry and the paths, so those three members
    // must stay declared above it. The data root and the puzzle components are in place before a
    // template is instantiated.
    BoardEffectsTest() : loader(runtime, registry, paths) {
        paths.AddRoot(ORVEL_TEST_DATA);
        RegisterPuzzleComponents(registry);
        runtime.SetService<Engine::DataLoader>(&loader);
    }

    /// The effects of the test template: pipe connections (three) and hints (one, two seconds).
    VFXController& MakeController() {
        Engine::Object* effects = loader.Instantiate("Prefabs/Effects/BoardEffects");
        // The template's child order matters here: the pool root comes first, the used root
        // second.
        poolRoot = &effects->Child(0);
        usedRoot = &effects->Child(1);
        auto& controller = *effects->GetComponent<VFXController>();
        // The loader is handed over before Initialize, and one frame runs before a test gets the
        // controller, so tests start with filled pools.
        controller.SetLoader(&loader);
        controller.Initialize();
        Frame();
        return controller;
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            runtime.Step(1.0f / 60);
        }
    }

    // Counts by the child's own active flag, so an effect that is still parented here but switched
    // off is not counted.
    std::size_t ActiveUsed() const {
        std::size_t active = 0;
        for (std::size_t i = 0; i < usedRoot->ChildCount(); ++i) {
            active += usedRoot->Child(i).IsActiveSelf() ? 1 : 0;
        }
        return active;
    }

    // Declared first so that it is destroyed last: the shared statics are reset after the loader,
    // the registry and the runtime have gone.
    struct StaticsReset {
        ~StaticsReset() { ZarnTools::ResetStatics(); }
    } statics;
    Engine::Runtime runtime;
    Engine::ComponentRegistry registry;
    Engine::AssetPaths paths;
    Engine::DataLoader loader;
    Engine::Object* poolRoot = nullptr;
    Engine::Object* usedRoot = nullptr;
};

TEST_F(BoardEffectsTest, PoolsAreFixedAndEffectsReturnAfterTheirWait) {
    VFXController& vfx = MakeController();
    EXPECT_EQ(poolRoot->ChildCount(), 4u) << "three of the default size and one of the template's own";
    for (int i = 0; i < 4; ++i) {
        vfx.SpawnVFX({10, 20, 0}, EVFXType::PipeConnected);
    }
    EXPECT_EQ(ActiveUsed(), 3u) << "the fourth request finds the pool empty and is dropped";
    // The request was made at z 0 and the effect stands at z -20, with x and y kept.
    EXPECT_EQ(usedRoot->Child(0).WorldPosition(), (Engine::Vec3{10, 20, -20}));
    vfx.SpawnVFX({0, 0, 0}, EVFXType::GasLeak);
    EXPECT_EQ(ActiveUsed(), 3u) << "a kind without a template shows nothing";
    // 61 frames are just over one second, enough for the wait of the connection effects to end.
    Frame(61);
    EXPECT_EQ(ActiveUsed(), 0u);
    // The full count shows that effects move back under the pool root and are not just switched
    // off where they were.
    EXPECT_EQ(poolRoot->ChildCount(), 4u);
    vfx.SpawnVFX({0, 0, 0}, EVFXType::PipeConnected);
    EXPECT_EQ(ActiveUsed(), 1u) << "returned effects can be shown again";
}

TEST_F(BoardEffectsTest, PlayingAnEffectAgainRestartsItsWait) {
    VFXController& vfx = MakeController();
    vfx.SpawnVFX({}, EVFXType::HintUsed);
    // The item is taken while its object is under the used root, so that the test can replay it
    // directly, without a new request to the controller.
    VFXItem* item = usedRoot->Child(0).GetComponent<VFXItem>();
    // 90 frames are 1.5 of the effect's 2 seconds, so it is still showing when it is replayed.
    Frame(90);
    item->Play();
    Frame(90);
    EXPECT_EQ(ActiveUsed(), 1u) << "three seconds out, but only one and a half since the replay";
    // 90 + 40 frames are about 2.17 seconds since the replay, past the full wait of 2.
    Frame(40);
    EXPECT_EQ(ActiveUsed(), 0u);
}

TEST_F(BoardEffectsTest, NothingShowsWhileEffectsAreSwitchedOffAndMissedOnesStayMissed) {
    VFXController& vfx = MakeController();
    OrvelApp::Instance().GetSettings().SetVFXEnabled(false);
    vfx.SpawnVFX({}, EVFXType::PipeConnected);
    // Effects are switched on again before the frame runs, so a request that had been kept for
    // later would show up in the count.
    OrvelApp::Instance().GetSettings().SetVFXEnabled(true);
    Frame();
    EXPECT_EQ(ActiveUsed(), 0u);
}

TEST_F(BoardEffectsTest, ClearingTheLevelPutsEveryEffectBackInItsPool) {
    VFXController& vfx = MakeController();
    vfx.SpawnVFX({}, EVFXType::PipeConnected);
    vfx.SpawnVFX({}, EVFXType::PipeConnected);
    vfx.DisableAllUsedParticles();
    // No frame is stepped after the call, so the return must be immediate. Counting children and
    // not active ones also proves that the effects have left the used root.
    EXPECT_EQ(usedRoot->ChildCount(), 0u);
    EXPECT_EQ(vfx.GetPoolForVFXType(EVFXType::PipeConnected)->FreeCount(), 3u);
}

TEST_F(BoardEffectsTest, GasLeakTurnsShowAsAFlatEffectTurnedAndForeshortened) {
    VFXController& vfx = MakeController();
    // The three angles are turns about x, y and z. The 30 about z stays a turn in the plane, while
    // the 60 about x becomes a shorter height, cos 60° = 0.5. With 0 about y the width keeps its
    // full scale.
    vfx.SpawnVFX({}, EVFXType::PipeConnected, 60, 0, 30);
    const Engine::Object& effect = usedRoot->Child(0);
    EXPECT_FLOAT_EQ(effect.LocalRotation(), 30);
    EXPECT_NEAR(effect.LocalScale().x, 1, 1e-5);
    EXPECT_NEAR(effect.LocalScale().y, 0.5f, 1e-5);
}

TEST_F(BoardEffectsTest, BatchedEmitterEmitsWholeParticlesAndKeepsTheRest) {
    Engine::Object& shared = runtime.CreateObject("Shared");
    auto& particles = shared.AddComponent<Engine::ParticleSystem>();
    // The particle system's own playback is stopped, so that the particles counted below come from
    // the batched emitter.
    particles.Stop();
    auto& system = shared.AddComponent<Halvorn::BatchedParticleSystem>();
    auto& manager = runtime.CreateObject("Emitters").AddComponent<ParticleSystemEmittersManager>();
    // The emitter names its system by type, and this entry is what links SMOKE to the shared
    // system. It has to exist before StartEmission.
    manager.AddEntry(BatchedSystemType::SMOKE, system);
    Engine::Object& place = runtime.CreateObject("Chimney");
    place.SetLocalPosition({50, 60, 0});
    auto& emitter = place.AddComponent<BatchedParticleEmitter>();
    emitter.batchedSystemType = BatchedSystemType::SMOKE;
    emitter.StartEmission();
    emitter.StartEmission();
    EXPECT_EQ(system.EmitterCount(), 1u) << "an emitter registers once";
    // At 10 a second and 60 frames a second the timer reaches 1 after six frames; the seventh emits.
    Frame(6);
    EXPECT_EQ(particles.Particles().size(), 0u);
    Frame(1);
    ASSERT_EQ(particles.Particles().size(), 1u);
    // Seven frames add 7 × 10 / 60, about 1.17. One whole particle is taken off and about 0.17
    // stays for the next one.
    EXPECT_LT(emitter.EmissionTimer, 1.0f);
    EXPECT_NEAR(particles.Particles()[0].position.x, 50, 1e-3) << "from the emitter's place";
    emitter.StopEmission();
    // Two starts need a single stop, since the second start added no second registration.
    EXPECT_EQ(system.EmitterCount(), 0u);
}

TEST_F(BoardEffectsTest, EmitterWithoutItsManagerReportsItsSetup) {
    Engine::Object& parent = runtime.CreateObject("Torch");
    Engine::Object& place = runtime.CreateObject("Flame");
    place.SetParent(&parent);
    auto& emitter = place.AddComponent<BatchedParticleEmitter>();
    // The capture starts before the emission so that it sees the message. The message names the
    // parent, Torch, and not the object Flame that holds the emitter.
    Log::Capture capture;
    emitter.StartEmission();
    EXPECT_TRUE(capture.Contains("Incorrect setup for Torch"));
}

/// A camera and the level camera controller over it.
class CameraMovesTest : public BoardEffectsTest {
protected:
    // The base constructor has already set up the data root, the loader and the puzzle components.
    // The engine components must be registered before the rig is instantiated, because its
    // children carry a Camera and a SpriteRenderer.
    CameraMovesTest() {
        Engine::RegisterEngineComponents(registry);
        Engine::Object* rig = loader.Instantiate("Prefabs/Effects/CameraRig");
        controller = rig->GetComponent<LevelAnimationFlowController>();
        camera = rig->Child(0).GetComponent<Engine::Camera>();
        background = rig->Child(1).GetComponent<Engine::SpriteRenderer>();
    }

    Engine::Camera* camera = nullptr;
    LevelAnimationFlowController* controller = nullptr;
    Engine::SpriteRenderer* background = nullptr;
};

TEST_F(CameraMovesTest, FittedSizeFollowsTheUsedCells) {
    struct Case {
        Engine::Vec3 topRight;
        float width, height, expected;
    };
    // Cells are 84 apart and the corners are cell centres, so a corner at 7 × 84 means eight
    // columns. The whole board gives 1920 / 1080 × 400, about 711. Two by two cells use 2/8 of the
    // width and 2/12 of the height; the larger share, 0.25, decides. In the last case 200 / 1080 ×
    // 400 × 0.25 is about 18.5, so the least zoom of 100 takes over.
    const Case cases[] = {
        {{7 * 84, 11 * 84, 0}, 1080, 1920, 1920.0f / 1080 * 400},       // the whole board: the base
        {{3 * 84, 5 * 84, 0}, 1080, 1920, 1920.0f / 1080 * 400 * 0.5f}, // four by six cells: half of it
        {{1 * 84, 1 * 84, 0}, 1080, 1920, 1920.0f / 1080 * 400 * 0.25f},
        {{1 * 84, 1 * 84, 0}, 1080, 200, 100}, // a very wide screen: below the least level zoom
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(LevelAnimationFlowController::FittedOrthographicSize({0, 0, 0}, c.topRight, c.width, c.height, 100),
                    c.expected, 0.01f);
    }
}

TEST_F(CameraMovesTest, ZoomInCentresTheLevelAndClampsTheZoom) {
    Engine::Object& level = runtime.CreateObject("Level");
    bool done = false;
    controller->PlayZoomInCameraToLevel(level, {84, 84, 0}, {2 * 84, 2 * 84, 0}, [&] { done = true; });
    // The middle between 84 and 168 is 126, and the level is moved by its negative to bring that
    // point to the origin. Position and starting zoom are both set by the call itself, before a
    // frame runs.
    EXPECT_EQ(level.LocalPosition(), (Engine::Vec3{-126, -126, 0}));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 700) << "the zoom starts from the widest view";
    Frame(60);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 200) << "a two by two level ends at the closest zoom";
}

TEST_F(CameraMovesTest, ASecondZoomCancelsTheFirstAndItsCallback) {
    int first = 0;
    int second = 0;
    controller->TweenCameraZoom(300, 0.5f, [&] { ++first; });
    Frame(5);
    controller->TweenCameraZoom(1000, 0.5f, [&] { ++second; });
    // Half a second is 30 frames. The first zoom had 25 left when it was replaced, so 40 more
    // would have finished it and called back if it were still running.
    Frame(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 700) << "a request beyond the widest view ends there";
}

TEST_F(CameraMovesTest, OnATallScreenTheWidestViewStillShowsTheWholeBoardAcross) {
    runtime.GetScreen().height = 2400;
    controller->TweenCameraZoom(1000, 0.5f, nullptr);
    Frame(40);
    // The orthographic size is half the height of the view, so the width shown shrinks as the
    // screen gets taller. A fixed widest size would therefore cut off the board's sides on a tall
    // enough screen.
    const float halfWidth = camera->OrthographicSize() * runtime.GetScreen().width / runtime.GetScreen().height;
    EXPECT_GE(2 * halfWidth, LevelAnimationFlowController::FULL_BOARD_VIEW_WIDTH - 0.01f);
    EXPECT_LT(camera->OrthographicSize(), 1000) << "still short of the request";
}

TEST_F(CameraMovesTest, ATallBoardFitsBetweenTheBandsThatTheInterfaceTakes) {
    // The level panel with a banner: its header ends 364 pixels below the top, its bar 324 above the bottom.
    constexpr float TOP = 364;
    constexpr float BOTTOM = 324;
    const auto height = static_cast<float>(runtime.GetScreen().height);
    // The bands are set before the zoom starts, since the fit has to take them into account.
    controller->SetReservedScreen(TOP, BOTTOM);
    Engine::Object& level = runtime.CreateObject("Level");
    controller->PlayZoomInCameraToLevel(level, {0, 0, 0}, {7 * 84, 11 * 84, 0}, nullptr);
    Frame(60);
    // The cells and their frame, as the camera shows them, in screen pixels from the top.
    const float halfRows = (12 * 84 + LevelAnimationFlowController::BOARD_FRAME_HEIGHT) / 2;
    // The level is centred on the origin, so its edges lie half the framed height above and below
    // it. World y grows upwards and screen y downwards, hence the positive value for the top.
    const float top = camera->WorldToScreen({0, halfRows}).y;
    const float bottom = camera->WorldToScreen({0, -halfRows}).y;
    EXPECT_GE(top, TOP - 0.5f);
    EXPECT_LE(bottom, height - BOTTOM + 0.5f);
    // The middle of the free band is (364 + height - 324) / 2, which is 20 pixels below the middle
    // of the screen. A board merely centred on the screen would fail here.
    EXPECT_NEAR((top + bottom) / 2, (TOP + height - BOTTOM) / 2, 0.5f) << "in the middle of the free band";
}

TEST_F(CameraMovesTest, EachMoveAcrossMirrorsTheBackground) {
    bool done = false;
    controller->PlayLevelAnimation(*camera, [&] { done = true; });
    // 185 frames are a little over three seconds, by which time the animation must have called
    // back.
    Frame(60 + 125);
    ASSERT_TRUE(done);
    EXPECT_FLOAT_EQ(camera->GetObject().WorldPosition().x, 916);
    EXPECT_TRUE(background->FlipX());
    // The flip is carried over from the animation, so this move has to undo it and not set it
    // afresh. It lasts 6 frames, and the ten stepped below cover it.
    controller->MoveCamera({0, 0, 0}, 0.1f, nullptr);
    Frame(10);
    EXPECT_FALSE(background->FlipX()) << "two moves restore the picture";
}

} // namespace
} // namespace Orvel
