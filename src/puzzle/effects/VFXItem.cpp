#include "puzzle/effects/VFXItem.h"

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "puzzle/effects/VFXController.h"

namespace Orvel {

void VFXItem::DescribeFields(Engine::Fields& fields) {
    fields.Optional("WaitTime", m_WaitTime);
    fields.Optional("VFXType", VFXType);
    fields.Optional("MaxItemsInPool", MaxItemsInPool);
}

void VFXItem::CollectSystems() {
    m_Systems.clear();
    GetObject().GetComponentsInChildren(m_Systems, true);
}

void VFXItem::Play() {
    GetObject().SetActive(true);
    // A pooled effect shows from its start each time: its particles begin anew. The pool has the list made when
    // it is stocked; an effect made otherwise finds its systems the first time it shows.
    if (m_Systems.empty()) {
        CollectSystems();
    }
    for (Engine::ParticleSystem* system : m_Systems) {
        system->Clear();
        system->Play();
    }
    StopRoutine(m_DelayedReleaseRoutine);
    m_DelayedReleaseRoutine = StartRoutine(ReleaseAfterWait());
}

void VFXItem::Release() {
    StopRoutine(m_DelayedReleaseRoutine);
    if (m_Owner != nullptr) {
        m_Owner->Release(*this);
    }
}

Engine::Routine VFXItem::ReleaseAfterWait() {
    co_await Engine::Wait::Seconds(m_WaitTime);
    Release();
}

} // namespace Orvel
