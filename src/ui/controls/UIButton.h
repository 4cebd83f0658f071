#pragma once

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/ui/Button.h"
#include "toolkit/events/Event.h"

namespace Engine {
class Animator;
}

namespace Orvel {

class UILabel;
class Fade;

/// The look a button shows, which views that listen give it; it does not change whether the button can be pressed.
enum class EUIButtonState { Idle = 0, Selected = 1, Disabled = 2 };

/// The game's button: a press event that carries the button, a visual state with its change event, cached access
/// to its label, animator and fader, and show and hide.
class UIButton : public Engine::Button {
public:
    ZarnTools::Event<EUIButtonState> OnVisualStateChanged;
    ZarnTools::Event<UIButton&> OnPressed;

    /// The first label among the button's object and children, found once and kept.
    UILabel* Label();
    void SetLabel(UILabel* label);
    Engine::Animator* Animator();
    Orvel::Fade* Fade();

    /// Interactable and active.
    void Show();
    /// Neither interactable nor active.
    void Hide();

    /// Stores the state and tells the listeners, unless it is the state already and no event is forced.
    void SetVisualState(EUIButtonState state, bool forceSendEvent);
    EUIButtonState State() const { return m_State; }
    /// Stores the state without telling anyone.
    void SetState(EUIButtonState state) { m_State = state; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Handle<UILabel> m_Label;
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<Orvel::Fade> m_Fade;
    EUIButtonState m_State = EUIButtonState::Idle;
};

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::EUIButtonState> {
    static constexpr std::array<std::pair<std::string_view, Orvel::EUIButtonState>, 3> Names{{
        {"Idle", Orvel::EUIButtonState::Idle},
        {"Selected", Orvel::EUIButtonState::Selected},
        {"Disabled", Orvel::EUIButtonState::Disabled},
    }};
};
