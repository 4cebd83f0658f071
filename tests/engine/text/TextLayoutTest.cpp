/*
 * Lays out rich text in boxes and checks the resulting lines, quads and sprites. Expected widths
 * are mostly measured with the same layout code instead of being written as numbers, so the tests
 * do not depend on exact glyph widths. A layout takes text, settings and an atlas, and its quads
 * refer to pages of that atlas. The last test goes through TextBlock, which keeps text and
 * settings and tells when they or the atlas call for a new layout.
 */
#include "engine/text/TextBlock.h"
#include "engine/text/TextTestSupport.h"

#include <gtest/gtest.h>

using Engine::GlyphAtlas;
using Engine::RichText;
using Engine::TextLayout;
using Engine::TextLayoutSettings;
using Engine::Vec2;

namespace TextLayoutTestData {

constexpr float SIZE = 40;
// Large enough that neither wrapping nor height plays a part in tests that look at something else.
constexpr Vec2 WIDE_BOX{100000, 100000};

/// The width of a text on one line, as the layout measures it.
float WidthOf(const std::string& text, float size = SIZE) {
    GlyphAtlas atlas;
    TextLayout layout;
    TextLayoutSettings settings = TextTests::Label(TextTests::Fonts().lato, size, WIDE_BOX);
    // Without wrapping the text stays on one line unless it has explicit breaks, in which case
    // only the first line is measured. The atlas and layout are local, so measuring leaves the
    // caller's own untouched.
    settings.wrap = false;
    return layout.Layout(RichText(text), settings, atlas).lines.at(0).rect.width;
}

std::vector<std::string> LinesOf(const RichText& text, const Engine::TextLayoutResult& result) {
    std::vector<std::string> lines;
    for (const Engine::TextLine& line : result.lines) {
        // A line is a half-open range of elements, so turning it back into text shows exactly
        // which characters it took, trailing spaces included.
        lines.push_back(text.VisibleText(line.begin, line.end));
    }
    return lines;
}

} // namespace TextLayoutTestData

TEST(TextLayout, WrapsAtWordsBreaksLongWordsAndKeepsExplicitBreaks) {
    using namespace TextLayoutTestData;
    struct Case {
        std::string text;
        std::string widthOf; ///< the box is exactly as wide as this text
        std::vector<std::string> lines;
    };
    // With a box as wide as "one two", the first line is "one two ": the trailing space stays in
    // the line but does not count against the width. With "one tw" the word "two" moves down
    // whole. A word is split only when it is wider than the box, and then it starts on a line of
    // its own, as in "go abcdefghij". Explicit breaks keep empty lines, even at the end, and empty
    // text still gives one line.
    const Case cases[] = {
        {"one two three", "one two three", {"one two three"}},
        {"one two three", "one two", {"one two ", "three"}},
        {"one two three", "one tw", {"one ", "two ", "three"}},
        {"one   two", "one tw", {"one   ", "two"}},
        {"abcdefghij", "abcde", {"abcde", "fghij"}},
        {"go abcdefghij", "abcde", {"go ", "abcde", "fghij"}},
        {"well-known", "well-kn", {"well-", "known"}},
        {"one<br>two\n\n three", "one two three", {"one", "two", "", " three"}},
        {"end<br>", "end", {"end", ""}},
        {"", "x", {""}},
        {"<size=200%>big</size> small", "big small", {"big ", "small"}},
    };
    GlyphAtlas atlas;
    TextLayout layout;
    for (const Case& c : cases) {
        const RichText text(c.text);
        // The box equals the measured width, so a line that fills it exactly must count as
        // fitting.
        const auto settings = TextTests::Label(TextTests::Fonts().lato, SIZE, {WidthOf(c.widthOf), WIDE_BOX.y});
        EXPECT_EQ(LinesOf(text, layout.Layout(text, settings, atlas)), c.lines) << c.text;
    }
}

