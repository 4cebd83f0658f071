#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "puzzle/effects/EVFXType.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class SplinePath;
class UIVFXController;

/// The shared coin flight: coins leave a reward along curved paths and land on the gold display. A user sets the
/// paths' ends and raises `OnCurrencyGained`; one, two or three coins follow, a little apart.
class UISplinePanel : public UIPanel {
public:
    static constexpr float PARTICLE_SPAWN_DELAY = 0.3f;
    static constexpr float SPLINE_SPACE = 60;
    static constexpr Engine::Vec2 XPositionVariation{-360, 400};
    static constexpr Engine::Vec2 YPositionVariation{50, 300};

    ZarnTools::Event<SplineVFXType, Engine::Vec3> OnCurrencyGained;
    ZarnTools::Event<> OnParticleMovementEnded;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    void UnInitialize();
    void SetSplineStartingPoint(Engine::Vec3 position);
    void SetSplineMidPoint(Engine::Vec3 position, std::size_t splineIndex);
    void SetSplineEndingPoint(Engine::Vec3 position);
    void SpawnSplineParticle(SplineVFXType type, Engine::Vec3 position);

    std::size_t SplineCount() const { return splineComputers.size(); }
    SplinePath* Spline(std::size_t index) const;

protected:
    void OnDestroy() override;

private:
    Engine::Routine SpawnRoutine(int lastIndex);

    std::vector<Engine::Handle<SplinePath>> splineComputers;
    Engine::Handle<UIVFXController> uiVFXController;
    bool m_Bound = false;
};

} // namespace Orvel
