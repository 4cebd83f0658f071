/*
 * Draws sample sentences into an image in memory and reads the pixels back. Each row is laid out,
 * drawn at once from the same atlas, then scanned across its glyphs for the fill and outline
 * colours. Hits are summed over all rows and judged as a share at the end, so a single odd glyph
 * does not fail the test.
 */
#include "engine/text/TextTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using Engine::Color;
using Engine::GlyphAtlas;
using Engine::RichText;
using Engine::TextLayout;

namespace TextRenderTestData {

constexpr int IMAGE_WIDTH = 1000;
constexpr int ROW_HEIGHT = 90;
const Color BACKGROUND{0.12f, 0.08f, 0.16f, 1};
const Color FILL{0.98f, 0.86f, 0.55f, 1};
const Color OUTLINE{0.30f, 0.10f, 0.05f, 1};

bool Near(const std::uint8_t* pixel, Color color) {
    // On the 0 to 255 scale. Background and outline differ most in red, 31 against 76.5, a gap of
    // 45.5. A tolerance above that would take bare background for outline.
    constexpr int TOLERANCE = 40;
    return std::abs(pixel[0] - color.r * 255) < TOLERANCE && std::abs(pixel[1] - color.g * 255) < TOLERANCE &&
           std::abs(pixel[2] - color.b * 255) < TOLERANCE;
}

} // namespace TextRenderTestData

// Draws Latin, Polish and Cyrillic in both families with an outline and a shadow, as the renderer would, and checks
// that the letters come out in their colours. Set ORVEL_TEXT_PREVIEW to a folder to get the picture as text.ppm.
TEST(TextRender, OutlinedSamplesDrawInTheirColours) {
    using namespace TextRenderTestData;
    const char* samples[] = {
        "<b>Level 12</b> — <color=#7FD6FF>Orvel</color> <sprite name=coin> AVATAR To",
        "Zażółć gęślą jaźń — ZAŻÓŁĆ GĘŚLĄ JAŹŃ",
        "Съешь же ещё этих мягких <b>французских</b> булок",
        "Größe, ¿Qué? ¡Ñandú! Ação, coração",
    };
    const auto& fonts = TextTests::Fonts();
    const std::shared_ptr<Engine::Font> families[] = {fonts.vollkorn, fonts.lato};
    const int rows = static_cast<int>(std::size(samples) * std::size(families));
    // Two families of four samples give 8 rows, so the image is 720 pixels high.
    TextTests::Image image = TextTests::MakeImage(IMAGE_WIDTH, ROW_HEIGHT * rows, BACKGROUND);
    GlyphAtlas atlas;
    TextLayout layout;
    int row = 0;
    int fillHits = 0;
    int outlineHits = 0;
    int checked = 0;
    for (const auto& family : families) {
        for (const char* sample : samples) {
            // The box is 40 narrower than the image, which leaves 20 pixels free on each side once
            // the origin is applied.
            auto settings = TextTests::Label(family, 44, {IMAGE_WIDTH - 40.0f, ROW_HEIGHT});
            settings.color = FILL;
            settings.outlineWidth = 2.5f;
            settings.outlineColor = OUTLINE;
            settings.shadowColor = {0, 0, 0, 0.6f};
            settings.shadowOffset = {3, -4};
            settings.shadowSoftness = 3;
            settings.bestFit = true;
            settings.minFontSize = 30;
            settings.vertical = Engine::VerticalAlign::Middle;
            const RichText text(sample);
            const auto& result = layout.Layout(text, settings, atlas);
            EXPECT_TRUE(result.fits) << sample;
            EXPECT_TRUE(result.missing.empty()) << sample;
            // Rows run from the top but the origin is measured from the bottom: row 0 starts at 90
            // * 7 = 630 and the last row at 0.
            const Engine::Vec2 origin{20, static_cast<float>(ROW_HEIGHT * (rows - 1 - row))};
            TextTests::DrawLayout(image, result, atlas, origin);
            // Through the middle of each plain-coloured glyph, look for its fill and, at its edge, the outline.
            const std::size_t fills = result.quads.size() / 3;
            for (std::size_t i = result.quads.size() - fills; i < result.quads.size(); ++i) {
                const auto& quad = result.quads[i];
                // Skips glyphs coloured by a tag, whose fill is another colour, and narrow ones,
                // which have few solid pixels to find.
                if (!(quad.color == FILL) || quad.rect.width < 8) {
                    continue;
                }
                ++checked;
                bool sawFill = false;
                bool sawOutline = false;
                // Turns a height above the bottom into a row from the top: a glyph centred at 675
                // is read from row 719 - 675 = 44.
                const int y = image.height - 1 - static_cast<int>(origin.y + quad.rect.Center().y);
                // Starts and ends two pixels outside the fill's quad, where the outline shows. At
                // does no bounds check, so the side margins keep these reads inside the image.
                for (int x = static_cast<int>(origin.x + quad.rect.x) - 2; x < origin.x + quad.rect.XMax() + 2; ++x) {
                    sawFill = sawFill || Near(image.At(x, y), FILL);
                    sawOutline = sawOutline || Near(image.At(x, y), OUTLINE);
                }
                fillHits += sawFill;
                outlineHits += sawOutline;
            }
            ++row;
        }
    }
    // Makes sure that enough glyphs passed the filter for the shares below to mean something.
    EXPECT_GT(checked, 100);
    // Not all need to hit, as a line through a glyph's middle can miss its solid strokes. With 130
    // checked, at least 105 must.
    EXPECT_GT(fillHits, checked * 8 / 10);
    EXPECT_GT(outlineHits, checked * 8 / 10);
    if (const char* folder = std::getenv("ORVEL_TEXT_PREVIEW")) {
        TextTests::WritePpm(image, std::filesystem::path(folder) / "text.ppm");
    }
}
