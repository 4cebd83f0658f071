/*
 * Checks how a Label sizes, wraps and draws its text in a UiScene. The tests set the text and its
 * options, then read the label's current layout, or draw the scene at a given scale and compare
 * the glyph quads. A layout can change after a new option or another draw, so values needed later
 * are copied out first.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/UiTestSupport.h"

namespace Engine {
namespace LabelTests {

Label& AddLabel(UiTests::UiScene& scene, Vec2 box, std::string_view text, float size = 60) {
    auto& label = scene.Add("Label", box).AddComponent<Label>();
    label.SetText(text);
    label.SetFontSize(size);
    return label;
}

// Reads each line's range back from the parsed text, so tags are left out. The label must already
// be able to give a layout, since the result is used without a check.
std::vector<std::string> LinesOf(Label& label) {
    std::vector<std::string> lines;
    const TextLayoutResult* result = label.CurrentLayout();
    for (const TextLine& line : result->lines) {
        lines.push_back(RichText(label.Text()).VisibleText(line.begin, line.end));
    }
    return lines;
}

TEST(Label, ShrinksToFitButNeverBelowTheReadableSize) {
    struct Case {
        Vec2 box;
        float size;
        bool fits;
        float shownAtMost;
    };
    // The second case must come out below the 80 asked for. In the third the upper and lower
    // bounds meet, so the size has to be exactly the readable minimum, though the label's own
    // minimum is 10.
    const Case cases[] = {
        {{900, 300}, 60, true, 60}, // fits as asked
        {{420, 150}, 80, true, 79}, // shrinks
        {{200, 40}, 60, false, Label::MIN_READABLE_SIZE},
    };
    for (const Case& c : cases) {
        UiTests::UiScene scene;
        Label& label = AddLabel(scene, c.box, "Connect every valve to its exit", c.size);
        label.SetBestFit(true);
        label.SetMinFontSize(10);
        EXPECT_EQ(label.Fits(), c.fits) << c.box.x;
        EXPECT_LE(label.ShownFontSize(), c.shownAtMost) << c.box.x;
        EXPECT_GE(label.ShownFontSize(), Label::MIN_READABLE_SIZE) << c.box.x;
    }
}

TEST(Label, WrapsAtWordsAndKeepsPlainTextAsTyped) {
    UiTests::UiScene scene;
    Label& label = AddLabel(scene, {330, 400}, "Well brewed, apprentice!", 48);
    // The space at the break stays at the end of the first line.
    EXPECT_EQ(LinesOf(label), (std::vector<std::string>{"Well brewed, ", "apprentice!"}));

    // A name typed by a player shows its brackets; the same text as markup becomes bold.
    Label& name = AddLabel(scene, {900, 100}, "<b>Mirelda</b>", 48);
    name.SetRichText(false);
    EXPECT_EQ(RichText(name.Text(), TextMode::Plain).VisibleText(), "<b>Mirelda</b>");
    const std::size_t plainGlyphs = name.CurrentLayout()->quads.size();
    name.SetRichText(true);
    // The opening tag has 3 characters and the closing one 4, and each had a quad while shown as
    // plain text.
    EXPECT_EQ(name.CurrentLayout()->quads.size(), plainGlyphs - 7) << "the tags are read, not shown";
}

TEST(Label, PolishAndRussianHaveEveryGlyphInBothFamilies) {
    const char* samples[] = {"Zażółć gęślą jaźń — Poziom 47", "Съешь же ещё этих мягких булок", "Ёжик Łódź"};
    for (const char* family : {"Vollkorn", "Lato"}) {
        for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold, FontWeight::Black}) {
            for (const char* sample : samples) {
                // A new scene for each of the 18 combinations keeps labels and glyphs of one from
                // affecting the next.
                UiTests::UiScene scene;
                Label& label = AddLabel(scene, {1000, 200}, sample, 48);
                label.SetFontFamily(family);
                label.SetWeight(weight);
                EXPECT_TRUE(label.MissingGlyphs().empty()) << family << " " << sample;
                EXPECT_TRUE(label.Fits()) << family << " " << sample;
            }
        }
    }
}

TEST(Label, LaysOutAtTheSizeShownOnScreen) {
    UiTests::UiScene scene;
    Label& label = AddLabel(scene, {600, 100}, "Level 47", 60);
    scene.Draw(1);
    // Copied by value, because drawing at another scale lays the text out again.
    const TextQuad full = label.CurrentLayout()->quads.at(0);
    scene.Draw(0.5f);
    const TextQuad half = label.CurrentLayout()->quads.at(0);
    // Drawn half as many pixels high, the glyph comes from a bitmap half the height, covering the same box.
    const auto texels = [&](const TextQuad& q) {
        // Texture coordinates are fractions of a page, so the page's height turns them into
        // texels; each glyph uses its own page.
        return (q.v1 - q.v0) * scene.text.Atlas().Page(q.page).Height();
    };
    EXPECT_NEAR(texels(half), texels(full) / 2, 2);
    EXPECT_NEAR(half.rect.height, full.rect.height, 2);

    // Alpha fades as the text is drawn.
    label.SetAlpha(0.5f);
    const DrawList list = scene.Draw(0.5f);
    ASSERT_FALSE(list.Vertices().empty());
    // The top byte of the colour is alpha: half of 255 is 127.5, hence 128 give or take 1.
    EXPECT_NEAR(static_cast<int>(list.Vertices()[0].color >> 24), 128, 1);
}

} // namespace LabelTests
} // namespace Engine
