/*
 * Alternates between a spinning phase and a retry phase until the network is connected. OnCreate
 * sets the texts and starts the spin; when the tween completes, HandleSpinningCompleted checks the
 * connection and either closes the panel or swaps the spinner for the try-again button, whose
 * click starts the next spin. The button listens only in the retry phase, and m_IsClosing bars a
 * new spin once closing has begun.
 */
#include "screens/loading/UINoConnectionPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UINoConnectionPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("NoConnectionTitleLabel", m_NoConnectionTitleLabel);
    fields.Required("ConnectingLabel", m_ConnectingLabel);
    fields.Required("SpinningIcon", m_SpinningIcon);
    fields.Required("TryAgainButton", m_TryAgainButton);
    fields.Required("SpinningArea", m_SpinningArea);
    fields.Optional("RotateVector", m_RotateVector);
    fields.Optional("RotateDuration", m_RotateDuration);
    fields.Optional("Loops", m_Loops);
}

void UINoConnectionPanel::OnCreate() {
    UIPanel::OnCreate();
    Initialize();
}

void UINoConnectionPanel::OnDestroy() {
    UnInitialize();
}

// Sets each text only where its control exists, then spins at once, so the first connection check
// comes after a full spin and not on creation.
void UINoConnectionPanel::Initialize() {
    if (UILabel* title = m_NoConnectionTitleLabel.Get()) {
        title->SetLocalizationKey(TITLE_KEY);
    }
    if (UILabel* connecting = m_ConnectingLabel.Get()) {
        connecting->SetLocalizationKey(CONNECTING_KEY);
    }
    if (UIButton* tryAgain = m_TryAgainButton.Get()) {
        if (UILabel* label = tryAgain->Label()) {
            label->SetLocalizationKey(TRY_AGAIN_KEY);
        }
    }
    InitSpinningTween();
}

void UINoConnectionPanel::UnInitialize() {
    KillSpinner();
    ListenToTryAgain(false);
}

// Puts the panel back into its spinning phase, whichever phase it was in: button hidden and deaf,
// area visible, former tween killed so that two tweens never turn the icon together.
void UINoConnectionPanel::InitSpinningTween() {
    if (m_IsClosing) {
        return;
    }
    if (UIButton* tryAgain = m_TryAgainButton.Get()) {
        tryAgain->Hide();
    }
    ListenToTryAgain(false);
    if (Engine::Object* area = m_SpinningArea.Get()) {
        area->SetActive(true);
    }
    KillSpinner();
    Engine::Image* icon = m_SpinningIcon.Get();
    // With no icon there is nothing to wait for, so the connection is checked straight away.
    if (icon == nullptr) {
        HandleSpinningCompleted();
        return;
    }
    // The tween's callbacks hold handles instead of pointers, since the icon or the panel may be
    // destroyed while it runs.
    Engine::Handle<Engine::Object> target(&icon->GetObject());
    const float start = icon->GetObject().LocalRotation();
    Engine::Tween& tween = GetRuntime()
                               .Tweens()
                               .To<float>([target, start] { return target ? target->LocalRotation() : start; },
                                          [target](const float& degrees) {
                                              if (target) {
                                                  target->SetLocalRotation(degrees);
                                              }
                                          },
                                          start + m_RotateVector.z, m_RotateDuration)
                               .SetEase(Engine::Ease::Linear)
                               .SetLoops(m_Loops, Engine::LoopType::Incremental)
                               .SetTarget(*this);
    Engine::Handle<UINoConnectionPanel> self(this);
    tween.OnComplete([self] {
        if (UINoConnectionPanel* panel = self.Get()) {
            panel->HandleSpinningCompleted();
        }
    });
    m_SpinnerTween = Engine::Handle<Engine::Tween>(tween);
}

// Also called directly when there is no icon, so it must not count on a tween being there.
void UINoConnectionPanel::HandleSpinningCompleted() {
    m_SpinnerTween.Reset();
    if (OrvelApp::Instance().GetNetworkManager().IsConnected()) {
        // Set before Close, so that a call to InitSpinningTween during the closing does nothing.
        m_IsClosing = true;
        Close();
        return;
    }
    if (Engine::Object* area = m_SpinningArea.Get()) {
        area->SetActive(false);
    }
    if (UIButton* tryAgain = m_TryAgainButton.Get()) {
        tryAgain->Show();
    }
    ListenToTryAgain(true);
}

void UINoConnectionPanel::HandleTryAgainPressed() {
    InitSpinningTween();
}

void UINoConnectionPanel::KillSpinner() {
    if (Engine::Tween* tween = m_SpinnerTween.Get()) {
        tween->Kill();
    }
    m_SpinnerTween.Reset();
}

// Drops this panel's own listeners before adding one, so repeated calls leave at most one and a
// click starts a single spin.
void UINoConnectionPanel::ListenToTryAgain(bool listen) {
    UIButton* tryAgain = m_TryAgainButton.Get();
    if (tryAgain == nullptr) {
        return;
    }
    tryAgain->OnClick.DisconnectAll(*this);
    if (listen) {
        tryAgain->OnClick.Connect(*this, [this] { HandleTryAgainPressed(); });
    }
}

} // namespace Orvel
