#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace Engine {

namespace GlyphBlurDetail {

/// Exact division of a window's sum by its length: a multiply by the rounded-up reciprocal and a shift, exact for
/// every sum of 255s over a window (far below 2^16) with 32 bits of shift.
struct BlurDivider {
    static constexpr int SHIFT = 32;
    std::uint64_t multiplier;

    explicit BlurDivider(int window)
        : multiplier(((std::uint64_t{1} << SHIFT) + static_cast<std::uint64_t>(window) - 1) /
                     static_cast<std::uint64_t>(window)) {}
    std::uint8_t operator()(int sum) const {
        return static_cast<std::uint8_t>((static_cast<std::uint64_t>(sum) * multiplier) >> SHIFT);
    }
};

/// A running-sum box filter along each row: out[i] is the mean, rounded down, of in[i - radius .. i + radius], the
/// values beyond either end counted as 0.
void BlurRows(const std::uint8_t* in, std::uint8_t* out, int width, int height, int radius) {
    const BlurDivider divide(2 * radius + 1);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* source = in + static_cast<std::ptrdiff_t>(row) * width;
        std::uint8_t* target = out + static_cast<std::ptrdiff_t>(row) * width;
        int sum = 0;
        for (int i = 0; i < std::min(radius, width); ++i) {
            sum += source[i];
        }
        for (int i = 0; i < width; ++i) {
            if (i + radius < width) {
                sum += source[i + radius];
            }
            if (i - radius - 1 >= 0) {
                sum -= source[i - radius - 1];
            }
            target[i] = divide(sum);
        }
    }
}

/// The same filter down each column, a whole row of columns at a time so that memory is read in order.
void BlurColumns(const std::uint8_t* in, std::uint8_t* out, int width, int height, int radius, std::vector<int>& sums) {
    const BlurDivider divide(2 * radius + 1);
    sums.assign(static_cast<std::size_t>(width), 0);
    for (int row = 0; row < std::min(radius, height); ++row) {
        const std::uint8_t* source = in + static_cast<std::ptrdiff_t>(row) * width;
        for (int x = 0; x < width; ++x) {
            sums[x] += source[x];
        }
    }
    for (int row = 0; row < height; ++row) {
        if (row + radius < height) {
            const std::uint8_t* entering = in + static_cast<std::ptrdiff_t>(row + radius) * width;
            for (int x = 0; x < width; ++x) {
                sums[x] += entering[x];
            }
        }
        if (row - radius - 1 >= 0) {
            const std::uint8_t* leaving = in + static_cast<std::ptrdiff_t>(row - radius - 1) * width;
            for (int x = 0; x < width; ++x) {
                sums[x] -= leaving[x];
            }
        }
        std::uint8_t* target = out + static_cast<std::ptrdiff_t>(row) * width;
        for (int x = 0; x < width; ++x) {
            target[x] = divide(sums[x]);
        }
    }
}

} // namespace GlyphBlurDetail

void BlurGlyphBitmap(GlyphBitmap& bitmap, int radius, std::vector<std::uint8_t>& scratch, std::vector<int>& sums) {
    using namespace GlyphBlurDetail;
    if (radius <= 0) {
        return;
    }
    const int width = bitmap.width + 2 * radius;
    const int height = bitmap.height + 2 * radius;
    const std::size_t size = static_cast<std::size_t>(width) * height;
    scratch.assign(size, 0);
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(bitmap.coverage.data() + static_cast<std::size_t>(row) * bitmap.width, bitmap.width,
                    scratch.data() + static_cast<std::size_t>(row + radius) * width + radius);
    }
    // Two box passes each way of half the radius give a tent, soft enough and cheap. Each pass reads one buffer
    // and writes the other; the fourth leaves the result where it started.
    bitmap.coverage.resize(size);
    const int passRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 2; ++pass) {
        BlurRows(scratch.data(), bitmap.coverage.data(), width, height, passRadius);
        BlurColumns(bitmap.coverage.data(), scratch.data(), width, height, passRadius, sums);
    }
    bitmap.coverage.swap(scratch);
    bitmap.width = width;
    bitmap.height = height;
    bitmap.left -= radius;
    bitmap.top += radius;
}

} // namespace Engine
