#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Engine {

/// A count that moves whenever the shape of any scene changes: objects added, moved, reordered, activated,
/// deactivated or destroyed, components attached or removed, scenes created or dropped. Code that gathers
/// components by walking the scenes keeps its list while the count stands still.
namespace SceneShape {
std::uint64_t Version();
void Changed();
} // namespace SceneShape

/// A named set of root objects. Scenes are loaded additively; each owns its objects.
class Scene final : public Handleable {
public:
    explicit Scene(std::string name) : m_Name(std::move(name)) {}
    ~Scene() override;

    const std::string& Name() const { return m_Name; }
    std::size_t RootCount() const { return m_Roots.size(); }
    Object& Root(std::size_t index) const { return *m_Roots[index]; }
    Object* FindRoot(std::string_view name) const;

    /// The first component of type T on an object of this scene, depth first; inactive objects count
    /// only when asked.
    template <class T> T* FindComponent(bool includeInactive = false) const {
        for (const auto& root : m_Roots) {
            if (root->IsDestroying()) {
                continue;
            }
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& root : m_Roots) {
            if (!root->IsDestroying()) {
                root->GetComponentsInChildren(out, includeInactive);
            }
        }
    }

private:
    friend class Object;
    friend class Runtime;

    std::string m_Name;
    std::vector<std::unique_ptr<Object>> m_Roots;
};

} // namespace Engine
