#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

/// A view of a screen component (a panel or a carousel page) held weakly: it reads as empty once the screen is
/// destroyed, and when the component does not offer the view.
template <class View, class Screen = UIPanel> class ScreenView {
public:
    ScreenView() = default;
    explicit ScreenView(Screen* screen) : m_Screen(screen), m_View(dynamic_cast<View*>(screen)) {
        if (m_View == nullptr) {
            m_Screen.Reset();
        }
    }

    View* Get() const { return m_Screen ? m_View : nullptr; }
    View* operator->() const { return Get(); }
    Screen* GetScreen() const { return m_View != nullptr ? m_Screen.Get() : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        m_Screen.Reset();
        m_View = nullptr;
    }

private:
    Engine::Handle<Screen> m_Screen;
    View* m_View = nullptr;
};

template <class View> using PageView = ScreenView<View, Engine::Component>;

} // namespace Orvel
