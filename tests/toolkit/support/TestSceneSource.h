#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Runtime.h"

namespace ToolkitTests {

/// Builds the scenes a test names; every other name is unknown.
class TestSceneSource final : public Engine::SceneSource {
public:
    /// Fills the scene's root object (its hooks run once the builder is done).
    using Builder = std::function<void(Engine::Object& root)>;

    explicit TestSceneSource(Engine::Runtime& runtime) : m_Runtime(runtime) { runtime.SetSceneSource(this); }

    void Add(std::string name, Builder builder = {}) { m_Builders[std::move(name)] = std::move(builder); }

    bool BuildScene(std::string_view name, Engine::Scene& scene) override {
        const auto it = m_Builders.find(std::string(name));
        if (it == m_Builders.end()) {
            return false;
        }
        Engine::Object& root = m_Runtime.CreateObjectIn(scene, std::string(name) + "Root", nullptr, true);
        if (it->second) {
            it->second(root);
        }
        root.FinishWiring();
        return true;
    }

private:
    Engine::Runtime& m_Runtime;
    std::map<std::string, Builder> m_Builders;
};

} // namespace ToolkitTests
