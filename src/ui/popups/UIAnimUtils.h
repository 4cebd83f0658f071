/*
 * Keeps trigger names as compile-time text, so that code firing them shares one spelling.
 */
#pragma once

#include <string_view>

namespace Orvel {

/// The animator trigger names that popups and buttons fire.
struct UIAnimUtils {
    // Both `PopupAnimation` and `UISimplePopup` fire this trigger, the latter directly on its own
    // animator, so a change here reaches both closing paths.
    static constexpr std::string_view POPUP_CLOSE_TRIGGER = "Close";
    static constexpr std::string_view POPUP_OPEN_TRIGGER = "Open";
    static constexpr std::string_view POPUP_IDLE_TRIGGER = "Idle";
    static constexpr std::string_view BUTTON_PRESSED_TRIGGER = "Pressed";
    static constexpr std::string_view BUTTON_EXIT_TRIGGER = "Exit";
    static constexpr std::string_view BUTTON_NORMAL_TRIGGER = "Normal";
    static constexpr std::string_view BUTTON_HIGHLIGHTED_TRIGGER = "Highlighted";
    static constexpr std::string_view BUTTON_DISABLED_TRIGGER = "Disabled";
    static constexpr std::string_view BUTTON_ENTER_TRIGGER = "Enter";
};

} // namespace Orvel
