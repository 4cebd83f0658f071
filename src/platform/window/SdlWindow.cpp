/*
 * Opens, sizes and tears down an SDL window with an OpenGL ES context, on a display or offscreen.
 * Create hands the object out only if Open succeeds; when a step of Open fails, the destructor
 * releases just what was acquired, since the members record how far it got. Open starts the video
 * system, then makes the window, the context and the first mapping, in that order because each
 * needs the one before. SDL counts the starts of its video system, so each successful start here
 * is paired with one quit.
 */
#include "platform/window/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL.h>

#include "platform/log/Log.h"

namespace Platform {

namespace SdlWindowDetail {

constexpr int GLES_MAJOR = 3;
constexpr int GLES_MINOR = 0;
constexpr int COLOUR_BITS = 8;
constexpr int STENCIL_BITS = 8;
/// A real window's first size leaves this share of the usable desktop free around it.
constexpr float DESKTOP_SHARE = 0.9f;
constexpr int ICON_BITS = 32;
constexpr int ICON_BYTES_PER_PIXEL = 4;

// SDL gives a null name while no video driver is running; that counts as offscreen, like the
// drivers that show nothing.
bool IsOffscreenDriver(const char* name) {
    const std::string_view driver = name != nullptr ? name : "";
    return driver.empty() || driver == "offscreen" || driver == "dummy";
}

/// The first window scale, shrunk so that the window fits on the desktop.
float FittedScale(const WindowOptions& options) {
    SDL_Rect usable{};
    // Without usable bounds there is nothing to fit into, so the wanted scale is kept.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return options.windowScale;
    }
    // For a logical 1080x1920 on a usable 1920x1040, fitW is 0.9 * 1920 / 1080 = 1.6 and fitH is
    // 0.9 * 1040 / 1920 = 0.4875. A wanted 0.4 stays, a wanted 1.0 becomes 0.4875. One factor for
    // both sides keeps the aspect ratio.
    const float fitW = DESKTOP_SHARE * static_cast<float>(usable.w) / static_cast<float>(options.logicalWidth);
    const float fitH = DESKTOP_SHARE * static_cast<float>(usable.h) / static_cast<float>(options.logicalHeight);
    return std::min({options.windowScale, fitW, fitH});
}

// SDL reads these when it creates a window and its context, so they must be set before both;
// existing ones do not change.
void SetContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GLES_MAJOR);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GLES_MINOR);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, COLOUR_BITS);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, COLOUR_BITS);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, COLOUR_BITS);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, STENCIL_BITS);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

} // namespace SdlWindowDetail

// Asks the running video system if there is one. Otherwise it starts one, looks at the driver SDL
// picked and stops it again, so the caller finds the video system as it was.
bool HasDisplay() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        return !SdlWindowDetail::IsOffscreenDriver(SDL_GetCurrentVideoDriver());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const bool real = !SdlWindowDetail::IsOffscreenDriver(SDL_GetCurrentVideoDriver());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowOptions& options) {
    auto window = std::make_unique<SdlWindow>(OpenToken{});
    if (!window->Open(options)) {
        return nullptr;
    }
    return window;
}