TEST(TextLayout, ShrinksToTheLargestSizeThatFits) {
    using namespace TextLayoutTestData;
    const RichText text("Connect every valve to the exit of its colour before the potion runs out");
    auto settings = TextTests::Label(TextTests::Fonts().vollkorn, 60, {500, 160});
    settings.bestFit = true;
    // The search may go no lower than this, and the result is expected strictly between 20 and 60,
    // so neither limit decided it.
    settings.minFontSize = 20;
    GlyphAtlas atlas;
    TextLayout layout;
    const auto& shrunk = layout.Layout(text, settings, atlas);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.fontSize, 60);
    EXPECT_GT(shrunk.fontSize, 20);
    EXPECT_LE(shrunk.bounds.height, 160);
    EXPECT_GT(shrunk.lines.size(), 1u);
    // Kept as a number because the calls below lay out again with the same object.
    const float used = shrunk.fontSize;

    settings.bestFit = false;
    // Best fit is off here, so the size is taken as given. Failing one step up and passing at the
    // size found shows together that the search stopped at the largest step that fits.
    settings.fontSize = used + settings.fitStep;
    EXPECT_FALSE(layout.Layout(text, settings, atlas).fits) << "one step larger does not fit";
    settings.fontSize = used;
    EXPECT_TRUE(layout.Layout(text, settings, atlas).fits);

    settings.bestFit = true;
    settings.fontSize = 30;
    // A roomy box must not make the text grow: best fit only shrinks from the wanted size.
    settings.boxSize = {2000, 200};
    EXPECT_EQ(layout.Layout(text, settings, atlas).fontSize, 30) << "text that fits keeps the size wanted";
}

TEST(TextLayout, TextTooLongAtTheSmallestSizeIsCutAndReported) {
    using namespace TextLayoutTestData;
    const RichText text("Mirelda says: the longer you wait, the thicker the potion gets, and the slower it flows "
                        "through the brass collars of the old tubes in the workshop.");
    auto settings = TextTests::Label(TextTests::Fonts().lato, 40, {300, 100});
    settings.bestFit = true;
    // Even 30 is too large for this text in a 300 by 100 box, so the search ends at its lower
    // limit without success.
    settings.minFontSize = 30;
    GlyphAtlas atlas;
    TextLayout layout;
    const auto& result = layout.Layout(text, settings, atlas);
    EXPECT_FALSE(result.fits);
    EXPECT_EQ(result.fontSize, 30);
    EXPECT_LE(result.bounds.height, 100);
    // A last line ending before the final element means that some text was dropped. This is how
    // the height stays within 100 while fits is still false.
    EXPECT_LT(result.lines.back().end, text.Elements().size()) << "the lines that would spill are cut";

    // With clipping off the same text keeps its lines to the last element and runs past the box,
    // and fits stays false.
    settings.clipLines = false;
    const auto& spilled = layout.Layout(text, settings, atlas);
    EXPECT_FALSE(spilled.fits);
    EXPECT_EQ(spilled.lines.back().end, text.Elements().size());
    EXPECT_GT(spilled.bounds.height, 100);

    settings.wrap = false;
    // The height is now ample, so only the width can make the fit fail.
    settings.boxSize = {300, 1000};
    EXPECT_FALSE(layout.Layout(text, settings, atlas).fits) << "one line wider than the box";
}

TEST(TextLayout, MissingGlyphsAreReportedOnce) {
    using namespace TextLayoutTestData;
    GlyphAtlas atlas;
    TextLayout layout;
    const auto settings = TextTests::Label(TextTests::Fonts().vollkorn, SIZE, WIDE_BOX);
    const auto& result = layout.Layout(RichText("Hello 世界, 世!"), settings, atlas);
    EXPECT_FALSE(result.fits);
    // The first character occurs twice in the text but is listed once, in order of first
    // appearance. A missing glyph also clears fits, even in this huge box.
    EXPECT_EQ(result.missing, (std::vector<char32_t>{U'世', U'界'}));
    // The same layout object is used again, so the list must start empty on each call.
    EXPECT_TRUE(layout.Layout(RichText("Zażółć gęślą jaźń"), settings, atlas).missing.empty());
    EXPECT_TRUE(layout.Layout(RichText("<b>Съешь же ещё этих мягких французских булок</b>"), settings, atlas).fits);
}

