/*
 * Shows a won-level card and reports its closing late: a press sets m_IsClosing, triggers the
 * animation and starts a routine that raises OnClosePressed after m_CloseDelay seconds.
 */
#include "screens/gameover/idle/UIVictoryMenu.h"

#include "engine/anim/Animator.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UIVictoryMenu::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("ScoreText", m_ScoreText);
    fields.Required("CloseButton", m_CloseButton);
    fields.Optional("PopupAnimator", m_PopupAnimator);
    fields.Optional("CloseDelay", m_CloseDelay);
}

void UIVictoryMenu::OnCreate() {
    UIPanel::OnCreate();
    if (UILabel* score = m_ScoreText.Get()) {
        score->SetRawText("");
    }
    if (UIButton* close = m_CloseButton.Get()) {
        close->OnPressed.AddListener({this, &UIVictoryMenu::HandleClosePressed});
    }
}

void UIVictoryMenu::OnDestroy() {
    if (UIButton* close = m_CloseButton.Get()) {
        close->OnPressed.RemoveListener({this, &UIVictoryMenu::HandleClosePressed});
    }
    // A panel destroyed during the delay must not have its routine resume and raise the event.
    StopRoutine(m_CloseRoutine);
    UIPanel::OnDestroy();
}

void UIVictoryMenu::HandleClosePressed(UIButton& /*button*/) {
    // Further presses during the delay are ignored, so the close is reported once.
    if (m_IsClosing) {
        return;
    }
    m_IsClosing = true;
    if (Engine::Animator* animator = m_PopupAnimator.Get()) {
        animator->SetTrigger(CLOSE_TRIGGER);
    }
    m_CloseRoutine = StartRoutine(RaiseCloseAfterDelay());
}

Engine::Routine UIVictoryMenu::RaiseCloseAfterDelay() {
    co_await Engine::Wait::Seconds(m_CloseDelay);
    // Cleared before the event, because a listener may destroy this panel and OnDestroy would
    // otherwise stop the routine that is still running.
    m_CloseRoutine = {};
    OnClosePressed.Invoke();
}

} // namespace Orvel
