#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

/// One 8-bit RGBA pixel; whether its colour is premultiplied depends on where it comes from.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Rgba8&) const = default;
    /// Packed with red in the low byte, as vertex colours are.
    constexpr std::uint32_t Packed() const {
        return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
               (static_cast<std::uint32_t>(b) << 16) | (static_cast<std::uint32_t>(a) << 24);
    }
};

/// An RGBA8 picture in memory, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Image Filled(int width, int height, Rgba8 colour);

    bool Empty() const { return width <= 0 || height <= 0; }
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 colour);
};

/// Turns straight alpha, as files store it, into premultiplied alpha, as the GPU blends it.
void PremultiplyAlpha(Image& image);
/// The inverse, for writing premultiplied pixels to a file.
void UnpremultiplyAlpha(Image& image);

/// A copy of `image` resized: an area average along an axis that shrinks (a screenshot), bilinear along one that
/// grows. Channels are averaged apart, which suits premultiplied or opaque pixels.
Image ScaleImage(const Image& image, int width, int height);
/// The same, keeping the proportions.
Image ScaleToWidth(const Image& image, int width);

} // namespace Platform
