#pragma once

#include "platform/window/Window.h"

namespace Platform {

/// A window that is nowhere: no system, no graphics; its only input is what is injected.
class NullWindow final : public Window {
public:
    explicit NullWindow(const WindowOptions& options);

    void PollEvents(std::vector<InputEvent>& events) override { TakeInjected(events); }
    void Present() override {}
    ScreenMapping Mapping() const override { return m_Mapping; }
    bool IsMinimised() const override { return false; }
    bool HasGraphics() const override { return false; }
    void SetTitle(std::string_view) override {}
    void SetIcon(const Image&) override {}
    void SetTextInput(bool) override {}

private:
    ScreenMapping m_Mapping;
};

} // namespace Platform
