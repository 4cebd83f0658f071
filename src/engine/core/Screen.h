#pragma once

namespace Engine {

/// The logical screen: 1080 pixels wide and 1920 to 2400 high, fixed at start; the window shows it scaled.
struct Screen {
    static constexpr int WIDTH = 1080;
    static constexpr int MIN_HEIGHT = 1920;
    static constexpr int MAX_HEIGHT = 2400;

    int width = WIDTH;
    int height = MIN_HEIGHT;
    /// Window pixels per screen pixel.
    float windowScale = 1;
    /// Whether the window is minimised (then nothing is drawn).
    bool minimised = false;
};

} // namespace Engine
