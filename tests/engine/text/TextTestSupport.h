#pragma once

#include "engine/text/TextLayout.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace TextTests {

/// Lato and Vollkorn, loaded once for the whole test program.
struct TestFonts {
    std::shared_ptr<Engine::Font> lato;
    std::shared_ptr<Engine::Font> vollkorn;
};
const TestFonts& Fonts();

/// Settings for a label in a box, in the given font, at a size.
Engine::TextLayoutSettings Label(const std::shared_ptr<Engine::Font>& font, float size, Engine::Vec2 box);

/// An RGBA image, rows from the top, straight alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    const std::uint8_t* At(int x, int y) const { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

/// Draws a layout as the renderer would: each quad's coverage, sampled from its atlas page, blended over the image.
/// The box's lower-left corner goes at `origin` (pixels from the image's lower-left corner), one box unit a pixel
/// times the layout's pixel scale.
void DrawLayout(Image& image, const Engine::TextLayoutResult& layout, const Engine::GlyphAtlas& atlas,
                Engine::Vec2 origin, float pixelScale = 1);
Image MakeImage(int width, int height, Engine::Color background);
/// Writes a binary PPM (colour only), for looking at the result by eye.
void WritePpm(const Image& image, const std::filesystem::path& file);

} // namespace TextTests
