/*
 * Carries callbacks from any thread to the main thread through one locked list, emptied on each
 * update before OnFrame is raised.
 */
#include "services/network/NetworkThreadSyncer.h"

namespace Orvel {

void SyncQueue::Push(std::function<void()> callback) {
    std::lock_guard lock(_lock);
    _callbacks.push_back(std::move(callback));
    m_HasAnyCallbacks.store(true);
}

std::vector<std::function<void()>> SyncQueue::Take() {
    std::lock_guard lock(_lock);
    std::vector<std::function<void()>> taken = std::move(_callbacks);
    _callbacks.clear();
    m_HasAnyCallbacks.store(false);
    return taken;
}

void NetworkThreadSyncer::Drain() {
    if (!m_Queue->HasAnyCallbacks()) {
        return;
    }
    // Take releases the lock before the callbacks run, so they may push more, which waits for the
    // next drain.
    for (const auto& callback : m_Queue->Take()) {
        callback();
    }
}

void NetworkThreadSyncer::OnUpdate() {
    Drain();
    OnFrame.Invoke();
}

} // namespace Orvel
