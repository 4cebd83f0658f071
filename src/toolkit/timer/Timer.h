#pragma once

#include "toolkit/events/Event.h"

namespace ZarnTools {

/// A countdown that its owner advances with the frame's time; raises `OnComplete` once when the time is over.
class Timer {
public:
    Event<> OnComplete;

    explicit Timer(float time) : m_TotalTime(time) {}

    float TotalTime() const { return m_TotalTime; }
    void SetTotalTime(float time) { m_TotalTime = time; }
    /// Seconds counted so far.
    float CurrentTime() const { return m_CurrentTime; }
    void SetCurrentTime(float time) { m_CurrentTime = time; }
    bool IsStarted() const { return m_IsStarted; }
    void SetIsStarted(bool started) { m_IsStarted = started; }
    bool IsCompleted() const { return m_Completed; }

    /// Counts on from where it stands; a completed timer stays silent until `Reset`.
    void Start() { m_IsStarted = true; }
    void Stop() { m_IsStarted = false; }
    void Reset();
    void Tick(float deltTime);
    void SetDuration(float time) { m_TotalTime = time; }
    /// Removes the completion listeners only.
    void Clear() { OnComplete.RemoveAllListeners(); }

private:
    float m_TotalTime;
    float m_CurrentTime = 0;
    bool m_Completed = false;
    bool m_IsStarted = false;
};

} // namespace ZarnTools
