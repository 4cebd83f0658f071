/*
 * Stocks pools of coin items from templates and lends the items out to fly along paths. Initialize
 * must run first, since it fills the pool list that spawning and release both search by kind. A
 * spawn moves an item under the used root, gives it its path and this controller as owner, and
 * starts it; Release hides the item and returns it to the pool of its kind.
 */
#include "puzzle/effects/UIVFXController.h"

#include "engine/core/Object.h"
#include "shell/app/OrvelApp.h"

namespace Orvel {

void UIVFXController::DescribeFields(Engine::Fields& fields) {
    fields.Optional("SplineVFXPrefabs", m_SplineVFXPrefabs);
    fields.Required("PoolRoot", m_PoolRoot);
    fields.Required("UsedRoot", m_UsedRoot);
}

void UIVFXController::Initialize() {
    if (m_Initialized) {
        return;
    }
    // Set before the loop, so a second call adds no further pools, even if a template failed to
    // spawn the first time.
    m_Initialized = true;
    for (const Engine::TemplateName& prefab : m_SplineVFXPrefabs) {
        // The template's own settings give the pool its kind and size, so one instance is read first.
        SplineVFXItem* probe = Spawn<SplineVFXItem>(prefab, m_PoolRoot.Get());
        if (probe == nullptr) {
            continue;
        }
        auto entry = std::make_unique<Pool>();
        entry->type = probe->m_SplineVFXType;
        const int size = probe->MaxItemsInPool;
        probe->GetObject().Destroy();
        entry->pool.Initialize(prefab, m_PoolRoot.Get(), this, false, size, false);
        m_SplineVFXPools.push_back(std::move(entry));
    }
}

// The first pool of a kind wins, so a second template of the same kind is not drawn from.
ZarnTools::GenericPool<SplineVFXItem>* UIVFXController::GetPoolForVFXType(SplineVFXType type) {
    for (const auto& entry : m_SplineVFXPools) {
        if (entry->type == type) {
            return &entry->pool;
        }
    }
    return nullptr;
}

bool UIVFXController::IsVFXEnabled() {
    return OrvelApp::Instance().GetSettings().IsVFXEnabled();
}

void UIVFXController::SpawnVXFSpline(SplinePath* splineComputer, SplineVFXType type) {
    if (!IsVFXEnabled() || splineComputer == nullptr) {
        return;
    }
    ZarnTools::GenericPool<SplineVFXItem>* pool = GetPoolForVFXType(type);
    SplineVFXItem* item = pool != nullptr ? pool->GetPrefabInstance(m_UsedRoot.Get()) : nullptr;
    if (item == nullptr) {
        return;
    }
    Engine::Object& object = item->GetObject();
    object.SetParent(m_UsedRoot.Get(), false);
    object.SetLocalPosition({0, 0, 0});
    item->SetSpline(splineComputer);
    item->Setup(this);
    item->Play();
}

// The pool is found by the item's own kind, so that field must not change while the item is out.
void UIVFXController::Release(SplineVFXItem& item) {
    item.GetObject().SetActive(false);
    if (ZarnTools::GenericPool<SplineVFXItem>* pool = GetPoolForVFXType(item.m_SplineVFXType)) {
        pool->ReleaseToPool(item);
    }
}

void UIVFXController::DisableAllUsedParticles() {
    if (Engine::Object* used = m_UsedRoot.Get()) {
        for (std::size_t i = 0; i < used->ChildCount(); ++i) {
            used->Child(i).SetActive(false);
        }
    }
}

} // namespace Orvel
