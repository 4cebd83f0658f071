/*
 * Plays a pooled effect along a spline and hands it back to its owner after a wait, or sooner when
 * Release is called directly.
 */
#include "puzzle/effects/SplineVFXItem.h"

#include "engine/core/Object.h"
#include "puzzle/effects/UIVFXController.h"
#include "toolkit/core/CoroutineExtensions.h"
#include "ui/widgets/SplinePath.h"

namespace Orvel {

void SplineVFXItem::DescribeFields(Engine::Fields& fields) {
    fields.Optional("WaitTime", m_WaitTime);
    fields.Required("SplineVFXType", m_SplineVFXType);
    fields.Optional("MaxItemsInPool", MaxItemsInPool);
}

void SplineVFXItem::SetSpline(SplinePath* spline) {
    m_Spline = Engine::Handle<SplinePath>(spline);
}

void SplineVFXItem::Play() {
    GetObject().SetActive(true);
    // An earlier wait would otherwise release the coin in mid-flight: replayed 0.6 seconds into a
    // 1 second wait, it stays out until 1.6.
    CoroutineExtensions::KillCoroutine(*this, m_DelayedReleaseRoutine);
    if (const SplinePath* spline = m_Spline.Get()) {
        if (auto* follower = GetObject().GetComponent<SplineFollower>()) {
            follower->Follow(*spline);
        }
    }
    m_DelayedReleaseRoutine = StartRoutine(ReleaseAfterWait());
}

Engine::Routine SplineVFXItem::ReleaseAfterWait() {
    co_await Engine::Wait::Seconds(m_WaitTime);
    // Cleared first, because Release kills whatever routine this handle names, and that is the one
    // running here.
    m_DelayedReleaseRoutine = {};
    Release();
}

void SplineVFXItem::Release() {
    CoroutineExtensions::KillCoroutine(*this, m_DelayedReleaseRoutine);
    if (UIVFXController* owner = m_Owner) {
        owner->Release(*this);
    }
}

} // namespace Orvel
