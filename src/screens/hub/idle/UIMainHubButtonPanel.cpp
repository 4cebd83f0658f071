/*
 * Fades in a strip and then its buttons in turn, keeping them unpressable until the sequence ends.
 * Show resets the alphas, blocks input and, once the strip has faded in, starts the coroutine that
 * fades the buttons. The fade of the button at index 0 leads to FinishShow, which restores input
 * and runs the caller's callback. Hide fades the strip out before it stops the coroutine and
 * deactivates the objects. The callbacks hold a handle to the panel, so they do nothing if it has
 * been destroyed.
 */
#include "screens/hub/idle/UIMainHubButtonPanel.h"

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "toolkit/core/CoroutineExtensions.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/Fade.h"

namespace Orvel {

void UIMainHubButtonPanel::DescribeFields(Engine::Fields& fields) {
    fields.Optional("Buttons", m_Buttons);
    fields.Optional("ShowSingleButtonDelay", m_ShowSingleButtonDelay);
}

Fade* UIMainHubButtonPanel::StripFade() {
    // A separate flag marks the lookup as done, so a missing fade is remembered too and not
    // searched for each time.
    if (!m_FadeLookedUp) {
        m_Fade = Engine::Handle<Fade>(GetFade());
        m_FadeLookedUp = true;
    }
    return m_Fade.Get();
}

void UIMainHubButtonPanel::SetButtonsInteractable(bool interactable) {
    for (const Engine::Handle<UIButton>& entry : m_Buttons) {
        if (UIButton* button = entry.Get()) {
            button->SetInteractable(interactable);
        }
    }
}

void UIMainHubButtonPanel::Show(bool instant, std::function<void()> onComplete) {
    // Ends a sequence still running from an earlier Show, so that two of them do not fade the same
    // buttons.
    StopButtonsRoutine();
    GetObject().SetActive(true);
    Fade* strip = StripFade();
    if (strip != nullptr) {
        strip->SetAlpha(0);
    }
    for (const Engine::Handle<UIButton>& entry : m_Buttons) {
        if (UIButton* button = entry.Get()) {
            // A strip shown again after `Hide` brings back the buttons that its hiding took away.
            button->GetObject().SetActive(true);
            if (Fade* fade = button->Fade()) {
                fade->SetAlpha(0);
            }
        }
    }
    SetButtonsInteractable(false);
    Engine::Handle<UIMainHubButtonPanel> self(this);
    auto startButtons = [self, onComplete = std::move(onComplete)] {
        if (UIMainHubButtonPanel* panel = self.Get()) {
            panel->m_ButtonsRoutine = panel->StartRoutine(panel->ShowButtonsInTurn(onComplete));
        }
    };
    // With no fade on the strip there is no completion to wait for, so the buttons start at once.
    if (strip == nullptr) {
        startButtons();
        return;
    }
    strip->FadeIn(startButtons, instant, 0, false);
}

void UIMainHubButtonPanel::FinishShow(const std::function<void()>& onComplete) {
    SetButtonsInteractable(true);
    if (onComplete) {
        onComplete();
    }
}

Engine::Routine UIMainHubButtonPanel::ShowButtonsInTurn(std::function<void()> onComplete) {
    // An empty list has no first button to end the show, so it is finished here.
    if (m_Buttons.empty()) {
        m_ButtonsRoutine = {};
        FinishShow(onComplete);
        co_return;
    }
    // The last button comes first; the first one's fade ends the show.
    for (std::size_t i = m_Buttons.size(); i-- > 0;) {
        // The index is lowered right after the test, so the unsigned counter is valid in the body
        // and the loop ends after 0. Three buttons with a delay of 0.1 start at about 0, 0.1 and
        // 0.2 seconds, in the order 2, 1, 0.
        UIButton* button = m_Buttons[i].Get();
        Fade* fade = button != nullptr ? button->Fade() : nullptr;
        const bool isFirst = i == 0;
        // Without a fade the first button can't report completion, so the show is finished
        // directly; otherwise input would stay blocked.
        if (isFirst && fade == nullptr) {
            FinishShow(onComplete);
        } else if (fade != nullptr) {
            fade->FadeIn(isFirst ? ShowFinisher(onComplete) : nullptr, false, 0, false);
        }
        // The delay also follows an entry that has no fade, so gaps in the list keep the rhythm.
        if (!isFirst) {
            co_await Engine::Wait::Seconds(m_ShowSingleButtonDelay);
        }
    }
    m_ButtonsRoutine = {};
}

std::function<void()> UIMainHubButtonPanel::ShowFinisher(std::function<void()> onComplete) {
    Engine::Handle<UIMainHubButtonPanel> self(this);
    return [self, onComplete = std::move(onComplete)] {
        if (UIMainHubButtonPanel* panel = self.Get()) {
            panel->FinishShow(onComplete);
        }
    };
}

void UIMainHubButtonPanel::Hide(bool instant, const std::function<void()>& /*onComplete*/) {
    Engine::Handle<UIMainHubButtonPanel> self(this);
    // Runs after the fade-out, or at once when the strip has no fade, because deactivating the
    // object earlier would cut the fade short.
    auto finish = [self] {
        UIMainHubButtonPanel* panel = self.Get();
        if (panel == nullptr) {
            return;
        }
        panel->StopButtonsRoutine();
        for (const Engine::Handle<UIButton>& entry : panel->m_Buttons) {
            if (UIButton* button = entry.Get()) {
                button->Hide();
            }
        }
        panel->GetObject().SetActive(false);
    };
    if (Fade* strip = StripFade()) {
        strip->FadeOut(finish, instant, 0, false);
    } else {
        finish();
    }
}

void UIMainHubButtonPanel::StopButtonsRoutine() {
    CoroutineExtensions::KillCoroutine(*this, m_ButtonsRoutine);
}

} // namespace Orvel
