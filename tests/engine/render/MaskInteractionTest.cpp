#include <gtest/gtest.h>

#include "engine/render/SpriteMask.h"
#include "engine/support/RenderTesting.h"

namespace Engine {
namespace MaskInteractionTests {

using namespace RenderTesting;

/// A 32x32 target seeing world x and y from -16 to 16; a red fill under a group object, shown inside the masks
/// beside it.
class MaskBesideTest : public GlRenderTest {
protected:
    void SetUp() override {
        GlRenderTest::SetUp();
        if (m_Scene == nullptr) {
            return;
        }
        target = &Scene().AddTarget(32, 32);
        Scene().AddCamera({0, 0}, 16, BLACK, target);
        group = &Scene().Runtime().CreateObject("Group");
        fill = &Scene().AddSprite(Scene().Solid(RED), {0, 0}, {32, 32}, 0, group);
        fill->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    }

    SpriteMask& AddMask(Vec2 position, Object* parent) {
        Object& maskObject = Scene().Runtime().CreateObject("Mask", parent);
        maskObject.SetLocalPosition({position.x, position.y, 0});
        return maskObject.AddComponent<SpriteMask>();
    }

    Platform::Rgba8 At(int x, int y) { return PixelAt(*target, x, y); }

    RenderTexture* target = nullptr;
    Object* group = nullptr;
    SpriteRenderer* fill = nullptr;
};

TEST_F(MaskBesideTest, ShowsOnlyInsideTheEnabledMasksOfItsGroup) {
    Scene().Frame();
    EXPECT_EQ(At(16, 16), BLACK) << "without a mask beside it, nothing shows";

    SpriteMask& left = AddMask({-8, 0}, group);
    left.SetSprite(&Scene().Solid(WHITE));
    left.SetSize({16, 32});
    SpriteMask& elsewhere = AddMask({8, 0}, nullptr);
    elsewhere.SetSprite(&Scene().Solid(WHITE));
    elsewhere.SetSize({16, 32});
    Scene().Frame();
    EXPECT_EQ(At(4, 16), RED) << "inside the mask beside it";
    EXPECT_EQ(At(28, 16), BLACK) << "a mask outside its group does not reveal it";

    fill->SetMaskInteraction(SpriteMaskInteraction::None);
    Scene().Frame();
    EXPECT_EQ(At(28, 16), RED) << "without interaction it is drawn whole";

    fill->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    left.GetObject().SetActive(false);
    Scene().Frame();
    EXPECT_EQ(At(4, 16), BLACK) << "a hidden mask reveals nothing";
}

TEST_F(MaskBesideTest, SectorWipesRoundItsCentreAsItsObjectStretchesAlongY) {
    // From the centre, starting west and turning counter-clockwise: west, then south, then east.
    SpriteMask& wipe = AddMask({0, 0}, group);
    wipe.SetSector(30, 100);
    wipe.GetObject().SetLocalRotation(180);
    const struct {
        float stretch;
        bool west, southWest, south, east;
    } cases[] = {
        {0.0f, false, false, false, false},
        {0.3f, true, false, false, false},
        {0.6f, true, true, false, false},
        {1.8f, true, true, true, true},
    };
    for (const auto& c : cases) {
        wipe.GetObject().SetLocalScale({1, c.stretch, 1});
        Scene().Frame();
        // Pixel rows grow downwards: the south of the centre is below row 16.
        EXPECT_EQ(At(4, 17) == RED, c.west) << "stretch " << c.stretch;
        EXPECT_EQ(At(6, 24) == RED, c.southWest) << "stretch " << c.stretch;
        EXPECT_EQ(At(15, 28) == RED, c.south) << "stretch " << c.stretch;
        EXPECT_EQ(At(28, 17) == RED, c.east) << "stretch " << c.stretch;
    }
    EXPECT_EQ(At(16, 4), BLACK) << "north of the centre lies outside the sector";
}

/// Three columns, each a fill shown inside its own mask over the bottom part of the column, as fluid runs in
/// neighbouring tubes. Side by side they share one stencil pass; a fill that reaches into a neighbour's mask keeps
/// its own pass and still shows only inside its mask.
class MaskRunTest : public GlRenderTest {};

TEST_F(MaskRunTest, MasksSideBySideShareAStencilPassAndStillClipEachFill) {
    for (const bool wideFirstFill : {false, true}) {
        SCOPED_TRACE(wideFirstFill ? "the first fill reaches into the second mask" : "each fill in its column");
        m_Scene = std::make_unique<RenderScene>(*SharedGpu(), SharedWindow());
        RenderScene& scene = Scene();
        RenderTexture& target = scene.AddTarget(32, 32);
        scene.AddCamera({0, 0}, 16, BLACK, &target);
        const Sprite& white = scene.Solid(WHITE);
        const struct {
            float x;
            Platform::Rgba8 colour;
            float maskHeight;
            float fillWidth;
        } columns[] = {{-12, RED, 16, 8}, {0, GREEN, 8, 4}, {12, BLUE, 32, 8}};
        for (const auto& column : columns) {
            Object& group = scene.Runtime().CreateObject("Column");
            // The second fill covers only the right half of its mask, leaving room to see the first one there.
            const float width = wideFirstFill && column.x < 0 ? 24.0f : column.fillWidth;
            const float fillX = wideFirstFill && column.x < 0 ? column.x + 8 : column.x + (8 - column.fillWidth) / 2;
            scene.AddSprite(scene.Solid(column.colour), {fillX, 0}, {width, 32}, 1, &group)
                .SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
            Object& maskObject = scene.Runtime().CreateObject("Mask", &group);
            maskObject.SetLocalPosition({column.x, -16 + column.maskHeight / 2, 0});
            SpriteMask& mask = maskObject.AddComponent<SpriteMask>();
            mask.SetSprite(&white);
            mask.SetSize({8, column.maskHeight});
        }
        scene.Frame();
        EXPECT_EQ(PixelAt(target, 4, 28), RED);
        EXPECT_EQ(PixelAt(target, 4, 8), BLACK) << "above the first mask";
        EXPECT_EQ(PixelAt(target, 18, 30), GREEN);
        EXPECT_EQ(PixelAt(target, 13, 30), BLACK) << "inside the second mask, the first fill stays out";
        EXPECT_EQ(PixelAt(target, 16, 20), BLACK) << "above the second mask, where the wide fill also lies";
        EXPECT_EQ(PixelAt(target, 28, 2), BLUE);
        if (!wideFirstFill) {
            // One pass: the shapes, three fills, and the stencil's reset; three passes would take nine calls.
            EXPECT_LE(scene.Renderer().DrawCallCount(), 5);
        }
    }
}

} // namespace MaskInteractionTests
} // namespace Engine
