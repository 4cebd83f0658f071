/*
 * Builds a timeline of tweens and callbacks and plays it from a single time value. Place takes a
 * tween over from the manager and stretches the duration to cover it. Apply then drives the
 * entries itself, in the order they were added.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace Engine {

void Sequence::Place(float start, Tween& tween) {
    std::unique_ptr<Tween> owned = m_Manager != nullptr ? m_Manager->Adopt(tween) : nullptr;
    // A tween the manager does not hold, such as one already placed, is ignored.
    if (!owned) {
        return;
    }
    owned->m_InSequence = true;
    // An endless child reports -1 and so adds no length.
    const float length = std::max(0.0f, owned->FullDuration());
    SetDurationInternal(std::max(Duration(), start + length));
    Entry entry;
    entry.start = start;
    entry.tween = std::move(owned);
    m_Entries.push_back(std::move(entry));
}

Sequence& Sequence::Append(Tween& tween) {
    m_LastStart = m_Cursor;
    Place(m_Cursor, tween);
    // Follows the longest entry: after a 2 s Append and a 3 s Join, the next Append starts at 3.
    m_Cursor = Duration();
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Place(m_LastStart, tween);
    m_Cursor = Duration();
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween& tween) {
    Place(atTime, tween);
    m_Cursor = std::max(m_Cursor, Duration());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    m_Cursor += std::max(0.0f, seconds);
    SetDurationInternal(std::max(Duration(), m_Cursor));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(m_Cursor, std::move(callback));
}

// May lengthen the sequence but leaves the cursor where it was.
Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    Entry entry;
    entry.start = atTime;
    entry.callback = std::move(callback);
    m_Entries.push_back(std::move(entry));
    SetDurationInternal(std::max(Duration(), atTime));
    return *this;
}

void Sequence::Apply(float eased, int loopIndex) {
    const float time = eased * Duration();
    if (loopIndex != m_LastLoopApplied) {
        m_LastLoopApplied = loopIndex;
        for (Entry& entry : m_Entries) {
            entry.fired = false;
        }
        m_PlayedTo = -1;
    }
    for (Entry& entry : m_Entries) {
        if (entry.tween) {
            if (time >= entry.start && !entry.tween->TargetGone()) {
                entry.tween->ApplyAt(time - entry.start);
            }
        } else if (!entry.fired && entry.start <= time && entry.callback) {
            // Set before the call, so a callback that re-enters Apply in the same loop does not
            // fire twice.
            entry.fired = true;
            entry.callback();
            // The callback may have killed the sequence; the remaining entries are then left
            // alone.
            if (!IsAlive()) {
                return;
            }
        }
    }
    m_PlayedTo = time;
}

} // namespace Engine
