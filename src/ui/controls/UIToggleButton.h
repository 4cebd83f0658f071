#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"

namespace Engine {
class Animator;
}

namespace Orvel {

class UILabel;
class Fade;

/// The game's toggle, with the same cached label, animator and fader as the button.
class UIToggleButton : public Engine::Toggle {
public:
    UILabel* Label();
    void SetLabel(UILabel* label);
    Engine::Animator* Animator();
    Orvel::Fade* Fade();
    void Show();
    void Hide();

protected:
    void OnCreate() override;

private:
    Engine::Handle<UILabel> m_Label;
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<Orvel::Fade> m_Fade;
};

} // namespace Orvel
