/*
 * Runs a stage button whose caption, click listener and progress text are set together by
 * Initialize. A click travels from the inner button through a stored connection to m_OnClick,
 * which carries StageNumber. Label and bar are reached through handles that are tested at each
 * use, so a setter whose control is absent does nothing.
 */
#include "screens/levels/idle/BricktorStageButton.h"

#include "engine/core/Object.h"
#include "engine/values/CompositeFormat.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/numbers/ProgressBarView.h"
#include "ui/panels/Fade.h"

namespace Orvel::Menu::BricktorMenu {

void BricktorStageButton::DescribeFields(Engine::Fields& fields) {
    fields.Required("Button", m_Button);
    fields.Required("ButtonLabel", m_ButtonLabel);
    fields.Optional("ProgressBar", m_ProgressBar);
    fields.Optional("ShowDelay", m_ShowDelay);
    fields.Optional("StageNumber", StageNumber);
}

// Starts fully transparent, so the button stays unseen until a fade brings it in.
void BricktorStageButton::OnCreate() {
    if (Fade* fade = GetFade()) {
        fade->SetAlpha(0);
    }
}

void BricktorStageButton::OnDestroy() {
    UnbindClick();
    StopDelayedShow();
}

// May be called again: the old click connection is dropped before the new one is made, otherwise
// one click would raise m_OnClick twice. The {0} of the caption takes `progress`, so 3 gives
// "Stage 3".
void BricktorStageButton::Initialize(int progress, int allLevels) {
    SetTitleText(Engine::FormatText(LABEL_FORMATTING, progress, allLevels));
    UnbindClick();
    if (UIButton* button = m_Button.Get()) {
        // StageNumber is read at the click, not here, so it may be set after this call.
        m_ClickListener = button->OnClick.Connect(*this, [this] { m_OnClick.Invoke(StageNumber); });
    }
    SetProgressBarText(START_PROGRESS_TEXT);
}

void BricktorStageButton::SetTitleText(std::string_view text) {
    if (UILabel* label = m_ButtonLabel.Get()) {
        label->SetRawText(text);
    }
}

void BricktorStageButton::SetProgressBarText(std::string_view text) {
    if (ProgressBarView* bar = m_ProgressBar.Get()) {
        bar->SetRawText(text);
    }
}

void BricktorStageButton::SetProgressBarVisible(bool visible) {
    if (ProgressBarView* bar = m_ProgressBar.Get()) {
        bar->GetObject().SetActive(visible);
    }
}

void BricktorStageButton::SetEnabled(bool enabled) {
    if (UIButton* button = m_Button.Get()) {
        button->SetInteractable(enabled);
    }
}

// An id of 0 stands for no connection, which makes a repeated call harmless.
void BricktorStageButton::UnbindClick() {
    if (UIButton* button = m_Button.Get(); button != nullptr && m_ClickListener != 0) {
        button->OnClick.Disconnect(m_ClickListener);
    }
    m_ClickListener = 0;
}

} // namespace Orvel::Menu::BricktorMenu
