#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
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

void ExpectRect(const RectTransform& child, Rect expected) {
    const Rect r = FromTopLeft(child);
    EXPECT_NEAR(r.x, expected.x, 0.01f) << child.GetObject().Name();
    EXPECT_NEAR(r.y, expected.y, 0.01f) << child.GetObject().Name();
    EXPECT_NEAR(r.width, expected.width, 0.01f) << child.GetObject().Name();
    EXPECT_NEAR(r.height, expected.height, 0.01f) << child.GetObject().Name();
}

/// A child whose image offers the sprite's size as its preferred size.
RectTransform& AddSized(UiTests::UiScene& scene, Object& parent, const std::string& sprite, Vec2 size) {
    scene.sprites.Add(sprite, size);
    Object& child = scene.Add(sprite, {1, 1}, &parent);
    child.AddComponent<Image>().SetSprite(sprite);
    return *child.GetComponent<RectTransform>();
}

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
        LinearLayoutGroup& layout = c.axis == LayoutSource::AXIS_X
                                        ? static_cast<LinearLayoutGroup&>(group.AddComponent<HorizontalLayoutGroup>())
                                        : group.AddComponent<VerticalLayoutGroup>();
        Padding padding;
        padding.all = 10;
        padding.left = 20;
        layout.SetPadding(padding);
        layout.SetSpacing(5);
        layout.SetChildAlignment(c.alignment);
        layout.SetChildForceExpand(1 - c.axis, c.expandAcross);
        RectTransform* children[3] = {&AddSized(scene, group, "a", {100, 50}), &AddSized(scene, group, "b", {200, 80}),
                                      &AddSized(scene, group, "c", {60, 60})};
        scene.Add("Ignored", {10, 10}, &group).AddComponent<LayoutElement>().SetIgnoreLayout(true);
        scene.Layout();
        for (int i = 0; i < 3; ++i) {
            ExpectRect(*children[i], c.expected[i]);
        }
        EXPECT_FLOAT_EQ(layout.PreferredSize(c.axis), c.axis == 0 ? 20 + 10 + 360 + 10 : 20 + 190 + 10);
    }
}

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
        fitter.SetFit(LayoutSource::AXIS_Y, FitMode::PreferredSize);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 5; ++i) {
            cells.push_back(&AddSized(scene, object, "cell" + std::to_string(i), {1, 1}));
        }
        scene.Layout();
        const Rect fourth = FromTopLeft(*cells[3]);
        EXPECT_NEAR(fourth.x, c.fourth.x, 0.01f) << static_cast<int>(c.constraint);
        EXPECT_NEAR(fourth.y, c.fourth.y, 0.01f) << static_cast<int>(c.constraint);
        EXPECT_EQ(fourth.Size(), (Vec2{100, 50}));
        const int rows = grid.CellCounts().y;
        EXPECT_FLOAT_EQ(object.GetComponent<RectTransform>()->Size().y, 10 + rows * 50 + (rows - 1) * 20.0f);
    }
}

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
    EXPECT_FLOAT_EQ(column.GetComponent<RectTransform>()->Size().y, height * 2 + 10);
    EXPECT_TRUE(labels[0]->Fits());
    EXPECT_TRUE(labels[1]->Fits());
}

} // namespace LayoutTests
} // namespace Engine
