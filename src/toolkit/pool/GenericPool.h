#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "platform/log/Log.h"
#include "toolkit/pool/GenericInstanceSpawner.h"

namespace ZarnTools {

/// A pool of instances of one object template, made in advance and reused: handing out and taking back only
/// reparent and move list entries. T is the component on the template's root object. The pool never changes an
/// instance's active state after `Initialize` and never destroys one; showing and hiding are the owner's business.
template <class T> class GenericPool {
public:
    /// Instances handed out and not yet returned.
    int UsedInstances = 0;

    void Initialize(Engine::TemplateName prefab, Engine::Object* poolRoot, GenericInstanceSpawner* spawner,
                    bool activeInstances, int maxPoolSize, bool expandable) {
        m_Prefab = std::move(prefab);
        m_Root = poolRoot;
        m_InstanceSpawner = spawner;
        m_MaxPoolSize = maxPoolSize;
        m_IsExpandable = expandable;
        m_ActiveInstances = activeInstances;
        // Room for every instance at once, so that taking and giving back never asks for memory.
        m_Instances.reserve(static_cast<std::size_t>(std::max(0, m_MaxPoolSize)));
        for (int i = 0; i < m_MaxPoolSize; ++i) {
            Restock();
        }
    }

    /// Makes one more free instance under the pool root, as `Initialize` made them; false when none could be made.
    bool Restock() {
        T* instance = SpawnInstance(m_Root.Get());
        if (instance == nullptr) {
            return false;
        }
        instance->GetObject().SetActive(m_ActiveInstances);
        m_Instances.emplace_back(instance);
        return true;
    }

    T* SpawnInstance(Engine::Object* root) {
        GenericInstanceSpawner* spawner = m_InstanceSpawner.Get();
        return spawner != nullptr ? spawner->template Spawn<T>(m_Prefab, root) : nullptr;
    }

    /// The instance that has waited longest, moved under `root` keeping its world position; a new one when the
    /// pool is empty and expandable; null when it is empty and not.
    T* GetPrefabInstance(Engine::Object* root) {
        if (m_Instances.empty()) {
            if (!m_IsExpandable) {
                return nullptr;
            }
            T* created = SpawnInstance(root);
            if (created != nullptr) {
                ++UsedInstances;
            }
            return created;
        }
        T* instance = m_Instances.front().Get();
        if (instance == nullptr) {
            // Destroyed by someone else: report it, and drop the entry so that the pool goes on working.
            Log::Error("Trying to use null instance ! This should never happen");
            m_Instances.erase(m_Instances.begin());
            return nullptr;
        }
        instance->GetObject().SetParent(root, true);
        m_Instances.erase(m_Instances.begin());
        ++UsedInstances;
        return instance;
    }

    /// Takes an instance back under the pool root, at its origin, at the back of the free list.
    void ReleaseToPool(T& instance) {
        const Engine::Handle<T> handle(instance);
        for (const auto& free : m_Instances) {
            if (free == handle) {
                Log::Warning("Trying to release instance that is already in pool : {}", instance.GetObject().Name());
                return;
            }
        }
        --UsedInstances;
        Engine::Object& object = instance.GetObject();
        object.SetParent(m_Root.Get(), false);
        object.SetLocalPosition({0, 0, 0});
        m_Instances.push_back(handle);
    }

    const Engine::TemplateName& Prefab() const { return m_Prefab; }
    std::size_t FreeCount() const { return m_Instances.size(); }
    /// Calls `visit` with each free instance, oldest first.
    template <class F> void ForEachFree(F&& visit) const {
        for (const auto& free : m_Instances) {
            if (T* instance = free.Get()) {
                visit(*instance);
            }
        }
    }
    int MaxPoolSize() const { return m_MaxPoolSize; }

private:
    int m_MaxPoolSize = 0;
    bool m_ActiveInstances = false;
    Engine::Handle<Engine::Object> m_Root;
    Engine::TemplateName m_Prefab;
    std::vector<Engine::Handle<T>> m_Instances;
    bool m_IsExpandable = false;
    Engine::Handle<GenericInstanceSpawner> m_InstanceSpawner;
};

} // namespace ZarnTools
