#pragma once

#include <array>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gpu/Gpu.h"
#include "platform/window/SdlWindow.h"

namespace PlatformTesting {

/// One offscreen window for the whole test program: a second context would steal "current" from the first.
/// Null when none can be made.
Platform::SdlWindow* SharedWindow();

/// An indexed quad, ready to draw; its command borrows the quad's arrays.
struct Quad {
    std::array<Platform::Vertex, 4> vertices;
    std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};

    Quad(const Platform::RectF& r, Platform::Rgba8 colour, const Platform::RectF& uv = {0, 0, 1, 1});
    Platform::DrawCommand Command(Platform::TextureHandle texture = {},
                                  Platform::BlendMode blend = Platform::BlendMode::PremultipliedAlpha) const {
        return {vertices, indices, texture, {}, blend};
    }
};

/// Whether two pixels differ by at most `tolerance` in every channel, for rounding on the GPU.
inline bool Near(Platform::Rgba8 a, Platform::Rgba8 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

} // namespace PlatformTesting

namespace Platform {
void PrintTo(const Rgba8& c, std::ostream* os);
}
