/*
 * Fills a day counter in one Initialize call: the number first, then the locked look, then today's
 * look, which overrides part of the locked one.
 */
#include "screens/calendar/idle/SmallDayCounter.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void SmallDayCounter::DescribeFields(Engine::Fields& fields) {
    fields.Required("DayLabel", m_DayLabel);
    fields.Optional("LockObject", m_LockObject);
    fields.Optional("Animator", m_Animator);
    fields.Optional("Background", m_Background);
    fields.Optional("CurrentDaySprite", m_CurrentDaySprite);
    fields.Optional("CurrentDayTextColor", m_CurrentDayTextColor);
}

void SmallDayCounter::Initialize(int day, bool locked, bool currentDay) {
    UILabel* label = m_DayLabel.Get();
    if (label != nullptr) {
        label->SetRawText(std::to_string(day));
    }
    Engine::Object* lock = m_LockObject.Get();
    if (lock != nullptr) {
        lock->SetActive(locked);
    }
    // The animator is only ever switched off here; an unlocked day leaves it in the state it
    // already had.
    if (locked) {
        if (Engine::Animator* animator = m_Animator.Get()) {
            animator->SetEnabled(false);
        }
    }
    if (!currentDay) {
        return;
    }
    if (Engine::Image* background = m_Background.Get()) {
        background->SetSprite(m_CurrentDaySprite.value);
    }
    if (Engine::Label* text = label != nullptr ? label->TextMesh() : nullptr) {
        text->SetColor(m_CurrentDayTextColor);
    }
    // Today wins over locked: Initialize(5, true, true) activates the lock above and hides it
    // again here, while the animator stays disabled. This must therefore come after the first
    // SetActive.
    if (lock != nullptr) {
        lock->SetActive(false);
    }
}

} // namespace Orvel
