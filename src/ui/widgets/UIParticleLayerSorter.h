#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Engine {
class Canvas;
class ParticleSystem;
class Drawable;
} // namespace Engine

namespace Orvel {

/// Draws a particle effect inside a panel in front of that panel, whatever order the panel is given.
class UIParticleLayerSorter : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    Engine::Handle<Engine::Canvas> m_RootUIPanelCanvas;
    Engine::Handle<Engine::ParticleSystem> m_ParticleSystem;
    Engine::Handle<Engine::Drawable> m_ParticleSystemRenderer;
    int m_Offset = 0;
};

} // namespace Orvel
