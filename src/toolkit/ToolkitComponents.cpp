/*
 * Ties name strings to toolkit component classes, one registry call per class, so an object
 * described in data can ask for a component by its string. The strings carry no namespace:
 * GenericInstanceSpawner belongs to ZarnTools and the others to Orvel, yet they share one set of
 * names. A string is independent of the C++ class name, so renaming a class must leave its string
 * alone.
 */
#include "toolkit/ToolkitComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/audio/FilledStarAudio.h"
#include "toolkit/audio/OrvelGameFlowAudio.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/log/LogUtil.h"
#include "toolkit/pool/GenericInstanceSpawner.h"
#include "toolkit/time/TimeManagement.h"
#include "toolkit/util/idle/EditorCheatConsole.h"
#include "toolkit/util/idle/ScaleParticleSystem.h"

namespace ZarnTools {

void RegisterToolkitComponents(Engine::ComponentRegistry& registry) {
    registry.Register<GenericInstanceSpawner>("GenericInstanceSpawner");
    registry.Register<Orvel::TimeManagement_Updater>("TimeManagement_Updater");
    registry.Register<Orvel::LocalizationManager>("LocalizationManager");
    registry.Register<Orvel::LogUtil>("LogUtil");
    registry.Register<Orvel::EditorCheatConsole>("EditorCheatConsole");
    // Editor tool for resizing a particle effect.
    registry.Register<Orvel::ScaleParticleSystem>("ScaleParticleSystem");
    registry.Register<Orvel::AudioManager>("AudioManager");
    registry.Register<Orvel::FilledStarAudio>("FilledStarAudio");
    registry.Register<Orvel::OrvelGameFlowAudio>("OrvelGameFlowAudio");
}

} // namespace ZarnTools
