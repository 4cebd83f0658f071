#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"

namespace Engine {
class DataLoader;
}

namespace ZarnTools {

/// Base of every pool owner: instantiates an object template as a child of a root. It uses the loader set on it,
/// or else the one of the runtime's toolkit services.
class GenericInstanceSpawner : public Engine::Component {
public:
    void SetLoader(Engine::DataLoader* loader) { m_Loader = loader; }

    /// A new instance of the template under `root`, placed by its local values relative to `root`; null when the
    /// template cannot be built or its root object has no T.
    template <class T> T* Spawn(const Engine::TemplateName& prefab, Engine::Object* root) {
        Engine::Object* object = SpawnObject(prefab, root);
        if (object == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, Engine::Object>) {
            return object;
        } else {
            T* component = object->GetComponent<T>();
            if (component == nullptr) {
                ReportMissingComponent(prefab, *object);
            }
            return component;
        }
    }

private:
    Engine::Object* SpawnObject(const Engine::TemplateName& prefab, Engine::Object* root);
    static void ReportMissingComponent(const Engine::TemplateName& prefab, Engine::Object& object);

    Engine::DataLoader* m_Loader = nullptr;
};

} // namespace ZarnTools
