#pragma once

#include <string>

namespace Platform {

/// The keys that the game listens to; every other key is not reported.
enum class Key { Back, P, Enter, Backspace, Delete, Left, Right, Home, End, Tab };

enum class InputEventType {
    PointerDown, ///< the finger (left mouse button) touches, at `x`, `y`
    PointerMove, ///< the pointer moves, held or not (`pressed`)
    PointerUp,
    Wheel,   ///< `wheelX`, `wheelY` in notches, positive up and right, with the pointer at `x`, `y`
    KeyDown, ///< `key`, with `repeat` for a key held down
    KeyUp,
    Text,        ///< `text`, UTF-8, typed into a focused field
    FocusGained, ///< the window takes the keyboard
    FocusLost,
    Minimised, ///< the window is hidden; nothing should be drawn until it is restored
    Restored,
    CloseRequested,  ///< the user or the system (SIGTERM) asks the game to quit
    DrawableResized, ///< the back buffer is now `drawableWidth` by `drawableHeight` pixels
};

/// One thing that happened to the window. Positions are logical screen pixels from the top left.
struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    float x = 0;
    float y = 0;
    bool pressed = false;
    float wheelX = 0;
    float wheelY = 0;
    Key key = Key::Back;
    bool repeat = false;
    std::string text;
    int drawableWidth = 0;
    int drawableHeight = 0;

    bool operator==(const InputEvent&) const = default;
};

} // namespace Platform
