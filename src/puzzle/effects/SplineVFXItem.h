#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "puzzle/effects/EVFXType.h"

namespace Orvel {

class UIVFXController;
class SplinePath;

/// One pooled coin of the interface: it flies along the path it is given and goes back to its pool after its wait.
class SplineVFXItem : public Engine::Component {
public:
    float m_WaitTime = 1;
    SplineVFXType m_SplineVFXType = SplineVFXType::OneStarCoin;
    int MaxItemsInPool = 3;

    void DescribeFields(Engine::Fields& fields) override;

    void Setup(UIVFXController* owner) { m_Owner = owner; }
    void SetWaitTime(float waitTime) { m_WaitTime = waitTime; }
    void ClearCoroutines() { StopAllRoutines(); }
    /// The path its follower takes on the next `Play`.
    void SetSpline(SplinePath* spline);
    /// Shows the coin and starts its flight, restarting its wait when it is already out.
    void Play();
    void Release();

private:
    Engine::Routine ReleaseAfterWait();

    UIVFXController* m_Owner = nullptr;
    Engine::Handle<SplinePath> m_Spline;
    Engine::RoutineHandle m_DelayedReleaseRoutine;
};

} // namespace Orvel
