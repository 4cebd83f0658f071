/*
 * Runs a virtual work method on one owned thread; Start joins an earlier thread first, because
 * assigning over a joinable std::thread terminates the program.
 */
#include "toolkit/util/idle/ThreadedBehaviour.h"

namespace Orvel {

void ThreadedBehaviour::Start() {
    OnDisable();
    m_Thread = std::thread([this] { ThreadedWork(); });
}

void ThreadedBehaviour::ThreadedWork() {
    m_ThreadRunning.store(false);
}

void ThreadedBehaviour::OnDisable() {
    m_ThreadRunning.store(false);
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
}

} // namespace Orvel
