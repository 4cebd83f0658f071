#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "puzzle/effects/EVFXType.h"
#include "puzzle/effects/SplineVFXItem.h"
#include "toolkit/pool/GenericPool.h"

namespace Orvel {

class SplinePath;

/// Sends coins along paths in the interface: one fixed pool per coin template, made when the coin-flight panel
/// starts, never grown; a coin that finds its pool empty is dropped. Nothing flies while visual effects are off.
class UIVFXController : public ZarnTools::GenericInstanceSpawner {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    bool IsInitialized() const { return m_Initialized; }
    /// Starts one coin of `type` along the path.
    void SpawnVXFSpline(SplinePath* splineComputer, SplineVFXType type);
    void Release(SplineVFXItem& item);
    ZarnTools::GenericPool<SplineVFXItem>* GetPoolForVFXType(SplineVFXType type);
    void DisableAllUsedParticles();

private:
    struct Pool {
        SplineVFXType type = SplineVFXType::OneStarCoin;
        ZarnTools::GenericPool<SplineVFXItem> pool;
    };

    static bool IsVFXEnabled();

    std::vector<Engine::TemplateName> m_SplineVFXPrefabs;
    Engine::Handle<Engine::Object> m_PoolRoot;
    Engine::Handle<Engine::Object> m_UsedRoot;
    // Pools keep handles into their instances, so they must not move once built.
    std::vector<std::unique_ptr<Pool>> m_SplineVFXPools;
    bool m_Initialized = false;
};

} // namespace Orvel
