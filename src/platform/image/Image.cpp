/*
 * Creates, reads and rescales images of four bytes a pixel, stored row by row from the top, and
 * converts them to and from premultiplied alpha. Scaling first works out, for each axis, which
 * source samples make up each new one and with what weights. It then applies these to the rows and
 * after that to the columns. Results pass through floats and are rounded to bytes once, at the
 * end.
 */
#include "platform/image/Image.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Platform {

namespace ImageDetail {

constexpr int CHANNELS = 4;
constexpr int MAX_CHANNEL = 255;

// Does not check its range, so At and Set need x and y inside the image. In an image 10 wide, (3,
// 2) lies at (2 * 10 + 3) * 4 = 92.
std::size_t Offset(const Image& image, int x, int y) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) *
           CHANNELS;
}

/// The source samples and weights that make one destination sample along one axis.
struct Taps {
    int first = 0;
    // One weight for each source sample in sequence, starting at `first`.
    std::vector<float> weights;
};

/// Box coverage when shrinking, two-tap linear when growing; weights of each destination sample sum to one.
std::vector<Taps> ResampleTaps(int sourceLength, int targetLength) {
    std::vector<Taps> taps(static_cast<std::size_t>(targetLength));
    const double ratio = static_cast<double>(sourceLength) / targetLength;
    for (int i = 0; i < targetLength; ++i) {
        Taps& t = taps[static_cast<std::size_t>(i)];
        if (ratio >= 1.0) {
            const double begin = i * ratio;
            const double end = begin + ratio;
            t.first = static_cast<int>(std::floor(begin));
            // The last sample that the span touches; the limit guards against an end rounded just
            // past the source. From 5 samples to 2 the ratio is 2.5: the first new sample spans 0
            // to 2.5, takes samples 0 to 2 and weighs them 0.4, 0.4 and 0.2.
            const int last = std::min(sourceLength - 1, static_cast<int>(std::ceil(end)) - 1);
            for (int s = t.first; s <= last; ++s) {
                const double cover = std::min<double>(end, s + 1) - std::max<double>(begin, s);
                t.weights.push_back(static_cast<float>(cover / ratio));
            }
        } else {
            // Lines up the centres of the pixels, not their edges. From 2 samples to 4, new sample
            // 1 falls at 1.5 * 0.5 - 0.5 = 0.25 and is weighed 0.75 and 0.25; samples 0 and 3
            // would fall outside and are clamped to the ends.
            const double centre = std::clamp((i + 0.5) * ratio - 0.5, 0.0, sourceLength - 1.0);
            // Stops one short of the last sample so that a second one always follows; the very end
            // then gets the weights 0 and 1. A source of one sample has a single weight of 1.
            t.first = std::min(static_cast<int>(centre), std::max(0, sourceLength - 2));
            const float frac = static_cast<float>(centre - t.first);
            t.weights = sourceLength > 1 ? std::vector<float>{1.0f - frac, frac} : std::vector<float>{1.0f};
        }
    }
    return taps;
}

std::uint8_t ToChannel(float v) {
    // Float sums can land slightly outside the range, and 256 cast to a byte would wrap to 0,
    // hence the clamp before the cast.
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, static_cast<long>(MAX_CHANNEL)));
}

} // namespace ImageDetail

Image Image::Filled(int width, int height, Rgba8 colour) {
    Image image{width, height, {}};
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * ImageDetail::CHANNELS);
    for (std::size_t i = 0; i < image.pixels.size(); i += ImageDetail::CHANNELS) {
        image.pixels[i] = colour.r;
        image.pixels[i + 1] = colour.g;
        image.pixels[i + 2] = colour.b;
        image.pixels[i + 3] = colour.a;
    }
    return image;
}

Rgba8 Image::At(int x, int y) const {
    const std::size_t o = ImageDetail::Offset(*this, x, y);
    return {pixels[o], pixels[o + 1], pixels[o + 2], pixels[o + 3]};
}

