/*
 * Sends particles along a set of splines each time OnCurrencyGained is raised. Callers place the
 * splines' first and last points beforehand; the event then starts a routine that bends one spline
 * after another at a random middle point and hands it to the effects controller. Initialize
 * connects the event, and UnInitialize, which also runs on destruction, disconnects it.
 */
#include "screens/rewards/UISplinePanel.h"

#include "engine/core/Runtime.h"
#include "puzzle/effects/UIVFXController.h"
#include "ui/widgets/SplinePath.h"

namespace Orvel {

void UISplinePanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("splineComputers", splineComputers);
    fields.Required("uiVFXController", uiVFXController);
}

SplinePath* UISplinePanel::Spline(std::size_t index) const {
    return index < splineComputers.size() ? splineComputers[index].Get() : nullptr;
}

void UISplinePanel::Initialize() {
    if (UIVFXController* controller = uiVFXController.Get()) {
        controller->Initialize();
    }
    // A second call must not add the listener again, or one gain would spawn its particles twice.
    if (!m_Bound) {
        OnCurrencyGained.AddListener(
            ZarnTools::Callback<SplineVFXType, Engine::Vec3>(this, &UISplinePanel::SpawnSplineParticle));
        m_Bound = true;
    }
}

void UISplinePanel::UnInitialize() {
    if (m_Bound) {
        OnCurrencyGained.RemoveListener(
            ZarnTools::Callback<SplineVFXType, Engine::Vec3>(this, &UISplinePanel::SpawnSplineParticle));
        m_Bound = false;
    }
    // Outside the m_Bound test, so this also drops listeners added by other objects, which must
    // subscribe again.
    OnParticleMovementEnded.RemoveAllListeners();
}

void UISplinePanel::OnDestroy() {
    UnInitialize();
    UIPanel::OnDestroy();
}

void UISplinePanel::SetSplineStartingPoint(Engine::Vec3 position) {
    for (const auto& handle : splineComputers) {
        if (SplinePath* spline = handle.Get()) {
            spline->SetWorldPoint(0, position);
        }
    }
}

void UISplinePanel::SetSplineMidPoint(Engine::Vec3 position, std::size_t splineIndex) {
    if (SplinePath* spline = Spline(splineIndex)) {
        spline->SetWorldPoint(1, position);
    }
}

void UISplinePanel::SetSplineEndingPoint(Engine::Vec3 position) {
    for (const auto& handle : splineComputers) {
        if (SplinePath* spline = handle.Get(); spline != nullptr && spline->PointCount() > 0) {
            spline->SetWorldPoint(spline->PointCount() - 1, position);
        }
    }
}

// The enum's number serves as the last spline index: value 2 uses splines 0, 1 and 2. The position
// is ignored, since each path starts at its own point 0.
void UISplinePanel::SpawnSplineParticle(SplineVFXType type, Engine::Vec3 /*position*/) {
    StartRoutine(SpawnRoutine(static_cast<int>(type)));
}

Engine::Routine UISplinePanel::SpawnRoutine(int lastIndex) {
    Engine::Random& random = GetRuntime().GetRandom();
    for (int i = 0; i <= lastIndex; ++i) {
        SplinePath* spline = Spline(static_cast<std::size_t>(i));
        if (spline != nullptr) {
            const Engine::Vec3 start = spline->WorldPoint(0);
            // Moves the x range 60 further left per spline: -360 to 400 for spline 0, -480 to 280
            // for spline 2.
            const float space = SPLINE_SPACE * static_cast<float>(i);
            const float dx = random.Range(XPositionVariation.x - space, XPositionVariation.y - space);
            const float dy = random.Range(YPositionVariation.x, YPositionVariation.y);
            SetSplineMidPoint({start.x + dx, start.y + dy, start.z}, static_cast<std::size_t>(i));
            if (UIVFXController* controller = uiVFXController.Get()) {
                controller->SpawnVXFSpline(spline, static_cast<SplineVFXType>(lastIndex));
            }
        }
        // Also waits after a missing spline, so the later ones keep their time slots.
        co_await Engine::Wait::Seconds(PARTICLE_SPAWN_DELAY);
    }
}

} // namespace Orvel
