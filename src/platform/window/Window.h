#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/image/Image.h"
#include "platform/window/InputEvent.h"
#include "platform/window/ScreenMapping.h"

namespace Platform {

inline constexpr int LOGICAL_WIDTH = 1080;
inline constexpr int MIN_LOGICAL_HEIGHT = 1920;
inline constexpr int MAX_LOGICAL_HEIGHT = 2400;

struct WindowOptions {
    int logicalWidth = LOGICAL_WIDTH;
    int logicalHeight = MIN_LOGICAL_HEIGHT;
    std::string title;
    /// No display needed: an offscreen back buffer of exactly the logical size times `windowScale`.
    bool headless = false;
    /// The window's first size as a share of the logical size (kept on screen for a real window).
    float windowScale = 0.4f;
    bool vsync = true;
};

/// Where the game is shown and where its input comes from.
class Window {
public:
    virtual ~Window() = default;

    /// Appends what happened since the last call, then whatever was injected.
    virtual void PollEvents(std::vector<InputEvent>& events) = 0;
    /// Shows the frame drawn to the back buffer.
    virtual void Present() = 0;
    virtual ScreenMapping Mapping() const = 0;
    /// A minimised window should not be drawn.
    virtual bool IsMinimised() const = 0;
    /// Whether an OpenGL ES 3 context is current for this window.
    virtual bool HasGraphics() const = 0;

    virtual void SetTitle(std::string_view title) = 0;
    /// Straight-alpha RGBA8.
    virtual void SetIcon(const Image& icon) = 0;
    /// Turns text events (and a screen keyboard, where there is one) on while a field is being edited.
    virtual void SetTextInput(bool active) = 0;

    /// Queues an event as if the system had sent it, for the driver and tests.
    void Inject(InputEvent event) { m_Injected.push_back(std::move(event)); }

protected:
    void TakeInjected(std::vector<InputEvent>& events);

private:
    std::vector<InputEvent> m_Injected;
};

/// Whether a real display can be reached (rather than only an offscreen one).
bool HasDisplay();

} // namespace Platform
