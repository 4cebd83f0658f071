/*
 * Checks what the two camera components do to the engine camera beside them on the same object.
 * UICamera sets the orthographic size and decides which camera is enabled when several exist,
 * while the aspect keeper shrinks the viewport to hold a ratio. Each change to the scene is
 * followed by a Frame call before results are read.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/ui/UiTestFixture.h"
#include "ui/layers/CameraAspectRatioMaintainer.h"
#include "ui/layers/UICamera.h"

namespace Orvel {
namespace {

class UICameraTest : public UiTestFixture {
protected:
    Engine::Camera& AddCamera(const char* name) {
        Engine::Object& object = runtime.CreateObject(name);
        Engine::Camera& camera = object.AddComponent<Engine::Camera>();
        object.AddComponent<UICamera>();
        return camera;
    }
};

TEST_F(UICameraTest, ShowsExactly1080UnitsOfWidth) {
    Start(2400);
    Engine::Camera& camera = AddCamera("UICamera");
    Frame();
    // Orthographic size is half the visible height: 2400 / 2 = 1200.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 1200.0f);
}

TEST_F(UICameraTest, TheNewestCameraAloneDraws) {
    Start();
    Engine::Camera& first = AddCamera("First");
    Frame();
    Engine::Camera& second = AddCamera("Second");
    Frame();
    EXPECT_FALSE(first.IsEnabled());
    EXPECT_TRUE(second.IsEnabled());
    EXPECT_EQ(manager->GetCamera(Orientation::Portrait), &first) << "the first registered of an orientation";
    // Destroying the enabled camera has to hand drawing back to the older one, which is checked
    // after the next frame.
    second.GetObject().Destroy();
    Frame();
    EXPECT_TRUE(first.IsEnabled());
}

struct ViewportCase {
    int width;
    int height;
    Engine::Rect expected;
};

class CameraKeeperTest : public UiTestFixture, public ::testing::WithParamInterface<ViewportCase> {};

TEST_P(CameraKeeperTest, LetterboxesToItsRatio) {
    const ViewportCase& c = GetParam();
    // Set before Start, because Start already steps a frame.
    runtime.GetScreen().width = c.width;
    Start(c.height);
    Engine::Object& object = runtime.CreateObject("Board camera");
    Engine::Camera& camera = object.AddComponent<Engine::Camera>();
    auto& keeper = object.AddComponent<CameraAspectRatioMaintainer>();
    keeper.OverrideRatioToMaintain = true;
    Frame();
    const Engine::Rect viewport = camera.Viewport();
    EXPECT_NEAR(viewport.x, c.expected.x, 1e-4);
    EXPECT_NEAR(viewport.y, c.expected.y, 1e-4);
    EXPECT_NEAR(viewport.width, c.expected.width, 1e-4);
    EXPECT_NEAR(viewport.height, c.expected.height, 1e-4);
}

// The expected ratio is 9:16. At 1080x2400 the picture is 1920 high, 1920 / 2400 = 0.8, leaving
// bars of 0.1 above and below. At 1920x1080 it is 607.5 wide, 607.5 / 1920 = 81/256, centred
// between side bars.
INSTANTIATE_TEST_SUITE_P(Screens, CameraKeeperTest,
                         ::testing::Values(ViewportCase{1080, 2400, {0, 0.1f, 1, 0.8f}},
                                           ViewportCase{1080, 1920, {0, 0, 1, 1}},
                                           ViewportCase{1920, 1080, {(1 - 81.0f / 256) / 2, 0, 81.0f / 256, 1}}));

} // namespace
} // namespace Orvel
