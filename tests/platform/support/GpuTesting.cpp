#include "platform/support/GpuTesting.h"

#include <memory>
#include <ostream>

namespace PlatformTesting {

Platform::SdlWindow* SharedWindow() {
    // Kept until the process ends: closing it unloads the GL driver, whose own small allocations would then be
    // reported as leaks with no module to name.
    static Platform::SdlWindow* const window = [] {
        Platform::WindowOptions options;
        options.headless = true;
        options.windowScale = 0.1f; // 108 by 192 pixels
        return Platform::SdlWindow::Create(options).release();
    }();
    return window;
}

Quad::Quad(const Platform::RectF& r, Platform::Rgba8 colour, const Platform::RectF& uv) {
    const std::uint32_t c = colour.Packed();
    vertices = {Platform::Vertex{r.x, r.y, uv.x, uv.y, c},
                Platform::Vertex{r.x + r.width, r.y, uv.x + uv.width, uv.y, c},
                Platform::Vertex{r.x + r.width, r.y + r.height, uv.x + uv.width, uv.y + uv.height, c},
                Platform::Vertex{r.x, r.y + r.height, uv.x, uv.y + uv.height, c}};
}

} // namespace PlatformTesting

namespace Platform {
void PrintTo(const Rgba8& c, std::ostream* os) {
    *os << "rgba(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}
} // namespace Platform
