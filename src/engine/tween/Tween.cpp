/*
 * Runs the life of one tween: delay, start, loops, completion and death. Advance adds frame time
 * and hands it to ApplyAt, which turns the time into a loop index and an eased fraction for the
 * subclass's Apply. Complete jumps to the end, and both paths close through Finish. Callbacks can
 * kill the tween midway, so m_Dead is set before they run and tested again after several of them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Tween& Tween::SetEase(Ease ease) {
    m_Ease = ease;
    // A curve takes precedence in EasedAt, so it must be cleared for the ease to count.
    m_Curve = {};
    return *this;
}
Tween& Tween::SetCurve(Curve curve) {
    m_Curve = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    m_Delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    m_Loops = loops == 0 ? 1 : loops;
    m_LoopType = type;
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    m_Unscaled = unscaled;
    return *this;
}
Tween& Tween::SetTarget(const Handleable& target) {
    m_HasTarget = true;
    // Slot and generation are kept instead of a pointer, so TargetGone can still ask after the
    // target is destroyed.
    m_TargetSlot = target.HandleSlot();
    m_TargetGeneration = target.HandleGeneration();
    return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
    m_OnStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    m_OnUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    m_OnStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    m_OnComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    m_OnKill = std::move(callback);
    return *this;
}

float Tween::FullDuration() const {
    if (m_Loops < 0) {
        return -1;
    }
    // A delay of 1 and three loops of 2 give 7.
    return m_Delay + m_Duration * static_cast<float>(m_Loops);
}

float Tween::ElapsedPercentage() const {
    if (m_Duration <= 0) {
        return m_Completed ? 1.0f : 0.0f;
    }
    // Progress within the current loop, before easing or yoyo: with delay 1 and duration 2, time 4
    // gives fmod(3, 2) / 2 = 0.5.
    const float local = std::max(0.0f, m_Time - m_Delay);
    return std::clamp(std::fmod(local, m_Duration) / m_Duration, 0.0f, 1.0f);
}

float Tween::EasedAt(float linear) const {
    if (!m_Curve.IsEmpty()) {
        return m_Curve.Evaluate(linear);
    }
    return Evaluate(m_Ease, linear);
}

bool Tween::TargetGone() const {
    return m_HasTarget && !HandleTable::IsAlive(m_TargetSlot, m_TargetGeneration);
}

void Tween::Kill(bool complete) {
    if (m_Dead) {
        return;
    }
    if (complete) {
        Complete();
        return;
    }
    m_Dead = true;
    if (m_OnKill) {
        m_OnKill();
    }
}

void Tween::Complete() {
    if (m_Dead) {
        return;
    }
    // An endless tween has no final time, so it ends with its current loop: in loop 3 with
    // duration 2, that is the delay plus 8.
    const float end = m_Loops < 0 ? m_Delay + m_Duration * static_cast<float>(m_LastLoop + 1) : FullDuration();
    m_Time = end;
    // Completing during the delay must still run Begin, or Apply would work from uncaptured start
    // values.
    if (!m_Begun) {
        m_Begun = true;
        Begin();
        if (m_OnStart) {
            m_OnStart();
        }
    }
    const int lastLoop = m_Loops < 0 ? m_LastLoop : m_Loops - 1;
    // A yoyo with an even loop count finishes on a backward loop, back at its start.
    const bool reversed = m_LoopType == LoopType::Yoyo && (lastLoop % 2) == 1;
    Apply(EasedAt(reversed ? 0.0f : 1.0f), lastLoop);
    Finish();
}

void Tween::Goto(float time) {
    m_Time = std::max(0.0f, time);
    ApplyAt(m_Time);
}

bool Tween::Advance(float scaledDelta, float unscaledDelta) {
    if (m_Dead) {
        return false;
    }
    // Tested before the pause, so a paused tween also dies with its target. OnKill does not run
    // here.
    if (TargetGone()) {
        m_Dead = true;
        return false;
    }
    if (m_Paused) {
        return true;
    }
    m_Time += m_Unscaled ? unscaledDelta : scaledDelta;
    ApplyAt(m_Time);
    return !m_Dead;
}

void Tween::ApplyAt(float time) {
    // A child of a sequence may be applied even when dead, since its sequence decides when it
    // plays.
    if (time < m_Delay || (m_Dead && !m_InSequence)) {
        return;
    }
    if (!m_Begun) {
        m_Begun = true;
        Begin();
        if (m_OnStart) {
            m_OnStart();
        }
        if (m_Dead) {
            return;
        }
    }
    const float local = time - m_Delay;
    // Without a length there is no fraction to compute, so the end is applied once.
    if (m_Duration <= 0) {
        if (!m_Completed) {
            Apply(EasedAt(1.0f), 0);
            Finish();
        }
        return;
    }
    int loopIndex = static_cast<int>(std::floor(local / m_Duration));
    // A long frame can overshoot: with duration 2 and three loops, local 7 gives index 3, and the
    // exact end of loop 2 is applied.
    if (m_Loops >= 0 && loopIndex >= m_Loops) {
        if (m_Completed) {
            return;
        }
        const int lastLoop = m_Loops - 1;
        const bool reversed = m_LoopType == LoopType::Yoyo && (lastLoop % 2) == 1;
        Apply(EasedAt(reversed ? 0.0f : 1.0f), lastLoop);
        if (m_OnUpdate) {
            m_OnUpdate();
        }
        Finish();
        return;
    }
    // Reports each loop boundary crossed: going from local 0.5 to 2.5 with duration 1 calls it
    // twice. Finish reports the final loop.
    while (m_LastLoop < loopIndex && !m_Dead) {
        ++m_LastLoop;
        if (m_OnStepComplete) {
            m_OnStepComplete();
        }
    }
    if (m_Dead && !m_InSequence) {
        return;
    }
    // Also lowers the count when time moves backwards, as after Goto.
    m_LastLoop = loopIndex;
    const float fraction = (local - static_cast<float>(loopIndex) * m_Duration) / m_Duration;
    const bool reversed = m_LoopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    Apply(EasedAt(reversed ? 1.0f - fraction : fraction), loopIndex);
    if (m_OnUpdate) {
        m_OnUpdate();
    }
}

void Tween::Finish() {
    if (m_Completed) {
        return;
    }
    m_Completed = true;
    // A sequence's child stays alive so that a looping sequence can apply it again. m_Completed
    // stays set, so its completion callbacks do not repeat.
    if (!m_InSequence) {
        m_Dead = true;
    }
    if (m_OnStepComplete) {
        m_OnStepComplete();
    }
    if (m_OnComplete) {
        m_OnComplete();
    }
    if (!m_InSequence) {
        if (m_OnKill) {
            m_OnKill();
        }
    }
}

} // namespace Engine
