#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"

namespace Engine {
class Animator;
}

namespace Orvel {

class UILabel;
class Fade;

/// The game's toggle, with the same cached label, animator and fader as the button. Its animator hears "On" and
/// "Off" when the value changes (by a tap or by code), and starts in the resting state of its value ("IsOn" or
/// "IsOff").
class UIToggleButton : public Engine::Toggle {
public:
    static constexpr std::string_view ON_TRIGGER = "On";
    static constexpr std::string_view OFF_TRIGGER = "Off";
    static constexpr std::string_view ON_STATE = "IsOn";
    static constexpr std::string_view OFF_STATE = "IsOff";

    UILabel* Label();
    void SetLabel(UILabel* label);
    Engine::Animator* Animator();
    Orvel::Fade* Fade();
    void Show();
    void Hide();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Engine::Handle<UILabel> m_Label;
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<Orvel::Fade> m_Fade;
    bool m_ShownOn = false;
};

} // namespace Orvel