void Image::Set(int x, int y, Rgba8 colour) {
    const std::size_t o = ImageDetail::Offset(*this, x, y);
    pixels[o] = colour.r;
    pixels[o + 1] = colour.g;
    pixels[o + 2] = colour.b;
    pixels[o + 3] = colour.a;
}

void PremultiplyAlpha(Image& image) {
    using ImageDetail::MAX_CHANNEL;
    // The bound asks for a whole pixel, so an empty image is passed over.
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += ImageDetail::CHANNELS) {
        const int alpha = image.pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // Adding half the divisor rounds to the nearest value: 201 at alpha 128 gives (25728 +
            // 127) / 255 = 101.
            image.pixels[i + c] =
                static_cast<std::uint8_t>((image.pixels[i + c] * alpha + MAX_CHANNEL / 2) / MAX_CHANNEL);
        }
    }
}

void UnpremultiplyAlpha(Image& image) {
    using ImageDetail::MAX_CHANNEL;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += ImageDetail::CHANNELS) {
        const int alpha = image.pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // With alpha 0 the colour is gone and dividing is impossible, so it becomes black.
            // Otherwise 101 at alpha 128 returns to 201, though at low alpha the rounding loses
            // detail. A channel larger than its alpha would exceed 255 and is capped.
            const int value = alpha == 0 ? 0 : (image.pixels[i + c] * MAX_CHANNEL + alpha / 2) / alpha;
            image.pixels[i + c] = static_cast<std::uint8_t>(std::min(value, MAX_CHANNEL));
        }
    }
}

Image ScaleToWidth(const Image& image, int width) {
    if (image.Empty() || width <= 0) {
        return {};
    }
    // Keeps the proportions, with a height of at least one pixel: 200x50 at width 30 gives 7.5,
    // rounded to 8, while 1000x2 at width 100 gives 0.2 and is raised to 1.
    return ScaleImage(
        image, width,
        std::max(1, static_cast<int>(std::lround(static_cast<double>(image.height) * width / image.width))));
}

Image ScaleImage(const Image& image, int width, int height) {
    using namespace ImageDetail;
    if (image.Empty() || width <= 0 || height <= 0) {
        return {};
    }
    // Each axis has its own taps, so one can shrink while the other grows.
    const std::vector<Taps> across = ResampleTaps(image.width, width);
    const std::vector<Taps> down = ResampleTaps(image.height, height);

    // Rows first into floats, then columns, so that each pass is one dimension.
    std::vector<float> rows(static_cast<std::size_t>(width) * image.height * CHANNELS);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Taps& t = across[static_cast<std::size_t>(x)];
            float* out = &rows[(static_cast<std::size_t>(y) * width + x) * CHANNELS];
            // Adds up into floats that start at zero. This buffer already has the new width but
            // still the old height. Each channel is averaged on its own, so colour under alpha 0
            // counts too unless the image is premultiplied.
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                const std::size_t o = Offset(image, t.first + static_cast<int>(k), y);
                for (int c = 0; c < CHANNELS; ++c) {
                    out[c] += t.weights[k] * image.pixels[o + c];
                }
            }
        }
    }
    Image result = Image::Filled(width, height, {});
    for (int y = 0; y < height; ++y) {
        const Taps& t = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            float sum[CHANNELS] = {};
            // The taps now pick rows of the buffer, all at the same x.
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                const float* in =
                    &rows[(static_cast<std::size_t>(t.first + static_cast<int>(k)) * width + x) * CHANNELS];
                for (int c = 0; c < CHANNELS; ++c) {
                    sum[c] += t.weights[k] * in[c];
                }
            }
            result.Set(x, y, {ToChannel(sum[0]), ToChannel(sum[1]), ToChannel(sum[2]), ToChannel(sum[3])});
        }
    }
    return result;
}

} // namespace Platform
