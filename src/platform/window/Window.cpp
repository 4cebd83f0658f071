/*
 * Moves injected events out in the order they were queued, then empties the queue.
 */
#include "platform/window/Window.h"

namespace Platform {

void Window::TakeInjected(std::vector<InputEvent>& events) {
    for (InputEvent& e : m_Injected) {
        events.push_back(std::move(e));
    }
    m_Injected.clear();
}

} // namespace Platform
