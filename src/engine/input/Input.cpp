/*
 * Gathers input events in pending fields and, once per BeginFrame, copies them into the fields the
 * game reads. Ups, downs, scroll and text are then reset, while the pending pressed state and
 * position stay, so a still finger keeps both.
 */
#include "engine/input/Input.h"

namespace Engine {

void Input::PressKey(Key key) {
    // Only a change from released to held counts, so repeated presses of a held key give one down.
    if (!m_KeysHeld[Index(key)]) {
        m_PendingDown[Index(key)] = true;
    }
    m_KeysHeld[Index(key)] = true;
}

void Input::ReleaseKey(Key key) {
    if (m_KeysHeld[Index(key)]) {
        m_PendingUp[Index(key)] = true;
    }
    m_KeysHeld[Index(key)] = false;
}

void Input::PointerDown(Vec2 screen) {
    m_PendingWentDown = true;
    m_PendingPressed = true;
    m_PendingPosition = screen;
    m_PendingDownPosition = screen;
}

void Input::PointerMove(Vec2 screen) {
    m_PendingPosition = screen;
}

void Input::PointerUp(Vec2 screen) {
    m_PendingWentUp = true;
    m_PendingPressed = false;
    m_PendingPosition = screen;
}

void Input::Scroll(float amount) {
    m_PendingScroll += amount;
}

void Input::TypeText(const std::string& utf8) {
    m_PendingText += utf8;
}

void Input::BeginFrame() {
    m_KeysDown = m_PendingDown;
    m_KeysUp = m_PendingUp;
    m_PendingDown = {};
    m_PendingUp = {};
    m_WentDown = m_PendingWentDown;
    m_WentUp = m_PendingWentUp;
    m_PendingWentDown = false;
    m_PendingWentUp = false;
    m_Pressed = m_PendingPressed;
    m_Position = m_PendingPosition;
    if (m_WentDown) {
        m_DownPosition = m_PendingDownPosition;
    }
    // A taken touch stays taken while held. The went-down test covers a lift and new press within
    // one frame, where pressed never reads false.
    if (m_WentDown || !m_Pressed) {
        m_Taken = false;
    }
    m_Scroll = m_PendingScroll;
    m_PendingScroll = 0;
    m_Text.swap(m_PendingText);
    m_PendingText.clear();
}

} // namespace Engine
