#pragma once

#include "engine/core/Runtime.h"

namespace Engine {
class DataLoader;
class AssetPaths;
} // namespace Engine

namespace Platform {
class DeviceInfo;
}

namespace ZarnTools {

/// What toolkit components placed in data need from whoever started the engine: the loader that instantiates
/// templates, the asset folders that hold text files, and the device's information. The starter adds it to the
/// runtime as a system, so each runtime has its own and a component reaches it during its creation hook.
class ToolkitServices final : public Engine::System {
public:
    Engine::DataLoader* Loader = nullptr;
    const Engine::AssetPaths* Paths = nullptr;
    const Platform::DeviceInfo* Device = nullptr;

    /// The services of a runtime, or null when none were given.
    static ToolkitServices* Find(const Engine::Runtime& runtime) { return runtime.FindSystem<ToolkitServices>(); }
    static ToolkitServices* FindCurrent() {
        const Engine::Runtime* runtime = Engine::Runtime::Current();
        return runtime != nullptr ? Find(*runtime) : nullptr;
    }
};

} // namespace ZarnTools
