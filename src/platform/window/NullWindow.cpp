/*
 * Builds a fixed mapping whose drawable is the logical size times windowScale, rounded and at
 * least 1 pixel a side: 1280 at 0.5 gives 640.
 */
#include "platform/window/NullWindow.h"

#include <algorithm>
#include <cmath>

namespace Platform {

NullWindow::NullWindow(const WindowOptions& options) {
    const auto scaled = [&](int logical) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(logical) * options.windowScale)));
    };
    m_Mapping = ScreenMapping::Fit(options.logicalWidth, options.logicalHeight, scaled(options.logicalWidth),
                                   scaled(options.logicalHeight));
}

} // namespace Platform
