#pragma once

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class ParticleSystem;
}

namespace Orvel {

enum class EMenuSnowParticle { SmallParticles = 0, BigParticles = 1 };

/// The snow that falls over the hub in December and January.
class UIMenuSnowPanel : public UIPanel {
public:
    void DescribeFields(Engine::Fields& fields) override;

    /// Whether the small or the big flakes keep falling.
    void SetSnowParticles(EMenuSnowParticle type, bool active);

private:
    Engine::Handle<Engine::ParticleSystem> m_SmallSnowParticles;
    Engine::Handle<Engine::ParticleSystem> m_BigSnowParticles;
};

/// The plain background behind the hub.
class UIBackgroundPanel : public UIPanel {};

} // namespace Orvel
