/*
 * Gives the application one shared source of back presses. The instance is built on first request
 * and held until the registered reset destroys it; the next request builds a fresh one without the
 * earlier listeners. Without a runtime, a frame's update raises nothing.
 */
#include "toolkit/input/InputManager.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "toolkit/core/Statics.h"

namespace ZarnTools {
namespace InputManagerState {

std::unique_ptr<InputManager>& Instance() {
    static std::unique_ptr<InputManager> instance;
    return instance;
}

void Reset() {
    Instance().reset();
}

} // namespace InputManagerState

InputManager& InputManager::GetOrCreateInstance() {
    auto& instance = InputManagerState::Instance();
    if (!instance) {
        instance = std::make_unique<InputManager>();
        RegisterStaticReset(&InputManagerState::Reset);
    }
    return *instance;
}

void InputManager::Update() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime != nullptr && runtime->GetInput().GetKeyDown(Engine::Key::Back)) {
        OnBackAction.Invoke();
    }
}

} // namespace ZarnTools
