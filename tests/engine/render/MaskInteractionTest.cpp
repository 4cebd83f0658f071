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

} // namespace MaskInteractionTests
} // namespace Engine