TEST(TextLayout, ColourTagsColourTheirGlyphsAndTheRestTakesTheLabelColour) {
    using namespace TextLayoutTestData;
    GlyphAtlas atlas;
    TextLayout layout;
    auto settings = TextTests::Label(TextTests::Fonts().lato, SIZE, WIDE_BOX);
    settings.color = {0.5f, 0.5f, 0.5f, 0.5f};
    const RichText text("a<color=#FF0000>bc</color> d<color=#00FF0080>e</color>");
    const auto& result = layout.Layout(text, settings, atlas);
    ASSERT_EQ(result.quads.size(), 5u);
    const Engine::Color red{1, 0, 0, 0.5f};
    // A tag's colour replaces the label's red, green and blue, but its alpha is multiplied by the
    // label's: 128 / 255 times 0.5 is about 0.25. The plain red tag has alpha 1 and so ends at
    // 0.5.
    const Engine::Color green{0, 1, 0, (128 / 255.0f) * 0.5f};
    const Engine::Color expected[] = {settings.color, red, red, settings.color, green};
    // The space is element 3 and draws nothing, so six elements give five quads and the indices
    // skip from 2 to 4.
    const std::uint32_t elements[] = {0, 1, 2, 4, 5};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(result.quads[i].color, expected[i]) << i;
        EXPECT_EQ(result.quads[i].element, elements[i]);
    }
}

TEST(TextLayout, OutlineAndShadowComeAsEarlierPasses) {
    using namespace TextLayoutTestData;
    GlyphAtlas atlas;
    TextLayout layout;
    auto settings = TextTests::Label(TextTests::Fonts().vollkorn, SIZE, WIDE_BOX);
    settings.outlineWidth = 3;
    settings.outlineColor = {0, 0, 0, 1};
    settings.shadowColor = {0, 0, 0, 0.5f};
    settings.shadowOffset = {4, -4};
    settings.shadowSoftness = 2;
    const auto& result = layout.Layout(RichText("Orvel"), settings, atlas);
    // Five letters in three passes: shadows are quads 0 to 4, outlines 5 to 9 and fills 10 to 14.
    // Drawn in list order, the fill ends on top.
    ASSERT_EQ(result.quads.size(), 15u);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& shadow = result.quads[i].rect;
        const auto& outline = result.quads[5 + i].rect;
        const auto& fill = result.quads[10 + i].rect;
        // The outline adds its width on both sides, so 3 makes the quad about 6 wider while its
        // centre stays put.
        EXPECT_NEAR(outline.width, fill.width + 2 * settings.outlineWidth, 1.5f);
        EXPECT_NEAR(outline.Center().x, fill.Center().x, 1);
        EXPECT_NEAR(shadow.Center().x - outline.Center().x, 4, 1);
        // Since y grows up, an offset of -4 puts the shadow below the letter.
        EXPECT_NEAR(shadow.Center().y - outline.Center().y, -4, 1);
        EXPECT_GT(shadow.width, outline.width) << "softened";
        EXPECT_EQ(result.quads[i].color, settings.shadowColor);
    }
}

TEST(TextLayout, SpriteTagReservesABoxInTheLine) {
    using namespace TextLayoutTestData;
    GlyphAtlas atlas;
    TextLayout layout;
    const auto settings = TextTests::Label(TextTests::Fonts().lato, SIZE, WIDE_BOX);
    // Two spaces, because the text under test has one on each side of the sprite.
    const float without = WidthOf("Get 5  now");
    const auto& result = layout.Layout(RichText("Get 5 <sprite name=\"coin\"> now"), settings, atlas);
    ASSERT_EQ(result.sprites.size(), 1u);
    // A copy, since it is compared again after the next layout.
    const Engine::TextSpriteQuad sprite = result.sprites[0];
    const Engine::FontMetrics metrics = TextTests::Fonts().lato->Face(Engine::FontStyle::Regular).Metrics(SIZE);
    EXPECT_EQ(sprite.name, "coin");
    // The descender is negative below the baseline, so subtracting it adds to the height. With an
    // ascender of 40 and a descender of -8 the box would be 48 high and start 8 below the
    // baseline.
    EXPECT_FLOAT_EQ(sprite.rect.height, metrics.ascender - metrics.descender);
    EXPECT_FLOAT_EQ(sprite.rect.width, sprite.rect.height);
    EXPECT_NEAR(result.lines[0].rect.width, without + sprite.rect.width, 0.01f);
    EXPECT_FLOAT_EQ(sprite.rect.y, result.lines[0].baseline + metrics.descender);
    EXPECT_GT(sprite.rect.x, result.quads[2].rect.XMax()) << "after 'Get 5 '";
    EXPECT_LT(sprite.rect.XMax(), result.quads[4].rect.x) << "before ' now'";

    const auto& wide = layout.Layout(RichText("<sprite name=gem aspect=2>"), settings, atlas);
    // The height follows the font, so an aspect of 2 doubles the width alone.
    EXPECT_FLOAT_EQ(wide.sprites.at(0).rect.width, 2 * sprite.rect.width);
}

