/*
 * Turns presses of its two buttons into the public events m_OnBackToMenu and m_OnResumeGame, and
 * leaves it to their listeners to act and to close the panel.
 */
#include "screens/level/idle/UIPauseGamePanel.h"

#include "ui/controls/UIButton.h"

namespace Orvel {

void UIPauseGamePanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("BackToMenuButton", m_BackToMenuButton);
    fields.Required("ResumeButton", m_ResumeButton);
}

void UIPauseGamePanel::OnStart() {
    UIPanel::OnStart();
    if (UIButton* back = m_BackToMenuButton.Get()) {
        back->OnPressed.AddListener({this, &UIPauseGamePanel::HandleBackToMenuPressed});
    }
    if (UIButton* resume = m_ResumeButton.Get()) {
        resume->OnPressed.AddListener({this, &UIPauseGamePanel::HandleResumePressed});
    }
}

// Mirrors OnStart: each listener is removed with the same object and method it was added with, and
// before the base is torn down.
void UIPauseGamePanel::OnDestroy() {
    if (UIButton* back = m_BackToMenuButton.Get()) {
        back->OnPressed.RemoveListener({this, &UIPauseGamePanel::HandleBackToMenuPressed});
    }
    if (UIButton* resume = m_ResumeButton.Get()) {
        resume->OnPressed.RemoveListener({this, &UIPauseGamePanel::HandleResumePressed});
    }
    UIPanel::OnDestroy();
}

} // namespace Orvel
