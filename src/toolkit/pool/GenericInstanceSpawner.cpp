/*
 * Creates pooled objects from templates by name. A loader set on the spawner takes precedence over
 * the one from the toolkit services; with neither, the failure is logged and the caller gets null.
 */
#include "toolkit/pool/GenericInstanceSpawner.h"

#include "engine/data/DataLoader.h"
#include "platform/log/Log.h"
#include "toolkit/core/ToolkitServices.h"

namespace ZarnTools {

Engine::Object* GenericInstanceSpawner::SpawnObject(const Engine::TemplateName& prefab, Engine::Object* root) {
    Engine::DataLoader* loader = m_Loader;
    if (loader == nullptr) {
        if (ToolkitServices* services = ToolkitServices::Find(GetRuntime())) {
            loader = services->Loader;
        }
    }
    if (loader == nullptr) {
        Log::Error("{}: no data loader to instantiate '{}'", GetObject().Path(), prefab.value);
        return nullptr;
    }
    return loader->Instantiate(prefab.value, root);
}

void GenericInstanceSpawner::ReportMissingComponent(const Engine::TemplateName& prefab, Engine::Object& object) {
    Log::Error("Template '{}' has no component of the pooled kind on its root", prefab.value);
    // The instance already exists at this point, so it is destroyed rather than left in the scene
    // unused.
    object.Destroy();
}

} // namespace ZarnTools
