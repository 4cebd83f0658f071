/*
 * Builds small UI trees, runs the layout on them and compares the resulting rectangles with
 * figures worked out by hand. The group, grid and fitter tests lay a scene out directly and read
 * the result, mostly measured from the parent's top-left corner. The last test instead steps a
 * runtime with the layout system added to it, and compares snapshots of the whole canvas taken
 * before a change, after a few frames, and after a forced full layout. Sizes have to be read after
 * a layout, because the setters only describe what the next one should do.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTestSupport.h"

namespace Engine {
namespace LayoutTests {

/// A child's rectangle relative to its parent's top-left corner, y down: {left, top, width, height}.
Rect FromTopLeft(const RectTransform& child) {
    const RectTransform& parent = *child.GetObject().Parent()->GetComponent<RectTransform>();
    const Rect p = parent.LocalRect();
    const Vec3 position = child.GetObject().LocalPosition();
    const Rect c = child.LocalRect();
    return {position.x + c.x - p.x, p.YMax() - (position.y + c.YMax()), c.width, c.height};
}

// The object's name goes into each failure message, since the callers check several children in a
// loop and the numbers alone would not tell which one is off.
void ExpectRect(const RectTransform& child, Rect expected) {
    const Rect r = FromTopLeft(child);
    EXPECT_NEAR(r.x, expected.x, 0.01f) << child.GetObject().Name();
    EXPECT_NEAR(r.y, expected.y, 0.01f) << child.GetObject().Name();
    EXPECT_NEAR(r.width, expected.width, 0.01f) << child.GetObject().Name();
    EXPECT_NEAR(r.height, expected.height, 0.01f) << child.GetObject().Name();
}

/// A child whose image offers the sprite's size as its preferred size.
RectTransform& AddSized(UiTests::UiScene& scene, Object& parent, const std::string& sprite, Vec2 size) {
    // One string serves as both sprite name and object name, so children of one scene need
    // different names to have different sizes. The object starts at 1x1, which makes a size taken
    // from the sprite easy to tell from one the layout never touched.
    scene.sprites.Add(sprite, size);
    Object& child = scene.Add(sprite, {1, 1}, &parent);
    child.AddComponent<Image>().SetSprite(sprite);
    return *child.GetComponent<RectTransform>();
}

// The centred row shows the arithmetic. The children and gaps take 100 + 5 + 200 + 5 + 60 = 370 of
// the 600 - 20 - 10 = 570 inside the padding, so the first starts at 20 + 200 / 2 = 120. Across
// the row each child is centred by itself: the 50-high one has (380 - 50) / 2 = 165 above it, plus
// 10 of padding, which gives 175.
TEST(Layout, RowsAndColumnsPlaceChildrenFromTheirPreferredSizes) {
    struct Case {
        int axis;
        Alignment alignment;
        bool expandAcross;
        std::array<Rect, 3> expected;
    };
    // Children of 100x50, 200x80 and 60x60 with padding 10 (left 20), spacing 5, in a 600x400 group.
    const Case cases[] = {
        {LayoutSource::AXIS_X, Alignment::TopLeft, false, {{{20, 10, 100, 50}, {125, 10, 200, 80}, {330, 10, 60, 60}}}},
        {LayoutSource::AXIS_X,
         Alignment::Center,
         false,
         {{{120, 175, 100, 50}, {225, 160, 200, 80}, {430, 170, 60, 60}}}},
        {LayoutSource::AXIS_X,
         Alignment::TopLeft,
         true,
         {{{20, 10, 100, 380}, {125, 10, 200, 380}, {330, 10, 60, 380}}}},
        {LayoutSource::AXIS_Y, Alignment::TopLeft, false, {{{20, 10, 100, 50}, {20, 65, 200, 80}, {20, 150, 60, 60}}}},
        {LayoutSource::AXIS_Y,
         Alignment::BottomRight,
         false,
         {{{490, 190, 100, 50}, {390, 245, 200, 80}, {530, 330, 60, 60}}}},
    };
    for (const Case& c : cases) {
        UiTests::UiScene scene;
        Object& group = scene.Add("Group", {600, 400});
        // The cast gives both branches the common base type. Two sibling group types have none
        // that the conditional operator could find by itself.
        LinearLayoutGroup& layout = c.axis == LayoutSource::AXIS_X
                                        ? static_cast<LinearLayoutGroup&>(group.AddComponent<HorizontalLayoutGroup>())
                                        : group.AddComponent<VerticalLayoutGroup>();
        Padding padding;
        padding.all = 10;
        // The side's own value replaces `all` for that side and is not added to it: the expected
        // rectangles start at 20, not 30, while the other sides keep 10.
        padding.left = 20;
        layout.SetPadding(padding);
        layout.SetSpacing(5);
        layout.SetChildAlignment(c.alignment);
        // 1 - axis is the axis across the group: a row stretches its children's heights, a column
        // their widths. In the expanding case the children become 400 - 10 - 10 = 380 high and
        // keep their preferred widths.
        layout.SetChildForceExpand(1 - c.axis, c.expandAcross);
        RectTransform* children[3] = {&AddSized(scene, group, "a", {100, 50}), &AddSized(scene, group, "b", {200, 80}),
                                      &AddSized(scene, group, "c", {60, 60})};
        // An ignored child must take neither room nor a spacing. If it were counted, the centred
        // and bottom-right cases would shift and the preferred size below would grow by 10 + 5.
        scene.Add("Ignored", {10, 10}, &group).AddComponent<LayoutElement>().SetIgnoreLayout(true);
        scene.Layout();
        for (int i = 0; i < 3; ++i) {
            ExpectRect(*children[i], c.expected[i]);
        }
        // Along a row this is padding 20 + 10, widths 360 and two gaps of 5, so 400. Along a
        // column it is padding 20, heights 190 and the same gaps, so 220. The group's actual size
        // of 600x400 plays no part.
        EXPECT_FLOAT_EQ(layout.PreferredSize(c.axis), c.axis == 0 ? 20 + 10 + 360 + 10 : 20 + 190 + 10);
    }
}

// Spare room is split by flexible weight on top of the preferred sizes, so the wide child gets 100
// + 135 and the narrow one 100 + 45. A child without a weight stays at its preferred size.
TEST(Layout, FlexibleChildrenShareTheRoomAndShrinkTowardsTheirMinimum) {
    UiTests::UiScene scene;
    Object& row = scene.Add("Row", {500, 100});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    RectTransform& fixed = AddSized(scene, row, "fixed", {100, 100});
    RectTransform& wide = AddSized(scene, row, "wide", {100, 100});
    wide.GetObject().AddComponent<LayoutElement>().SetFlexibleSize(0, 3);
    RectTransform& narrow = AddSized(scene, row, "narrow", {100, 100});
    narrow.GetObject().AddComponent<LayoutElement>().SetFlexibleSize(0, 1);
    scene.Layout();
    // 500 - 300 - 20 = 180 spare: three quarters to the wide one, a quarter to the narrow one.
    EXPECT_FLOAT_EQ(fixed.Size().x, 100);
    EXPECT_FLOAT_EQ(wide.Size().x, 235);
    EXPECT_FLOAT_EQ(narrow.Size().x, 145);

    // Too little room: each goes from its preferred size towards its minimum in step.
    fixed.GetObject().AddComponent<LayoutElement>().SetMinSize(0, 50);
    row.GetComponent<RectTransform>()->SetWidth(270);
    scene.Layout();
    EXPECT_FLOAT_EQ(fixed.Size().x, 50 + 50 * (270 - 70.0f) / (320 - 70));
}

// The inside width is 340: three columns need 320 and a fourth would need 430. The fourth child
// therefore opens the second row, at y = 5 + 50 + 20 = 75. From the top right it lands at x = 5 +
// 2 * 110 = 225 and not at 245, because the order is mirrored within the block of columns while
// the block itself stays at the left. With two rows filled upwards from the bottom left, it is the
// upper cell of the second column, at (115, 5).
TEST(Layout, GridsFillFromTheirStartCorner) {
    struct Case {
        GridConstraint constraint;
        int count;
        GridCorner corner;
        GridAxis axis;
        Vec2 fourth; ///< top-left of the fourth child
    };
    // Five cells of 100x50 with spacing 10x20 and padding 5, in a 350-wide grid (three columns fit).
    const Case cases[] = {
        {GridConstraint::Flexible, 0, GridCorner::TopLeft, GridAxis::Horizontal, {5, 75}},
        {GridConstraint::FixedColumnCount, 2, GridCorner::TopLeft, GridAxis::Horizontal, {115, 75}},
        {GridConstraint::Flexible, 0, GridCorner::TopRight, GridAxis::Horizontal, {225, 75}},
        {GridConstraint::FixedRowCount, 2, GridCorner::BottomLeft, GridAxis::Vertical, {115, 5}},
    };
    for (const Case& c : cases) {
        UiTests::UiScene scene;
        Object& object = scene.Add("Grid", {350, 400});
        auto& grid = object.AddComponent<GridLayoutGroup>();
        grid.SetCellSize({100, 50});
        grid.SetSpacing({10, 20});
        Padding padding;
        padding.all = 5;
        grid.SetPadding(padding);
        grid.SetConstraint(c.constraint, c.count);
        grid.SetStartCorner(c.corner);
        grid.SetStartAxis(c.axis);
        auto& fitter = object.AddComponent<ContentSizeFitter>();
        // The fitter replaces the initial height of 400. The bottom-left case depends on this, as
        // its cells are placed from the bottom while the expected position is measured from the
        // top.
        fitter.SetFit(LayoutSource::AXIS_Y, FitMode::PreferredSize);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 5; ++i) {
            // The sprites offer 1x1, so a cell of 100x50 can only come from the grid's cell size
            // and not from the child's preferred size.
            cells.push_back(&AddSized(scene, object, "cell" + std::to_string(i), {1, 1}));
        }
        scene.Layout();
        const Rect fourth = FromTopLeft(*cells[3]);
        EXPECT_NEAR(fourth.x, c.fourth.x, 0.01f) << static_cast<int>(c.constraint);
        EXPECT_NEAR(fourth.y, c.fourth.y, 0.01f) << static_cast<int>(c.constraint);
        EXPECT_EQ(fourth.Size(), (Vec2{100, 50}));
        const int rows = grid.CellCounts().y;
        // Padding 5 + 5, the rows and the gaps between them. Five cells in three columns make 2
        // rows and a height of 130; in two columns they make 3 rows and a height of 200.
        EXPECT_FLOAT_EQ(object.GetComponent<RectTransform>()->Size().y, 10 + rows * 50 + (rows - 1) * 20.0f);
    }
}

// With both axes fitted the text stays on one line, so a longer text widens the box and leaves its
// height exactly as it was. That one-line height is then the yardstick for the wrapped case.
TEST(Layout, ContentSizeFitterGrowsWithItsText) {
    UiTests::UiScene scene;
    Object& object = scene.Add("Note", {100, 10});
    auto& label = object.AddComponent<Label>();
    label.SetFontSize(48);
    label.SetText("Gold");
    auto& fitter = object.AddComponent<ContentSizeFitter>();
    fitter.SetFit(0, FitMode::PreferredSize);
    fitter.SetFit(1, FitMode::PreferredSize);
    auto& rect = *object.GetComponent<RectTransform>();
    scene.Layout();
    const Vec2 small = rect.Size();
    EXPECT_TRUE(label.Fits());
    label.SetText("Gold for the brave apprentice");
    scene.Layout();
    EXPECT_GT(rect.Size().x, small.x * 4);
    EXPECT_FLOAT_EQ(rect.Size().y, small.y);
    EXPECT_TRUE(label.Fits());

    // Fitting the height only, at a fixed width, the text wraps and the box grows line by line.
    fitter.SetFit(0, FitMode::Unconstrained);
    rect.SetWidth(300);
    scene.Layout();
    EXPECT_GT(rect.Size().y, small.y * 2.5f);
    EXPECT_TRUE(label.Fits());
    EXPECT_GT(label.CurrentLayout()->lines.size(), 2u);
}

// Width has to travel down before height can travel up. The column hands its 400 to the labels,
// they wrap at that width, and the resulting heights set the column's own height. Measuring the
// heights at the initial width of 10 would give a far taller column.
TEST(Layout, NestedColumnOfWrappedTextsFitsItsContent) {
    UiTests::UiScene scene;
    Object& column = scene.Add("Column", {400, 10});
    auto& layout = column.AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildForceExpand(0, true);
    column.AddComponent<ContentSizeFitter>().SetFit(1, FitMode::PreferredSize);
    Label* labels[2];
    for (int i = 0; i < 2; ++i) {
        labels[i] = &scene.Add("Text", {10, 10}, &column).AddComponent<Label>();
        labels[i]->SetFontSize(40);
        labels[i]->SetText("Every valve must reach the exit of its colour");
    }
    scene.Layout();
    const float height = labels[0]->Rect()->Size().y;
    EXPECT_FLOAT_EQ(labels[0]->Rect()->Size().x, 400);
    EXPECT_GT(height, 80) << "wrapped over several lines";
    // Both labels hold the same text at the same size and width, so one measured height stands for
    // the two, plus one spacing of 10.
    EXPECT_FLOAT_EQ(column.GetComponent<RectTransform>()->Size().y, height * 2 + 10);
    EXPECT_TRUE(labels[0]->Fits());
    EXPECT_TRUE(labels[1]->Fits());
}

/// Every rectangle under the canvas: its name, place and size, in tree order.
using LayoutPicture = std::vector<std::pair<std::string, Rect>>;

// Walks the tree parent first and adds one entry per object with a RectTransform; an object
// without one is left out, but its children are still visited. Positions are local, so moving a
// group changes its own entry and not those of its children. The path as a key also shows when a
// child has moved to another parent.
void PictureOf(const Object& object, LayoutPicture& out) {
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const Vec3 at = object.LocalPosition();
        out.emplace_back(object.Path(), Rect{at.x, at.y, rect->Size().x, rect->Size().y});
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        PictureOf(object.Child(i), out);
    }
}

LayoutPicture PictureOf(const Object& canvas) {
    LayoutPicture out;
    PictureOf(canvas, out);
    return out;
}

// The sizes are compared first because std::equal is given no end for the second range and would
// read past it if that one were shorter. Paths are compared position by position, so a changed
// sibling order counts as a difference even if the rectangles were the same.
bool SamePicture(const LayoutPicture& a, const LayoutPicture& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && std::abs(x.second.x - y.second.x) < 0.01f &&
                      std::abs(x.second.y - y.second.y) < 0.01f && std::abs(x.second.width - y.second.width) < 0.01f &&
                      std::abs(x.second.height - y.second.height) < 0.01f;
           });
}

/// A column sized by its content under the frame's own layout step: a text, a picture, a box of a given size and
/// a banner held to the top of the screen.
struct LayoutStepStage {
    LayoutStepStage() {
        // Adding the system to the runtime is what makes Step lay the scene out; the tests on this
        // stage never ask for a layout before taking their stepped picture.
        scene.runtime.AddSystem(layout);
        scene.sprites.Add("small", {100, 40});
        scene.sprites.Add("large", {300, 120});
        Object& column = scene.Add("Column", {400, 10});
        group = &column.AddComponent<VerticalLayoutGroup>();
        group->SetSpacing(10);
        column.AddComponent<ContentSizeFitter>().SetFit(1, FitMode::PreferredSize);
        label = &scene.Add("Text", {400, 10}, &column).AddComponent<Label>();
        label->SetFontSize(40);
        label->SetWrap(true);
        label->SetText("Turn the pipes");
        image = &scene.Add("Picture", {1, 1}, &column).AddComponent<Image>();
        image->SetSprite("small");
        box = &scene.Add("Box", {1, 1}, &column).AddComponent<LayoutElement>();
        box->SetPreferredSize(LayoutSource::AXIS_X, 200);
        box->SetPreferredSize(LayoutSource::AXIS_Y, 60);
        // The banner hangs from the canvas's top edge, outside the column, so it gives the taller
        // screen something visible to move.
        scene.Add("Banner", {1080, 100}).GetComponent<RectTransform>()->SetAnchors(AnchorPreset::StretchTop);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.runtime.Step(1.0f / 60);
        }
    }
    Object& Column() const { return group->GetObject(); }

    // The scene must be declared before the layout system, which is built from its runtime:
    // members are constructed in this order and destroyed in reverse.
    UiTests::UiScene scene;
    UiLayoutSystem layout{scene.runtime};
    VerticalLayoutGroup* group = nullptr;
    Label* label = nullptr;
    Image* image = nullptr;
    LayoutElement* box = nullptr;
};

// Two failures are guarded against: a change the system does not notice, which leaves stale
// rectangles, and needless work on frames where nothing changed. Each case gets a new stage, so no
// change can hide behind an earlier one.
TEST(Layout, TheLayoutStepRunsAfterEachChangeThatItReadsAndNotOnStillFrames) {
    struct Case {
        const char* change;
        std::function<void(LayoutStepStage&)> apply;
        // False marks the cases that must end where they began, either because the change is
        // undone or because the layout puts the child back.
        bool movesSomething = true;
    };
    const Case cases[] = {
        {"a longer text",
         [](LayoutStepStage& s) {
             s.label->SetText("Turn the pipes until every valve is joined");
         }},
        {"a larger font",
         [](LayoutStepStage& s) {
             s.label->SetFontSize(60);
         }},
        {"the text no longer wraps",
         [](LayoutStepStage& s) {
             s.label->SetText("Turn the pipes until every valve is joined");
             // The long text is laid out and left to settle first. Without these frames the text
             // change alone would cause the pass, and a missed wrap change would go unseen.
             s.Frames(3);
             s.label->SetWrap(false);
         }},
        {"another sprite",
         [](LayoutStepStage& s) {
             s.image->SetSprite("large");
         }},
        {"a preferred size",
         [](LayoutStepStage& s) {
             s.box->SetPreferredSize(LayoutSource::AXIS_Y, 90);
         }},
        {"a layout element switched off",
         [](LayoutStepStage& s) {
             s.box->SetEnabled(false);
         }},
        {"a child left out of the layout",
         [](LayoutStepStage& s) {
             s.box->SetIgnoreLayout(true);
         }},
        {"a child hidden",
         [](LayoutStepStage& s) {
             s.image->GetObject().SetActive(false);
         }},
        {"a child shown again",
         [](LayoutStepStage& s) {
             s.image->GetObject().SetActive(false);
             // The hidden state has to be laid out before the child returns; otherwise the two
             // switches could cancel out within one frame and nothing would be tested. The end
             // picture equals the first one.
             s.Frames(3);
             s.image->GetObject().SetActive(true);
         },
         false},
        {"children reordered",
         [](LayoutStepStage& s) {
             s.box->GetObject().SetSiblingIndex(0);
         }},
        {"a child added",
         [](LayoutStepStage& s) {
             s.scene.Add("Added", {50, 50}, &s.Column());
         }},
        {"a child removed",
         [](LayoutStepStage& s) {
             s.image->GetObject().Destroy();
         }},
        {"a child moved out",
         [](LayoutStepStage& s) {
             s.box->GetObject().SetParent(s.scene.canvas, false);
         }},
        {"the group's spacing",
         [](LayoutStepStage& s) {
             s.group->SetSpacing(30);
         }},
        {"the group's width",
         [](LayoutStepStage& s) {
             s.label->SetText("Turn the pipes until every valve is joined");
             s.Frames(3);
             // The height of 10 is no more than a filler, as the fitter sets it again from the
             // content at the new width.
             s.Column().GetComponent<RectTransform>()->SetSizeDelta({250, 10});
         }},
        {"the group moved",
         [](LayoutStepStage& s) {
             s.Column().GetComponent<RectTransform>()->SetAnchoredPosition({0, 300});
         }},
        {"a taller screen",
         [](LayoutStepStage& s) {
             s.scene.runtime.GetScreen().height = Screen::MAX_HEIGHT;
         }},
        {"a laid-out child moved by other code",
         [](LayoutStepStage& s) {
             // The group owns its children's positions, so a position written from outside must
             // wake the layout, which then restores the old one.
             s.image->GetObject().SetLocalPosition({500, 500, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        LayoutStepStage stage;
        stage.Frames(3);
        const std::uint64_t settled = stage.layout.Passes();
        // Writing a value that is already there must not count as a change, or code that sets its
        // texts each frame would cause a layout each frame.
        stage.label->SetText(stage.label->Text());
        stage.Frames(5);
        EXPECT_EQ(stage.layout.Passes(), settled) << "still frames lay nothing out";

        const LayoutPicture before = PictureOf(*stage.scene.canvas);
        c.apply(stage);
        stage.Frames(3);
        const LayoutPicture stepped = PictureOf(*stage.scene.canvas);
        // What laying everything out again gives.
        for (int pass = 0; pass < 3; ++pass) {
            UiLayoutSystem::LayoutSubtree(*stage.scene.canvas);
        }
        // If the stepped frames had missed a change, the full layout would have moved something
        // and the two pictures would differ.
        EXPECT_TRUE(SamePicture(stepped, PictureOf(*stage.scene.canvas)));
        // This keeps the cases honest: a change without a visible effect would pass the check
        // above even if the system had ignored it.
        EXPECT_EQ(!SamePicture(before, stepped), c.movesSomething);
    }
}

} // namespace LayoutTests
} // namespace Engine
