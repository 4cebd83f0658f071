#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "puzzle/effects/EVFXType.h"
#include "puzzle/effects/VFXItem.h"
#include "toolkit/pool/GenericPool.h"

namespace Orvel {

/// Shows the board's short effects: one fixed pool per effect template, made when the level controller starts,
/// never grown; an effect that finds its pool empty is dropped. Nothing shows while visual effects are off.
class VFXController : public ZarnTools::GenericInstanceSpawner {
public:
    /// Every effect sits this far in front of the board.
    static constexpr float m_ZOffset = -20;

    void DescribeFields(Engine::Fields& fields) override;

    /// Builds the pools; the controller argument is not needed.
    void Initialize(const void* gameController = nullptr);
    /// Shows one effect of `type` at `worldPos`, turned by the three angles in degrees.
    void SpawnVFX(Engine::Vec3 worldPos, EVFXType type, float xRot = 0, float yRot = 0, float zRot = 0);
    void Release(VFXItem& item);
    ZarnTools::GenericPool<VFXItem>* GetPoolForVFXType(EVFXType type);
    /// Takes back every effect that is out, at once.
    void DisableAllUsedParticles();

private:
    struct Pool {
        EVFXType type = EVFXType::LevelFailed;
        ZarnTools::GenericPool<VFXItem> pool;
    };

    VFXItem* TakeFromPool(EVFXType type);
    static bool IsVFXEnabled();

    std::vector<Engine::TemplateName> m_VFXItemPrefabs;
    Engine::Handle<Engine::Object> m_PoolRoot;
    Engine::Handle<Engine::Object> m_UsedRoot;
    // Pools keep handles into their instances, so they must not move once built.
    std::vector<std::unique_ptr<Pool>> m_VFXPools;
};

} // namespace Orvel
