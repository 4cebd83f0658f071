#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/ui/PointerEvents.h"

namespace Orvel {

class UIButton;

/// Gives a button its sounds: one when the finger comes onto it, whatever its state, and one when the finger lifts
/// off it while it can be pressed.
class ButtonSoundHandler : public Engine::Component, public Engine::IPointerHoverHandler {
public:
    static constexpr std::string_view DEFAULT_PRESS_SOUND = "ButtonPress";
    static constexpr std::string_view DEFAULT_SELECT_SOUND = "CloseButton";

    void DescribeFields(Engine::Fields& fields) override;

    void OnPointerEnter(const Engine::PointerEvent& event) override;
    /// The event system hands a press to one handler, the button; the lift is read here as the end of the hover
    /// of a press that began on the button and ends on it without a drag.
    void OnPointerExit(const Engine::PointerEvent& event) override;

    std::string ButtonPressSound{DEFAULT_PRESS_SOUND};
    std::string ButtonSelectSound{DEFAULT_SELECT_SOUND};

private:
    UIButton* Button();
    bool IsOnButton(const Engine::Handle<Engine::Object>& object) const;

    Engine::Handle<UIButton> m_Button;
};

} // namespace Orvel
