#pragma once

#include <string>

#include "toolkit/core/Singleton.h"
#include "ui/panels/PanelID.h"

namespace Engine {
class Object;
}

namespace Orvel {

/// Finds the layout of a panel: "Prefabs/UI/" + the identifier's name + "Prefab".
class UIPrefabHolder : public ZarnTools::Singleton<UIPrefabHolder> {
public:
    static constexpr std::string_view FULL_TYPE_NAME = "Orvel.UIPrefabHolder";
    static constexpr const char* PREFAB_ASSETS_PATH = "Prefabs/UI/";
    static constexpr const char* PREFAB_SURFIX = "Prefab";
    static constexpr const char* PREFAB_PATH_FORMAT = "{0}{1}{2}";

    static std::string GetPathToPrefab(PanelID id);
    /// A new instance of the panel's layout at the root of the active scene; null, with an error, when the layout
    /// does not exist.
    static Engine::Object* InstantiatePrefabPanel(PanelID id);
};

} // namespace Orvel
