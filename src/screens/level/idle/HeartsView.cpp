/*
 * Plays the fade and idle animations of a row of hearts, with m_HeartsIterator naming the next
 * heart to fade. OnCreate must run first, since it fills the animator list that the other methods
 * index.
 */
#include "screens/level/idle/HeartsView.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "platform/log/Log.h"

namespace Orvel {

void HeartsView::DescribeFields(Engine::Fields& fields) {
    UIBehaviour::DescribeFields(fields);
    fields.Required("Hearts", m_Hearts);
}

void HeartsView::OnCreate() {
    m_HeartAnimators.clear();
    for (const Engine::Handle<Engine::Object>& heart : m_Hearts) {
        Engine::Object* object = heart.Get();
        // A heart without an object or animator still gets an empty entry, so both lists share the
        // same indices.
        m_HeartAnimators.emplace_back(object != nullptr ? object->GetComponent<Engine::Animator>() : nullptr);
        if (object != nullptr) {
            object->SetActive(true);
        }
    }
    m_HeartsIterator = 0;
}

void HeartsView::OnStart() {
    // Nothing hands this view a controller yet, so it can only say so.
    Log::Error(" Missing GAME CONTROLLER HERE !");
}

void HeartsView::DecreaseHearts() {
    // The index equals the size once the whole row has faded, and a further loss then does
    // nothing.
    if (m_HeartsIterator < 0 || static_cast<std::size_t>(m_HeartsIterator) >= m_HeartAnimators.size()) {
        return;
    }
    FireTrigger(static_cast<std::size_t>(m_HeartsIterator), HEART_FADE_TRIGGER);
    ++m_HeartsIterator;
}

void HeartsView::HandleLivesChanged(int previous, int current) {
    if (current < previous) {
        DecreaseHearts();
        return;
    }
    const std::size_t shown = std::min(m_HeartAnimators.size(), static_cast<std::size_t>(std::max(current, 0)));
    for (std::size_t heart = 0; heart < shown; ++heart) {
        FireTrigger(heart, HEART_IDLE_TRIGGER);
    }
    // A full refill of 3 hearts to 3 lives gives 0, so fading starts again at the first heart.
    m_HeartsIterator = static_cast<int>(m_Hearts.size()) - current;
}

// The index is not checked here: callers must keep it below the size of m_HeartAnimators.
void HeartsView::FireTrigger(std::size_t heart, std::string_view trigger) {
    if (Engine::Animator* animator = m_HeartAnimators[heart].Get()) {
        animator->SetTrigger(trigger);
    }
}

} // namespace Orvel
