#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "puzzle/levels/LevelDefiniton.h"
#include "toolkit/pool/GenericInstanceSpawner.h"
#include "toolkit/pool/GenericPool.h"

namespace Orvel {

class PipePoolHolder;

/// Keeps a stock of ready-made piece objects, one pool per kind of piece, and hands out placed pieces for the
/// records of a level stage.
class PipePooler final : public ZarnTools::GenericInstanceSpawner {
public:
    static constexpr int MAX_PIPE_COUNT = 25;
    /// Pieces each pool starts with: one tells the pool's kind. The rest follow a few a frame, so that the frame in
    /// which a game scene starts does not make hundreds of pieces; its first level makes what its pools lack.
    static constexpr int FIRST_STOCK = 1;
    /// Pieces made per frame to bring the pools up to MAX_PIPE_COUNT, at first and once a level has taken from them
    /// (each piece is used for one level only), so that the next level is built from stock rather than from
    /// templates.
    static constexpr int RESTOCK_PER_FRAME = 3;

    void DescribeFields(Engine::Fields& fields) override;

    /// Makes the pools, FIRST_STOCK inactive pieces each, under the pool root. Called once per game scene.
    void Initialize();
    /// The pool of a kind, or none.
    ZarnTools::GenericPool<PipePoolHolder>* GetPoolForPipeType(EPipeType type);
    /// A piece of the record's kind placed from the record under `levelParent`; none when no template has the
    /// record's kind.
    PipePoolHolder* SpawnPipe(const PipeInfo& pipeInfo, Engine::Object& levelParent);
    void Release(PipePoolHolder& pipe);

    void SetPipePrefabs(std::vector<Engine::TemplateName> prefabs) { m_PipePrefabs = std::move(prefabs); }
    /// Makes up to `budget` pieces for the pools that are short of MAX_PIPE_COUNT; the count made.
    int Restock(int budget);

protected:
    void OnUpdate() override;

private:
    struct KindPool {
        EPipeType type = EPipeType::None;
        std::unique_ptr<ZarnTools::GenericPool<PipePoolHolder>> pool;
    };

    std::vector<Engine::TemplateName> m_PipePrefabs;
    Engine::Handle<Engine::Object> m_PoolRoot;
    std::vector<KindPool> m_PipePools;
};

} // namespace Orvel
