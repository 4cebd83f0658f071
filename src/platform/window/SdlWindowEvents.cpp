/*
 * Turns SDL's events into the program's own input events. PollEvents drains SDL's queue through
 * Translate, which appends to the caller's list, and adds injected events last. Pointer positions
 * go through the mapping as it stands at that moment, so a window event refreshes it before the
 * pointer events queued behind it are translated. The minimised flag set here also decides whether
 * Present swaps.
 */
#include <optional>

#include <SDL.h>

#include "platform/window/SdlWindow.h"

namespace Platform {

namespace SdlEventDetail {

// Codes follow the keyboard layout, not the place of the key. A key not listed gives nullopt, and
// Translate then drops the event.
std::optional<Key> KeyFromSdl(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_p:
        return Key::P;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_TAB:
        return Key::Tab;
    default:
        return std::nullopt;
    }
}

InputEvent PointerEvent(InputEventType type, const ScreenMapping& mapping, int x, int y, bool pressed) {
    const PointF p = mapping.WindowToLogical({static_cast<float>(x), static_cast<float>(y)});
    InputEvent e{type, p.x, p.y};
    e.pressed = pressed;
    return e;
}

} // namespace SdlEventDetail

void SdlWindow::PollEvents(std::vector<InputEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Translate(event, events);
    }
    TakeInjected(events);
}

void SdlWindow::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    using namespace SdlEventDetail;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons are ignored. By default SDL also reports touches as left-button events, so
        // they arrive here too.
        if (event.button.button == SDL_BUTTON_LEFT) {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            events.push_back(PointerEvent(down ? InputEventType::PointerDown : InputEventType::PointerUp, m_Mapping,
                                          event.button.x, event.button.y, down));
        }
        break;
    case SDL_MOUSEMOTION:
        // The held state travels with each move, so a drag can be told from a hover.
        events.push_back(PointerEvent(InputEventType::PointerMove, m_Mapping, event.motion.x, event.motion.y,
                                      (event.motion.state & SDL_BUTTON_LMASK) != 0));
        break;
    case SDL_MOUSEWHEEL: {
        InputEvent e = PointerEvent(InputEventType::Wheel, m_Mapping, event.wheel.mouseX, event.wheel.mouseY, false);
        // A flipped wheel reports opposite signs, so a preciseY of -1.5 becomes 1.5 and the
        // direction means the same on every system.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        e.wheelX = flip * event.wheel.preciseX;
        e.wheelY = flip * event.wheel.preciseY;
        events.push_back(e);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::optional<Key> key = KeyFromSdl(event.key.keysym.sym)) {
            InputEvent e{event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp};
            e.key = *key;
            e.repeat = event.key.repeat != 0;
            events.push_back(e);
        }
        break;
    case SDL_TEXTINPUT: {
        InputEvent e{InputEventType::Text};
        e.text = event.text.text;
        events.push_back(e);
        break;
    }
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            events.push_back({InputEventType::FocusGained});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            events.push_back({InputEventType::FocusLost});
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            ChangeMinimised(true, events);
            break;
        // Each of these means the window can be seen again. Several may follow one another;
        // ChangeMinimised reports only the first.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            ChangeMinimised(false, events);
            break;
        default:
            break;
        }
        // Runs for every window event, even those not named above, so no size change has to be
        // listed. A resize event therefore follows any Minimised or Restored from the same event.
        RefreshMapping(&events);
        break;
    // These concern the whole app on mobile systems, and share the flag with the window's own
    // minimising.
    case SDL_APP_WILLENTERBACKGROUND:
        ChangeMinimised(true, events);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        ChangeMinimised(false, events);
        break;
    case SDL_QUIT:
        events.push_back({InputEventType::CloseRequested});
        break;
    default:
        break;
    }
}

// Reports changes only: two restores in a row give one Restored event.
void SdlWindow::ChangeMinimised(bool minimised, std::vector<InputEvent>& events) {
    if (minimised != m_Minimised) {
        m_Minimised = minimised;
        events.push_back({minimised ? InputEventType::Minimised : InputEventType::Restored});
    }
}

} // namespace Platform
