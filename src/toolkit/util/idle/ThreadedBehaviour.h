#pragma once

#include <atomic>
#include <thread>

namespace Orvel {

/// Work on a thread of its own, stopped when disabled. Nothing in the game uses it.
class ThreadedBehaviour {
public:
    ThreadedBehaviour() = default;
    ThreadedBehaviour(const ThreadedBehaviour&) = delete;
    ThreadedBehaviour& operator=(const ThreadedBehaviour&) = delete;
    virtual ~ThreadedBehaviour() { OnDisable(); }

    /// Starts the thread on `ThreadedWork`.
    void Start();
    /// Asks the work to stop and waits for the thread to end.
    void OnDisable();
    bool IsThreadRunning() const { return m_ThreadRunning.load(); }
    void SetThreadRunning(bool running) { m_ThreadRunning.store(running); }

protected:
    /// The thread's work; it ends the run flag, since the thread cannot wait for itself.
    virtual void ThreadedWork();

private:
    std::atomic<bool> m_ThreadRunning{false};
    std::thread m_Thread;
};

} // namespace Orvel
