/*
 * Binds the drawing component types to the names that data files use for them; each name passed to
 * Register must be spelled as the data spells it.
 */
#include "engine/render/RenderComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<SpriteMask>("SpriteMask");
    registry.Register<ParticleSystem>("ParticleSystem");
}

} // namespace Engine
