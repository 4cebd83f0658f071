/*
 * Turns hover events into button sounds through the audio manager, and stays silent when there is
 * none. Entering plays the select sound unconditionally, while leaving plays the press sound only
 * if it amounts to a completed press on an interactable button.
 */
#include "ui/controls/ButtonSoundHandler.h"

#include "engine/core/Object.h"
#include "toolkit/audio/AudioManager.h"
#include "ui/controls/UIButton.h"

namespace Orvel {

void ButtonSoundHandler::DescribeFields(Engine::Fields& fields) {
    fields.Optional("ButtonPressSound", ButtonPressSound);
    fields.Optional("ButtonSelectSound", ButtonSelectSound);
    fields.Optional("Button", m_Button);
}

UIButton* ButtonSoundHandler::Button() {
    // A button set in the layout wins; otherwise the one on the same object is looked up and kept.
    if (m_Button.IsEmpty()) {
        m_Button = Engine::Handle<UIButton>(GetObject().GetComponent<UIButton>());
    }
    return m_Button.Get();
}

bool ButtonSoundHandler::IsOnButton(const Engine::Handle<Engine::Object>& object) const {
    const Engine::Object* hit = object.Get();
    // Children count too, since the pointer may hit a caption or icon inside the button.
    return hit != nullptr && (hit == &GetObject() || hit->IsDescendantOf(GetObject()));
}

void ButtonSoundHandler::OnPointerEnter(const Engine::PointerEvent& /*event*/) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(ButtonSelectSound, false);
    }
}

void ButtonSoundHandler::OnPointerExit(const Engine::PointerEvent& event) {
    const bool lifted = IsOnButton(event.pressTarget) && IsOnButton(event.target) && !event.dragging;
    UIButton* button = Button();
    if (!lifted || button == nullptr || !button->IsInteractable()) {
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(ButtonPressSound, false);
    }
}

} // namespace Orvel