TEST(TextLayout, AlignsLinesInTheBox) {
    using namespace TextLayoutTestData;
    struct Case {
        Engine::HorizontalAlign horizontal;
        Engine::VerticalAlign vertical;
        float leftRoom;  ///< share of the spare width left of the line
        float belowRoom; ///< share of the spare height below the text
    };
    using H = Engine::HorizontalAlign;
    using V = Engine::VerticalAlign;
    // Both shares are measured from the lower-left corner. With text 120 high in the 300 box, the
    // spare 180 lies below it for Top, 90 for Middle and 0 for Bottom.
    const Case cases[] = {{H::Left, V::Top, 0, 1}, {H::Center, V::Middle, 0.5f, 0.5f}, {H::Right, V::Bottom, 1, 0}};
    const Vec2 box{600, 300};
    GlyphAtlas atlas;
    TextLayout layout;
    for (const Case& c : cases) {
        auto settings = TextTests::Label(TextTests::Fonts().lato, SIZE, box);
        settings.horizontal = c.horizontal;
        settings.vertical = c.vertical;
        settings.lineSpacing = 1.5f;
        const auto& result = layout.Layout(RichText("short<br>a longer line"), settings, atlas);
        ASSERT_EQ(result.lines.size(), 2u);
        const Engine::Rect& first = result.lines[0].rect;
        EXPECT_NEAR(first.x, (box.x - first.width) * c.leftRoom, 0.01f);
        EXPECT_NEAR(result.bounds.y, (box.y - result.bounds.height) * c.belowRoom, 0.01f);
        // The second line has the smaller y, and spacing scales the distance between lines, not
        // their height.
        EXPECT_NEAR(first.y - result.lines[1].rect.y, first.height * 1.5f, 0.01f);
        EXPECT_GT(result.quads[0].rect.YMax(), result.lines[0].baseline) << "y grows up: the glyph stands on it";
    }
}

TEST(TextLayout, LaysOutAgainOnlyWhenSomethingChanged) {
    using namespace TextLayoutTestData;
    GlyphAtlas atlas;
    Engine::TextBlock block;
    block.SetText("Level <b>12</b>");
    block.SetSettings(TextTests::Label(TextTests::Fonts().lato, SIZE, {400, 100}));
    EXPECT_TRUE(block.NeedsLayout(atlas));
    // The address is kept to see whether a later layout writes into the same buffer.
    const Engine::TextQuad* quads = block.Layout(atlas).quads.data();
    EXPECT_FALSE(block.NeedsLayout(atlas));

    block.SetText("Level <b>12</b>");
    EXPECT_FALSE(block.NeedsLayout(atlas)) << "the same text";
    // The new text has as many glyphs as the old, so the buffer has no need to grow and its
    // address can stay the same.
    block.SetText("Level <b>13</b>");
    EXPECT_TRUE(block.NeedsLayout(atlas));
    EXPECT_EQ(block.Layout(atlas).quads.data(), quads) << "buffers are reused";

    auto settings = block.Settings();
    settings.pixelScale = 2;
    block.SetSettings(settings);
    EXPECT_TRUE(block.NeedsLayout(atlas));
    block.Layout(atlas);
    // Quads hold page numbers and texture coordinates, which mean nothing once the atlas is
    // emptied, though text and settings are unchanged.
    atlas.Reset();
    EXPECT_TRUE(block.NeedsLayout(atlas)) << "the atlas moved on";
    // Brings the block up to date first, so that the different atlas is the only reason left for a
    // new layout.
    block.Layout(atlas);
    GlyphAtlas other;
    EXPECT_TRUE(block.NeedsLayout(other));
}
