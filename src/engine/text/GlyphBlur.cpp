#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace Engine {

namespace GlyphBlurDetail {

/// One pass of a running-sum box filter along rows (step 1) or columns (step = width), in place.
void BoxPass(std::uint8_t* data, int count, int lines, int step, int lineStep, int radius,
             std::vector<std::uint8_t>& line) {
    const int window = 2 * radius + 1;
    line.resize(count);
    for (int l = 0; l < lines; ++l) {
        std::uint8_t* start = data + static_cast<std::ptrdiff_t>(l) * lineStep;
        for (int i = 0; i < count; ++i) {
            line[i] = start[static_cast<std::ptrdiff_t>(i) * step];
        }
        int sum = 0;
        for (int i = 0; i < std::min(radius, count); ++i) {
            sum += line[i];
        }
        for (int i = 0; i < count; ++i) {
            if (i + radius < count) {
                sum += line[i + radius];
            }
            if (i - radius - 1 >= 0) {
                sum -= line[i - radius - 1];
            }
            start[static_cast<std::ptrdiff_t>(i) * step] = static_cast<std::uint8_t>(sum / window);
        }
    }
}

} // namespace GlyphBlurDetail

void BlurGlyphBitmap(GlyphBitmap& bitmap, int radius, std::vector<std::uint8_t>& scratch) {
    using namespace GlyphBlurDetail;
    if (radius <= 0) {
        return;
    }
    const int width = bitmap.width + 2 * radius;
    const int height = bitmap.height + 2 * radius;
    scratch.assign(static_cast<std::size_t>(width) * height, 0);
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(bitmap.coverage.data() + static_cast<std::size_t>(row) * bitmap.width, bitmap.width,
                    scratch.data() + static_cast<std::size_t>(row + radius) * width + radius);
    }
    // Two box passes each way of half the radius give a tent, soft enough and cheap.
    const int passRadius = std::max(1, radius / 2);
    std::vector<std::uint8_t> line;
    for (int pass = 0; pass < 2; ++pass) {
        BoxPass(scratch.data(), width, height, 1, width, passRadius, line);
        BoxPass(scratch.data(), height, width, width, 1, passRadius, line);
    }
    bitmap.coverage.swap(scratch);
    bitmap.width = width;
    bitmap.height = height;
    bitmap.left -= radius;
    bitmap.top += radius;
}

} // namespace Engine
