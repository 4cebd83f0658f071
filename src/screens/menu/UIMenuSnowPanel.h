#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class ParticleSystem;
}

namespace Orvel {

enum class EMenuSnowParticle { SmallParticles = 0, BigParticles = 1 };

/// The snow that falls over the main hub in December and January: fine flakes far away and big ones near. It opens
/// with the screen already full of snow.
class UIMenuSnowPanel : public UIPanel {
public:
    /// Seconds of snowfall run through before the first frame, so that the flakes need not fall in from the top.
    static constexpr float PREWARM_SECONDS = 40;

    void DescribeFields(Engine::Fields& fields) override;

    /// Sets whether one of the two snowfalls loops; another type does nothing.
    void SetSnowParticles(EMenuSnowParticle type, bool active);

protected:
    void OnStart() override;

private:
    Engine::Handle<Engine::ParticleSystem> m_SmallSnowParticles;
    Engine::Handle<Engine::ParticleSystem> m_BigSnowParticles;
};

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::EMenuSnowParticle> {
    static constexpr std::array<std::pair<std::string_view, Orvel::EMenuSnowParticle>, 2> Names{{
        {"SmallParticles", Orvel::EMenuSnowParticle::SmallParticles},
        {"BigParticles", Orvel::EMenuSnowParticle::BigParticles},
    }};
};
