#include "toolkit/timer/Timer.h"

namespace ZarnTools {

void Timer::Reset() {
    m_Completed = false;
    m_IsStarted = false;
    m_CurrentTime = 0;
}

void Timer::Tick(float deltTime) {
    if (!m_IsStarted) {
        return;
    }
    m_CurrentTime += deltTime;
    if (m_CurrentTime > m_TotalTime) {
        if (!m_Completed) {
            OnComplete.Invoke();
        }
        // Written after the listeners: owners restart a timer after `Tick` returns.
        m_Completed = true;
        m_IsStarted = false;
    }
}

} // namespace ZarnTools
