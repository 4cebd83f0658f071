/*
 * Sets the look of level buttons and of the star total in level menus. For a locked level both
 * kinds of button hide the number and stars inherited from LevelButtonBase.
 */
#include "screens/levels/LevelButtons.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/values/CompositeFormat.h"

namespace Orvel {

void LevelButton::DescribeFields(Engine::Fields& fields) {
    LevelButtonBase::DescribeFields(fields);
    fields.Optional("Background", m_Background);
    fields.Optional("FrozenEffect", m_FrozenEffect);
    fields.Optional("YellowBg", m_YellowBg);
    fields.Optional("LockedBg", m_LockedBg);
    fields.Optional("IceBg", m_IceBg);
}

void LevelButton::SetBackground(bool locked, bool active) {
    if (Engine::Image* frozen = m_FrozenEffect.Get()) {
        frozen->GetObject().SetActive(!locked);
    }
    if (Engine::Image* background = m_Background.Get()) {
        // The lock is tested first, so a level that is both locked and active gets m_LockedBg;
        // m_YellowBg is for an unlocked active level and m_IceBg for the other unlocked ones.
        background->SetSprite((locked ? m_LockedBg : active ? m_YellowBg : m_IceBg).value);
    }
    if (!locked) {
        return;
    }
    if (Engine::Label* text = m_LevelText.Get()) {
        text->GetObject().SetActive(false);
    }
    for (const auto& star : m_StarsList) {
        if (Engine::Image* image = star.Get()) {
            image->GetObject().SetActive(false);
        }
    }
}

void LevelButton_TapChallenge::DescribeFields(Engine::Fields& fields) {
    LevelButtonBase::DescribeFields(fields);
    fields.Required("LockedEffect", lockedEffect);
}

void LevelButton_TapChallenge::SetLockedButton(bool locked, bool /*active*/) {
    // Works one way: an unlocked level is left as it stands, so the lock must already be off and
    // the number and stars visible in the button's template.
    if (!locked) {
        return;
    }
    if (Engine::Object* effect = lockedEffect.Get()) {
        effect->SetActive(true);
    }
    if (Engine::Label* text = m_LevelText.Get()) {
        text->GetObject().SetActive(false);
    }
    for (const auto& star : m_StarsList) {
        if (Engine::Image* image = star.Get()) {
            image->GetObject().SetActive(false);
        }
    }
}

void LevelStars::DescribeFields(Engine::Fields& fields) {
    fields.Required("StarsText", m_StarsText);
}

// Setup(7, 30) writes "7 / 30". The numbers are shown as given, with no check that the first is
// within the second.
void LevelStars::Setup(int currentStars, int maxStars) {
    if (Engine::Label* text = m_StarsText.Get()) {
        text->SetText(Engine::FormatText(STARS_FORMAT, currentStars, maxStars));
    }
}

} // namespace Orvel
