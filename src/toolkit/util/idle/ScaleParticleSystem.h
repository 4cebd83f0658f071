#pragma once

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Orvel {

/// Editor tool: resizes the particle effect on its object as a whole, so an effect made for one size fits another.
class ScaleParticleSystem : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    /// Multiplies the effect's start size, gravity and start speed, and the object's own scale, by `Scale`.
    void ScaleCurrentParticleSystem();
    float Scale() const { return m_Scale; }

private:
    float m_Scale = 1;
};

} // namespace Orvel
