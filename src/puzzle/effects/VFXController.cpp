/*
 * Lends pooled effects to the board and takes them back. Initialize fills the pool list that
 * TakeFromPool and Release search by kind, so it comes before any spawn. SpawnVFX places an item,
 * makes this controller its owner and plays it; the item then times itself and calls back into
 * Release, while DisableAllUsedParticles ends those waits early.
 */
#include "puzzle/effects/VFXController.h"

#include <cmath>

#include "engine/core/Object.h"
#include "shell/app/OrvelApp.h"

namespace Orvel {

void VFXController::DescribeFields(Engine::Fields& fields) {
    fields.Optional("VFXItemPrefabs", m_VFXItemPrefabs);
    fields.Required("PoolRoot", m_PoolRoot);
    fields.Required("UsedRoot", m_UsedRoot);
}

// Call it once: a further call would append new pools behind the old ones, and lookups stop at the
// first match.
void VFXController::Initialize(const void* /*gameController*/) {
    for (const Engine::TemplateName& prefab : m_VFXItemPrefabs) {
        // The template's own settings give the pool its kind and size, so one instance is read first.
        VFXItem* probe = Spawn<VFXItem>(prefab, m_PoolRoot.Get());
        if (probe == nullptr) {
            continue;
        }
        auto entry = std::make_unique<Pool>();
        entry->type = probe->VFXType;
        const int size = probe->MaxItemsInPool;
        probe->GetObject().Destroy();
        entry->pool.Initialize(prefab, m_PoolRoot.Get(), this, false, size, false);
        entry->pool.ForEachFree([](VFXItem& item) { item.CollectSystems(); });
        m_VFXPools.push_back(std::move(entry));
    }
}

ZarnTools::GenericPool<VFXItem>* VFXController::GetPoolForVFXType(EVFXType type) {
    for (const auto& entry : m_VFXPools) {
        if (entry->type == type) {
            return &entry->pool;
        }
    }
    return nullptr;
}

bool VFXController::IsVFXEnabled() {
    return OrvelApp::Instance().GetSettings().IsVFXEnabled();
}

VFXItem* VFXController::TakeFromPool(EVFXType type) {
    if (!IsVFXEnabled()) {
        return nullptr;
    }
    ZarnTools::GenericPool<VFXItem>* pool = GetPoolForVFXType(type);
    return pool != nullptr ? pool->GetPrefabInstance(m_UsedRoot.Get()) : nullptr;
}

void VFXController::SpawnVFX(Engine::Vec3 worldPos, EVFXType type, float xRot, float yRot, float zRot) {
    VFXItem* item = TakeFromPool(type);
    if (item == nullptr) {
        return;
    }
    Engine::Object& object = item->GetObject();
    // The board is flat: a turn about x or y shows as the effect foreshortened along the other axis.
    object.SetLocalRotation(zRot);
    // The sign is dropped so that turns past 90 degrees do not mirror the effect: yRot 60 gives an
    // x scale of 0.5, xRot 180 gives a y scale of 1, and the default angles leave both at 1.
    object.SetLocalScale(
        {std::abs(std::cos(yRot * Engine::DEG_TO_RAD)), std::abs(std::cos(xRot * Engine::DEG_TO_RAD)), 1});
    object.SetWorldPosition({worldPos.x, worldPos.y, worldPos.z + m_ZOffset});
    item->Setup(this);
    item->Play();
}

void VFXController::Release(VFXItem& item) {
    item.GetObject().SetActive(false);
    if (ZarnTools::GenericPool<VFXItem>* pool = GetPoolForVFXType(item.VFXType)) {
        pool->ReleaseToPool(item);
    }
}

void VFXController::DisableAllUsedParticles() {
    Engine::Object* used = m_UsedRoot.Get();
    if (used == nullptr) {
        return;
    }
    // Hidden effects go back to their pools, so that a cleared level leaves every pool whole.
    std::vector<VFXItem*> out;
    // Items are gathered before the first release, since a release may move children out from
    // under the index.
    for (std::size_t i = 0; i < used->ChildCount(); ++i) {
        if (VFXItem* item = used->Child(i).GetComponent<VFXItem>()) {
            out.push_back(item);
        } else {
            used->Child(i).SetActive(false);
        }
    }
    for (VFXItem* item : out) {
        // Goes through the item, not straight to the pool, so that its pending wait is stopped and
        // cannot release it a second time.
        item->Release();
    }
}

} // namespace Orvel
