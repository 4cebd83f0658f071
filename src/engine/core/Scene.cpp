#include "engine/core/Scene.h"

namespace Engine {

Scene::~Scene() {
    m_Roots.clear();
}

Object* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : m_Roots) {
        if (root->Name() == name && !root->IsDestroying()) {
            return root.get();
        }
    }
    return nullptr;
}

} // namespace Engine
