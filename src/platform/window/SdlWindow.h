#pragma once

#include <cstdint>
#include <memory>

#include "platform/window/Window.h"

union SDL_Event;
struct SDL_Window;

namespace Platform {

/// A window with an OpenGL ES 3 context and an 8-bit stencil buffer, on a display or (headless) offscreen.
class SdlWindow final : public Window {
    struct OpenToken {};

public:
    /// Opens the window and makes its context current; logs and returns null when it cannot.
    static std::unique_ptr<SdlWindow> Create(const WindowOptions& options);
    explicit SdlWindow(OpenToken) {}
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void PollEvents(std::vector<InputEvent>& events) override;
    void Present() override;
    ScreenMapping Mapping() const override { return m_Mapping; }
    bool IsMinimised() const override { return m_Minimised; }
    bool HasGraphics() const override { return m_Context != nullptr; }
    void SetTitle(std::string_view title) override;
    void SetIcon(const Image& icon) override;
    void SetTextInput(bool active) override;

    /// The system's name for what shows the window: "x11", "wayland", "offscreen"...
    std::string VideoDriver() const;
    /// Turns one system event into ours (exposed so that tests can feed events through the real path).
    void Translate(const SDL_Event& event, std::vector<InputEvent>& events);

private:
    bool Open(const WindowOptions& options);
    void RefreshMapping(std::vector<InputEvent>* events);
    void ChangeMinimised(bool minimised, std::vector<InputEvent>& events);

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_VideoStarted = false;
    bool m_Minimised = false;
    int m_LogicalWidth = 0;
    int m_LogicalHeight = 0;
    ScreenMapping m_Mapping;
};

} // namespace Platform
