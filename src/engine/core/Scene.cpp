/*
 * Keeps the two shape counters, which start at 1 and grow by one with each Changed call, and
 * handles scene teardown and root lookup.
 */
#include "engine/core/Scene.h"

#include "engine/core/LayoutShape.h"

namespace Engine {
namespace SceneShape {
namespace {
std::uint64_t g_SceneShapeVersion = 1;
}

std::uint64_t Version() {
    return g_SceneShapeVersion;
}

void Changed() {
    ++g_SceneShapeVersion;
}
} // namespace SceneShape

namespace LayoutShape {
namespace {
std::uint64_t g_LayoutShapeVersion = 1;
}

std::uint64_t Version() {
    return g_LayoutShapeVersion;
}

void Changed() {
    ++g_LayoutShapeVersion;
}
} // namespace LayoutShape

Scene::~Scene() {
    SceneShape::Changed();
    m_Roots.clear();
}

Object* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : m_Roots) {
        // A root being destroyed is passed over, so a live one of the same name is still found.
        if (root->Name() == name && !root->IsDestroying()) {
            return root.get();
        }
    }
    return nullptr;
}

} // namespace Engine
