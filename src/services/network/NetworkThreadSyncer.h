#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "toolkit/core/Singleton.h"
#include "toolkit/events/Event.h"

namespace Orvel {

/// Callbacks queued from any thread, run in order on the main thread. Workers hold the queue itself, so one that
/// finishes after the game has gone queues into nothing that matters.
class SyncQueue {
public:
    void Push(std::function<void()> callback);
    /// Takes every queued callback, clearing the queue, under the lock.
    std::vector<std::function<void()>> Take();
    bool HasAnyCallbacks() const { return m_HasAnyCallbacks.load(); }

private:
    std::mutex _lock;
    std::vector<std::function<void()>> _callbacks;
    std::atomic<bool> m_HasAnyCallbacks{false};
};

/// Hands the backend's results to the main thread: each frame it runs what workers queued, then raises `OnFrame`,
/// where the backend client watches its requests' time-outs. Created on the main thread before the first request.
class NetworkThreadSyncer final : public ZarnTools::Singleton<NetworkThreadSyncer> {
public:
    static constexpr std::string_view FULL_TYPE_NAME = "Orvel.NetworkThreadSyncer";

    ZarnTools::Event<> OnFrame;

    /// Queues a callback from any thread.
    void Invoke(std::function<void()> callback) { m_Queue->Push(std::move(callback)); }
    void Setup() {}
    const std::shared_ptr<SyncQueue>& Queue() const { return m_Queue; }
    /// Runs the queued callbacks now (what every frame does).
    void Drain();

protected:
    void OnUpdate() override;

private:
    std::shared_ptr<SyncQueue> m_Queue = std::make_shared<SyncQueue>();
};

} // namespace Orvel
