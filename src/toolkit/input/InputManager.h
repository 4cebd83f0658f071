#pragma once

#include "toolkit/events/Event.h"

namespace ZarnTools {

/// The single source of the back action: raised once in the frame in which the device's back key went down.
class InputManager {
public:
    Event<> OnBackAction;

    /// The one instance, created on first use.
    static InputManager& Instance() { return GetOrCreateInstance(); }
    static InputManager& GetOrCreateInstance();

    /// Called once per frame by the application flow.
    void Update();

    InputManager() = default;
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;
};

} // namespace ZarnTools
