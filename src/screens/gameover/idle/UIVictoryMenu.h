#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Animator;
}

namespace Orvel {

class UIButton;
class UILabel;

/// A plain won-level card with a score and a close button; the card folds away before it reports the close.
class UIVictoryMenu : public UIPanel {
public:
    static constexpr std::string_view CLOSE_TRIGGER = "Close";

    ZarnTools::Event<> OnClosePressed;

    void DescribeFields(Engine::Fields& fields) override;

    bool IsClosing() const { return m_IsClosing; }
    float CloseDelay() const { return m_CloseDelay; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void HandleClosePressed(UIButton& /*button*/);
    Engine::Routine RaiseCloseAfterDelay();

    Engine::Handle<UILabel> m_ScoreText;
    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<Engine::Animator> m_PopupAnimator;
    Engine::RoutineHandle m_CloseRoutine;
    bool m_IsClosing = false;
    /// Long enough for the close animation to fold the card.
    float m_CloseDelay = 0.17f;
};

} // namespace Orvel
