/*
 * Multiplies the particle settings and the object's local scale by one factor, in place; the
 * object is scaled even without a particle system.
 */
#include "toolkit/util/idle/ScaleParticleSystem.h"

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

namespace Orvel {

void ScaleParticleSystem::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Scale", m_Scale);
}

// Calls compound: with a scale of 2, a start size of 3 becomes 6, then 12.
void ScaleParticleSystem::ScaleCurrentParticleSystem() {
    Engine::Object& object = GetObject();
    if (auto* particles = object.GetComponent<Engine::ParticleSystem>()) {
        Engine::ParticleSettings& settings = particles->Settings();
        settings.startSize = settings.startSize * m_Scale;
        settings.gravity = settings.gravity * m_Scale;
        settings.startSpeed = settings.startSpeed * m_Scale;
    }
    object.SetLocalScale(object.LocalScale() * m_Scale);
}

} // namespace Orvel
