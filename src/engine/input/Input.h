#pragma once

#include <array>
#include <string>

#include "engine/math/Math.h"

namespace Engine {

/// Keys the game reads. Back is the device's back key (Escape on a desktop).
enum class Key { Back, P, Enter, Backspace, Delete, Left, Right, Home, End, Tab, Up, Down, Count };

/// The finger and keys as the frame sees them. The host feeds events between frames; `BeginFrame`
/// makes them this frame's, so "went down this frame" holds for exactly one frame.
/// Positions are screen pixels from the top left, the screen being 1080 wide.
class Input {
public:
    // Fed by the host (window events, the driver)
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    void Scroll(float amount);
    void TypeText(const std::string& utf8);

    /// Called by the runtime at the start of each frame.
    void BeginFrame();

    // Read by the game
    bool GetKeyDown(Key key) const { return m_KeysDown[Index(key)]; }
    bool PointerPressed() const { return m_Pressed; }
    bool PointerWentDown() const { return m_WentDown; }
    bool PointerWentUp() const { return m_WentUp; }
    Vec2 PointerPosition() const { return m_Position; }
    /// Where the finger went down this frame (also when it lifted in the same frame).
    Vec2 PointerDownPosition() const { return m_DownPosition; }
    float ScrollDelta() const { return m_Scroll; }
    const std::string& TextTyped() const { return m_Text; }

    /// Set by the interface when it takes the current touch, so the scene beneath does not also receive it.
    void MarkPointerTaken() { m_Taken = true; }
    bool IsPointerTaken() const { return m_Taken; }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::Count);

    std::array<bool, KEY_COUNT> m_KeysHeld{};
    std::array<bool, KEY_COUNT> m_KeysDown{};
    std::array<bool, KEY_COUNT> m_KeysUp{};
    std::array<bool, KEY_COUNT> m_PendingDown{};
    std::array<bool, KEY_COUNT> m_PendingUp{};
    bool m_Pressed = false;
    bool m_WentDown = false;
    bool m_WentUp = false;
    bool m_PendingWentDown = false;
    bool m_PendingWentUp = false;
    bool m_PendingPressed = false;
    bool m_Taken = false;
    Vec2 m_Position;
    Vec2 m_PendingPosition;
    Vec2 m_DownPosition;
    Vec2 m_PendingDownPosition;
    float m_Scroll = 0;
    float m_PendingScroll = 0;
    std::string m_Text;
    std::string m_PendingText;
};

} // namespace Engine
