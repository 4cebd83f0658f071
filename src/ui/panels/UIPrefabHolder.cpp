/*
 * Resolves a panel identifier to its layout path and instantiates the template found there through
 * the runtime's data loader.
 */
#include "ui/panels/UIPrefabHolder.h"

#include "engine/data/DataLoader.h"
#include "engine/values/CompositeFormat.h"
#include "platform/log/Log.h"

namespace Orvel {

std::string UIPrefabHolder::GetPathToPrefab(PanelID id) {
    return Engine::FormatText(PREFAB_PATH_FORMAT, PREFAB_ASSETS_PATH, PanelIdName(id), PREFAB_SURFIX);
}

Engine::Object* UIPrefabHolder::InstantiatePrefabPanel(PanelID id) {
    const std::string path = GetPathToPrefab(id);
    Engine::Runtime* runtime = Engine::Runtime::Current();
    // With no current runtime the loader stays null, so that case gives the same error and null as
    // a missing template.
    Engine::DataLoader* loader = runtime != nullptr ? runtime->GetService<Engine::DataLoader>() : nullptr;
    if (loader == nullptr || !loader->HasTemplate(path)) {
        Log::Error("Prefab : " + path + " does not exist ! ");
        return nullptr;
    }
    return loader->Instantiate(path);
}

} // namespace Orvel
