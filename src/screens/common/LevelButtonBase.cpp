/*
 * Ties a level button's click to its level and paints its stars, number and advert badge. Creation
 * connects the `UIButton` click to a handler that raises `OnClick` with the level last given to
 * `Initialize`, and destruction disconnects it. The lock stops the click in that handler, so it
 * holds whether or not the control itself is interactable.
 */
#include "screens/common/LevelButtonBase.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/UIButton.h"

namespace Orvel {

void LevelButtonBase::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Button", m_Button);
    fields.Optional("LevelText", m_LevelText);
    fields.Optional("StarsList", m_StarsList);
    fields.Optional("StarsActive", m_StarsActive);
    fields.Optional("StarsInactive", m_StarsInactive);
    fields.Optional("Contents", m_Contents);
    fields.Optional("AdIcon", m_AdIcon);
    fields.Optional("ShowDelay", m_ShowDelay);
}

void LevelButtonBase::OnCreate() {
    RectTransform();
    // A button set through the fields wins; only an empty handle falls back to the one on the same
    // object.
    if (m_Button.IsEmpty()) {
        m_Button = Engine::Handle<UIButton>(GetObject().GetComponent<UIButton>());
    }
    if (UIButton* button = m_Button.Get()) {
        m_ClickListener = button->OnClick.Connect(*this, [this] { HandleClicked(); });
    }
}

void LevelButtonBase::OnDestroy() {
    // A connection id of 0 means that nothing was connected, so there is nothing to disconnect.
    if (UIButton* button = m_Button.Get(); button != nullptr && m_ClickListener != 0) {
        button->OnClick.Disconnect(m_ClickListener);
    }
    m_ClickListener = 0;
    StopDelayedShow();
}

void LevelButtonBase::Initialize(bool locked, bool active, int level, int stars) {
    // A locked level shows no earned stars, whatever count is passed. Unlocked with 2 stars,
    // indices 0 and 1 take active sprites and index 2 an inactive one.
    const int shown = locked ? 0 : stars;
    for (std::size_t i = 0; i < m_StarsList.size(); ++i) {
        Engine::Image* star = m_StarsList[i].Get();
        const auto& sprites = static_cast<int>(i) < shown ? m_StarsActive : m_StarsInactive;
        // A sprite list may be shorter than the star list; a star without a matching entry keeps
        // its present sprite.
        if (star != nullptr && i < sprites.size()) {
            star->SetSprite(sprites[i].value);
        }
    }
    SetLockedButton(locked, active);
    m_Level = level;
    m_Locked = locked;
    if (Engine::Image* badge = m_AdIcon.Get()) {
        // With the limit at 2, level 2 has no badge, while level 3 has one as soon as it is
        // unlocked.
        badge->GetObject().SetActive(!locked && level > ADVERT_FREE_LEVELS);
    }
    if (Engine::Label* text = m_LevelText.Get()) {
        text->SetText(std::to_string(level));
    }
}

void LevelButtonBase::HandleClicked() {
    if (!m_Locked) {
        OnClick.Invoke(m_Level);
    }
}

void LevelButtonBase::SetInteractable(bool interactable) {
    if (UIButton* button = m_Button.Get()) {
        button->SetInteractable(interactable);
    }
}

Engine::RectTransform* LevelButtonBase::RectTransform() {
    if (m_RectTransform.IsEmpty()) {
        m_RectTransform = Engine::Handle<Engine::RectTransform>(GetObject().GetComponent<Engine::RectTransform>());
    }
    return m_RectTransform.Get();
}

void LevelButtonBase::SetContentsActive(bool enabled) {
    for (const auto& content : m_Contents) {
        if (Engine::Object* object = content.Get()) {
            object->SetActive(enabled);
        }
    }
}

} // namespace Orvel
