/*
 * Fills one registry with the engine's component types by handing it in turn to the audio, render,
 * physics and interface registration functions; it keeps no state of its own.
 */
#include "engine/EngineComponents.h"

#include "engine/audio/AudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiVisualComponents.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterAudioComponents(registry);
    RegisterRenderComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterUiCoreComponents(registry);
    RegisterUiControlComponents(registry);
    RegisterUiVisualComponents(registry);
}

} // namespace Engine
