/*
 * Builds one pool per piece template and serves pieces from the pool of the wanted kind.
 * Initialize must come first, because without pools SpawnPipe returns null and Release does
 * nothing. OnUpdate then refills the pools a few pieces a frame.
 */
#include "puzzle/assembly/PipePooler.h"

#include "engine/core/Object.h"
#include "platform/log/Log.h"
#include "puzzle/pieces/PipePoolHolder.h"

namespace Orvel {

void PipePooler::DescribeFields(Engine::Fields& fields) {
    fields.Required("PipePrefabs", m_PipePrefabs);
    fields.Required("PoolRoot", m_PoolRoot);
}

void PipePooler::Initialize() {
    // Pools that already exist are kept, so a second call changes nothing.
    if (m_PipePrefabs.empty() || !m_PipePools.empty()) {
        return;
    }
    Engine::Object* root = m_PoolRoot.Get() != nullptr ? m_PoolRoot.Get() : &GetObject();
    for (const Engine::TemplateName& prefab : m_PipePrefabs) {
        KindPool entry;
        entry.pool = std::make_unique<ZarnTools::GenericPool<PipePoolHolder>>();
        // The count before stocking is the index of the first new child: with 4 children under the
        // root, the new piece is child 4.
        const std::size_t before = root->ChildCount();
        entry.pool->Initialize(prefab, root, this, false, FIRST_STOCK, true);
        // The pool's kind is its template's; a template that builds no piece leaves its pool without one.
        if (root->ChildCount() > before) {
            if (const PipePoolHolder* first = root->Child(before).GetComponent<PipePoolHolder>()) {
                entry.type = first->PipeTypeHolder();
            }
        }
        m_PipePools.push_back(std::move(entry));
    }
}

ZarnTools::GenericPool<PipePoolHolder>* PipePooler::GetPoolForPipeType(EPipeType type) {
    for (KindPool& entry : m_PipePools) {
        // A pool without a kind never matches, so a record of kind None gets no piece; of two
        // pools with the same kind the first serves.
        if (entry.type != EPipeType::None && entry.type == type) {
            return entry.pool.get();
        }
    }
    return nullptr;
}

PipePoolHolder* PipePooler::SpawnPipe(const PipeInfo& pipeInfo, Engine::Object& levelParent) {
    ZarnTools::GenericPool<PipePoolHolder>* pool = GetPoolForPipeType(pipeInfo.PipeType);
    if (pool == nullptr) {
        return nullptr;
    }
    PipePoolHolder* instance = pool->GetPrefabInstance(&GetObject());
    if (instance == nullptr) {
        return nullptr;
    }
    instance->GetObject().SetActive(true);
    instance->Initialize(pipeInfo, levelParent);
    return instance;
}

void PipePooler::OnUpdate() {
    Restock(RESTOCK_PER_FRAME);
}

int PipePooler::Restock(int budget) {
    int made = 0;
    for (KindPool& entry : m_PipePools) {
        // The budget is shared in pool order: with 3 to make, a first pool short of 2 leaves 1 for
        // the next.
        while (made < budget && entry.type != EPipeType::None &&
               static_cast<int>(entry.pool->FreeCount()) < MAX_PIPE_COUNT && entry.pool->Restock()) {
            ++made;
        }
    }
    return made;
}

void PipePooler::Release(PipePoolHolder& pipe) {
    if (ZarnTools::GenericPool<PipePoolHolder>* pool = GetPoolForPipeType(pipe.PipeTypeHolder())) {
        pipe.GetObject().SetActive(false);
        pool->ReleaseToPool(pipe);
    }
}

} // namespace Orvel
