/*
 * Gives the text tests their fonts, label settings and a small software renderer. DrawLayout walks
 * the quads in list order, maps pixels back to atlas coordinates, samples the coverage there and
 * blends the quad's colour over the image. Layout coordinates grow upwards while image rows run
 * down, so the flip happens once per pixel, when the row is computed. Sprites in a layout are not
 * drawn.
 */
#include "engine/text/TextTestSupport.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace TextTests {

const TestFonts& Fonts() {
    // Built on the first call and kept until the program ends. The two values must follow the
    // member order of TestFonts, or the families would be swapped.
    static const TestFonts fonts{Engine::FontLocator().LoadFont("Lato"), Engine::FontLocator().LoadFont("Vollkorn")};
    return fonts;
}

Engine::TextLayoutSettings Label(const std::shared_ptr<Engine::Font>& font, float size, Engine::Vec2 box) {
    // Whatever is not set here keeps its default, so a test changes only the settings it is about.
    Engine::TextLayoutSettings settings;
    settings.font = font;
    settings.fontSize = size;
    settings.boxSize = box;
    return settings;
}

Image MakeImage(int width, int height, Engine::Color background) {
    // The cast comes first so that the product is computed as size_t and not as int.
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = static_cast<std::uint8_t>(std::lround(background.r * 255));
        image.pixels[i + 1] = static_cast<std::uint8_t>(std::lround(background.g * 255));
        image.pixels[i + 2] = static_cast<std::uint8_t>(std::lround(background.b * 255));
        image.pixels[i + 3] = 255;
    }
    return image;
}

namespace TextTestDraw {

/// Bilinear coverage from a page at texel coordinates, as a GPU's linear filter reads it.
float SampleCoverage(const Engine::AtlasPage& page, float x, float y) {
    const int bytes = page.BytesPerPixel();
    auto texel = [&](int tx, int ty) {
        // Coordinates off the page repeat its edge texel, so sampling at a border never reads
        // outside the pixels.
        tx = std::clamp(tx, 0, page.Width() - 1);
        ty = std::clamp(ty, 0, page.Height() - 1);
        // Coverage is the last byte of a texel: byte 0 on a page with one byte per pixel, byte 3
        // on one with four.
        return page.Pixels()[(static_cast<std::size_t>(ty) * page.Width() + tx) * bytes + (bytes - 1)] / 255.0f;
    };
    // Texel centres lie at half coordinates. At x = 2.5 texel 2 counts alone, and at x = 3 texels
    // 2 and 3 count half each.
    const float fx = x - 0.5f;
    const float fy = y - 0.5f;
    // Rounds down, not towards zero: x = 0.25 gives fx = -0.25, so x0 is -1 and the weight 0.75. A
    // bare cast would give 0 and a negative weight.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float ax = fx - x0;
    const float ay = fy - y0;
    const float top = texel(x0, y0) * (1 - ax) + texel(x0 + 1, y0) * ax;
    const float bottom = texel(x0, y0 + 1) * (1 - ax) + texel(x0 + 1, y0 + 1) * ax;
    return top * (1 - ay) + bottom * ay;
}

} // namespace TextTestDraw

void DrawLayout(Image& image, const Engine::TextLayoutResult& layout, const Engine::GlyphAtlas& atlas,
                Engine::Vec2 origin, float pixelScale) {
    for (const Engine::TextQuad& quad : layout.quads) {
        const Engine::AtlasPage& page = atlas.Page(quad.page);
        const float left = origin.x + quad.rect.x * pixelScale;
        const float right = origin.x + quad.rect.XMax() * pixelScale;
        const float bottom = origin.y + quad.rect.y * pixelScale;
        const float top = origin.y + quad.rect.YMax() * pixelScale;
        for (int py = static_cast<int>(std::floor(bottom)); py < static_cast<int>(std::ceil(top)); ++py) {
            for (int px = static_cast<int>(std::floor(left)); px < static_cast<int>(std::ceil(right)); ++px) {
                const int row = image.height - 1 - py;
                // Quads may reach past the image, and those pixels are skipped before any address
                // is formed.
                if (px < 0 || row < 0 || px >= image.width || row >= image.height) {
                    continue;
                }
                // Pixel centre to UV: x left to right, and down from the quad's top.
                const float s = (px + 0.5f - left) / (right - left);
                const float t = (top - (py + 0.5f)) / (top - bottom);
                // The loops cover pixels that the quad only touches. With left at 10.7, pixel 10
                // has its centre at 10.5 and is left out.
                if (s < 0 || s > 1 || t < 0 || t > 1) {
                    continue;
                }
                const float u = quad.u0 + (quad.u1 - quad.u0) * s;
                const float v = quad.v0 + (quad.v1 - quad.v0) * t;
                const float alpha =
                    TextTestDraw::SampleCoverage(page, u * page.Width(), v * page.Height()) * quad.color.a;
                std::uint8_t* pixel = image.pixels.data() + (static_cast<std::size_t>(row) * image.width + px) * 4;
                const float channels[3] = {quad.color.r, quad.color.g, quad.color.b};
                for (int c = 0; c < 3; ++c) {
                    // Blends with straight alpha: 255 over 31 at alpha 0.5 gives 143. The alpha
                    // byte is not touched, so the image stays opaque.
                    pixel[c] =
                        static_cast<std::uint8_t>(std::lround(channels[c] * 255 * alpha + pixel[c] * (1 - alpha)));
                }
            }
        }
    }
}

void WritePpm(const Image& image, const std::filesystem::path& file) {
    // Binary mode keeps bytes that equal a newline from being translated on some platforms. The
    // folder must exist, as the stream does not create it.
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << image.width << ' ' << image.height << "\n255\n";
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        // Writes three of each four bytes, as the format has no alpha.
        out.write(reinterpret_cast<const char*>(image.pixels.data() + i), 3);
    }
}

} // namespace TextTests
