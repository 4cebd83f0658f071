#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "puzzle/effects/EVFXType.h"

namespace Engine {
class ParticleSystem;
}

namespace Orvel {

class VFXController;

/// One pooled board effect: shown by its controller, it goes back to the pool after its wait time.
class VFXItem : public Engine::Component {
public:
    float m_WaitTime = 1;
    EVFXType VFXType = EVFXType::LevelFailed;
    int MaxItemsInPool = 3;

    void DescribeFields(Engine::Fields& fields) override;

    void Setup(VFXController* owner) { m_Owner = owner; }
    void SetWaitTime(float waitTime) { m_WaitTime = waitTime; }
    void ClearCoroutines() { StopAllRoutines(); }
    /// Finds the effect's particle systems, hidden ones too, so that showing it later takes no memory.
    void CollectSystems();
    /// Shows the effect, restarting its wait when it is already out.
    void Play();
    /// Ends the wait and hands the effect back to its owner.
    void Release();

private:
    Engine::Routine ReleaseAfterWait();

    VFXController* m_Owner = nullptr;
    Engine::RoutineHandle m_DelayedReleaseRoutine;
    std::vector<Engine::ParticleSystem*> m_Systems;
};

} // namespace Orvel