bool SdlWindow::Open(const WindowOptions& options) {
    using namespace SdlWindowDetail;
    m_LogicalWidth = options.logicalWidth;
    m_LogicalHeight = options.logicalHeight;
    if (options.headless) {
        // Override priority also beats a driver named in the environment. The hint matters only
        // when the video system starts; if it is already running, its driver stays.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The driver is chosen at start; later windows choose their own.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Tested only after the hint is reset, so that a failed start leaves no hint behind either.
    if (started != 0) {
        Log::Error("Cannot start the video system: {}", SDL_GetError());
        return false;
    }
    // From here on the destructor owes SDL one quit, even when a later step fails.
    m_VideoStarted = true;
    if (!options.headless && IsOffscreenDriver(SDL_GetCurrentVideoDriver())) {
        Log::Error("Cannot open a window: no display is reachable");
        return false;
    }

    SetContextAttributes();
    const float scale = options.headless ? options.windowScale : FittedScale(options);
    // 1080x1920 at 0.4 gives 432x768. The floor of 1 keeps a very small scale from rounding a side
    // to zero.
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(options.logicalWidth) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(options.logicalHeight) * scale)));
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    m_Window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (m_Window == nullptr) {
        Log::Error("Cannot open a window: {}", SDL_GetError());
        return false;
    }
    m_Context = SDL_GL_CreateContext(m_Window);
    if (m_Context == nullptr) {
        Log::Error("Cannot create an OpenGL ES {}.{} context: {}", GLES_MAJOR, GLES_MINOR, SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(m_Window, m_Context);
    int stencil = 0;
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    // The attributes were only requests, so the real value is read back. Too few bits are logged
    // and opening goes on.
    if (stencil < STENCIL_BITS) {
        Log::Warning("The back buffer has {} stencil bits; masks need {}", stencil, STENCIL_BITS);
    }
    const bool vsync = options.vsync && !options.headless;
    // An interval of -1 asks for adaptive vsync, which shows a late frame at once; where that is
    // refused, plain vsync is used. A headless window never waits for a display.
    if (vsync && SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    } else if (!vsync) {
        SDL_GL_SetSwapInterval(0);
    }
    // With no event list, the first size is stored without a resize event. This must come before
    // the log line, which reads the mapping.
    RefreshMapping(nullptr);
    Log::Info("Window {}x{} pixels on {}", m_Mapping.drawableWidth, m_Mapping.drawableHeight, VideoDriver());
    return true;
}

// Releases in reverse order of creation: the context needs its window, and both need the video
// system. The guards cover an Open that stopped part-way.
SdlWindow::~SdlWindow() {
    if (m_Context != nullptr) {
        SDL_GL_DeleteContext(m_Context);
    }
    if (m_Window != nullptr) {
        SDL_DestroyWindow(m_Window);
    }
    if (m_VideoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// While minimised this returns at once, so the swap does not pace the caller's loop then.
void SdlWindow::Present() {
    if (!m_Minimised) {
        SDL_GL_SwapWindow(m_Window);
    }
}

void SdlWindow::SetTitle(std::string_view title) {
    // SDL needs a terminated string, which a string_view does not promise, hence the copy.
    SDL_SetWindowTitle(m_Window, std::string(title).c_str());
}

void SdlWindow::SetIcon(const Image& icon) {
    using namespace SdlWindowDetail;
    if (icon.Empty()) {
        return;
    }
    // The surface borrows the pixels only for the call.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width, icon.height,
                                           ICON_BITS, icon.width * ICON_BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Warning("Cannot set the window icon: {}", SDL_GetError());
        return;
    }
    // SDL keeps its own copy of the icon, so the surface can go at once; freeing it leaves the
    // borrowed pixels alone.
    SDL_SetWindowIcon(m_Window, surface);
    SDL_FreeSurface(surface);
}

void SdlWindow::SetTextInput(bool active) {
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

std::string SdlWindow::VideoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name != nullptr ? name : "";
}

// Asks for both sizes because pointer positions come in window units and drawing happens in
// pixels, and the two differ on high-density displays.
void SdlWindow::RefreshMapping(std::vector<InputEvent>* events) {
    int drawableW = 0, drawableH = 0, windowW = 0, windowH = 0;
    SDL_GL_GetDrawableSize(m_Window, &drawableW, &drawableH);
    SDL_GetWindowSize(m_Window, &windowW, &windowH);
    const ScreenMapping fresh =
        ScreenMapping::Fit(m_LogicalWidth, m_LogicalHeight, drawableW, drawableH, windowW, windowH);
    // Only a change in pixels counts as a resize. If just the window units change, the mapping is
    // still replaced, but no event is sent.
    const bool resized =
        fresh.drawableWidth != m_Mapping.drawableWidth || fresh.drawableHeight != m_Mapping.drawableHeight;
    m_Mapping = fresh;
    if (resized && events != nullptr) {
        InputEvent e{InputEventType::DrawableResized};
        e.drawableWidth = drawableW;
        e.drawableHeight = drawableH;
        events->push_back(e);
    }
}

} // namespace Platform
