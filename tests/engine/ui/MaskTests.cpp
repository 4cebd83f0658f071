/*
 * Draws a panel with a mask, a child and a later sibling, and checks the order of the draw
 * commands rather than pixels. The panel's image comes first as the stencil shape, then again as a
 * picture if it is shown, then the child, and the mask is popped before the sibling.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTestSupport.h"

namespace Engine {
namespace MaskTests {

using Kind = DrawList::CommandKind;

std::vector<Kind> KindsOf(const DrawList& list) {
    std::vector<Kind> kinds;
    for (const DrawList::Command& command : list.Commands()) {
        kinds.push_back(command.kind);
    }
    return kinds;
}

TEST(Mask, DrawsItsGraphicAsTheStencilShapeOfItsSubtree) {
    for (const bool show : {true, false}) {
        UiTests::UiScene scene;
        scene.sprites.Add("ui/frame_popup", {536, 548}, {92, 104, 92, 92}, 3);
        Object& panel = scene.Add("Panel", {500, 500});
        auto& frame = panel.AddComponent<Image>();
        frame.SetSprite("ui/frame_popup");
        frame.SetType(ImageType::Sliced);
        panel.AddComponent<Mask>().SetShowMaskGraphic(show);
        scene.Add("Content", {800, 100}, &panel).AddComponent<Image>();
        scene.Add("After", {10, 10}).AddComponent<Image>();

        const DrawList list = scene.Draw();
        std::vector<Kind> expected = {Kind::BeginMask, Kind::Triangles, Kind::EndMaskShape};
        if (show) {
            expected.push_back(Kind::Triangles);
        }
        expected.insert(expected.end(), {Kind::Triangles, Kind::PopMask, Kind::Triangles});
        EXPECT_EQ(KindsOf(list), expected) << show;
        EXPECT_EQ(list.Commands()[1].texture.id, 3u) << "the shape is the frame";
        // A sliced image is a grid of nine quads with six indices each: 9 * 6 = 54.
        EXPECT_EQ(list.Commands()[1].indexCount, 54u);

        // Touches outside the frame do not reach the content.
        const auto* mask = panel.GetComponent<Mask>();
        // The panel reaches 250 to each side of its centre, while the content reaches 400. The
        // point at 300 therefore lies on the content but outside the mask.
        EXPECT_TRUE(mask->Admits({240, 0}));
        EXPECT_FALSE(mask->Admits({300, 0}));
    }
}

} // namespace MaskTests
} // namespace Engine
