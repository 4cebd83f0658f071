#include "screens/menu/UIMenuSnowPanel.h"

#include "engine/render/ParticleSystem.h"

namespace Orvel {
namespace MenuSnowDetail {
/// The step of the prewarm, as long as a frame so that it looks like snow that has been falling.
constexpr float PREWARM_STEP = 1.0f / 30;
} // namespace MenuSnowDetail

void UIMenuSnowPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("SmallSnowParticles", m_SmallSnowParticles);
    fields.Required("BigSnowParticles", m_BigSnowParticles);
}

void UIMenuSnowPanel::OnStart() {
    UIPanel::OnStart();
    for (Engine::ParticleSystem* snow : {m_SmallSnowParticles.Get(), m_BigSnowParticles.Get()}) {
        if (snow == nullptr) {
            continue;
        }
        for (float t = 0; t < PREWARM_SECONDS; t += MenuSnowDetail::PREWARM_STEP) {
            snow->Simulate(MenuSnowDetail::PREWARM_STEP);
        }
    }
}

void UIMenuSnowPanel::SetSnowParticles(EMenuSnowParticle type, bool active) {
    Engine::ParticleSystem* snow = nullptr;
    switch (type) {
    case EMenuSnowParticle::SmallParticles:
        snow = m_SmallSnowParticles.Get();
        break;
    case EMenuSnowParticle::BigParticles:
        snow = m_BigSnowParticles.Get();
        break;
    }
    if (snow != nullptr) {
        snow->Settings().loop = active;
    }
}

} // namespace Orvel
