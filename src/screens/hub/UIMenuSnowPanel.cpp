/*
 * Turns looping on or off for one of two particle systems, picked by flake size.
 */
#include "screens/hub/UIMenuSnowPanel.h"

#include "engine/render/ParticleSystem.h"

namespace Orvel {

void UIMenuSnowPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("SmallSnowParticles", m_SmallSnowParticles);
    fields.Required("BigSnowParticles", m_BigSnowParticles);
}

void UIMenuSnowPanel::SetSnowParticles(EMenuSnowParticle type, bool active) {
    Engine::ParticleSystem* particles = nullptr;
    if (type == EMenuSnowParticle::SmallParticles) {
        particles = m_SmallSnowParticles.Get();
    } else if (type == EMenuSnowParticle::BigParticles) {
        particles = m_BigSnowParticles.Get();
    }
    if (particles != nullptr) {
        // Just the loop flag changes; nothing here starts, stops or clears the system. An unbound
        // system or unknown type changes nothing.
        particles->Settings().loop = active;
    }
}

} // namespace Orvel
