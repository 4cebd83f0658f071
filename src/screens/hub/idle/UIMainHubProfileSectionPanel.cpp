/*
 * Runs a page with one play button, passing its click on as OnCustomGamePressed and showing the
 * number of the next standard level on it. OnCreate connects the click and the language event, and
 * OnDestroy releases both. The label is not written on creation: its first text comes from
 * Initialize or a language change.
 */
#include "screens/hub/idle/UIMainHubProfileSectionPanel.h"

#include "engine/anim/Animator.h"
#include "engine/data/Fields.h"
#include "screens/common/ScreenTexts.h"
#include "shell/app/OrvelApp.h"
#include "shell/core/ActionLocks.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace Orvel {
namespace {

constexpr int PROFILE_SECTION_STANDARD_GAME = 1;

} // namespace

void UIMainHubProfileSectionPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("CustomGameButton", m_CustomGameButton);
}

void UIMainHubProfileSectionPanel::OnCreate() {
    UIPanel::OnCreate();
    if (UIButton* play = m_CustomGameButton.Get()) {
        m_PlayListener = play->OnClick.Connect(*this, [this] { OnCustomGamePressed.Invoke(); });
    }
    if (LocalizationManager* localization = LocalizationManager::Instance()) {
        localization->OnLanguageChanged.AddListener(
            ZarnTools::Callback<>(this, &UIMainHubProfileSectionPanel::UpdatePlayLabel));
        m_ListensToLanguage = true;
    }
}

void UIMainHubProfileSectionPanel::OnDestroy() {
    // An id of 0 means that no connection was made. It is cleared below even if the button is
    // already gone.
    if (UIButton* play = m_CustomGameButton.Get(); play != nullptr && m_PlayListener != 0) {
        play->OnClick.Disconnect(m_PlayListener);
    }
    m_PlayListener = 0;
    // OnCreate may have found no localization manager, so the listener is removed only if it was
    // added.
    if (m_ListensToLanguage) {
        if (LocalizationManager* localization = LocalizationManager::Instance()) {
            localization->OnLanguageChanged.RemoveListener(
                ZarnTools::Callback<>(this, &UIMainHubProfileSectionPanel::UpdatePlayLabel));
        }
    }
    m_ListensToLanguage = false;
}

void UIMainHubProfileSectionPanel::Initialize() {
    UpdatePlayLabel();
}

void UIMainHubProfileSectionPanel::UpdatePlayLabel() {
    UIButton* play = m_CustomGameButton.Get();
    UILabel* label = play != nullptr ? play->Label() : nullptr;
    if (label == nullptr) {
        return;
    }
    const GameProgressData* standard =
        OrvelApp::Instance().GetGameProgressManager().GetGameProgressData(PROFILE_SECTION_STANDARD_GAME);
    // Missing progress data counts as 0, so the label shows level 1; a progress of 7 shows 8.
    const int progress = standard != nullptr ? standard->Progress : 0;
    // The text is built for this call and does not follow later changes by itself. This class
    // refreshes it on a language change but does not listen for progress, so new progress shows
    // after the next refresh.
    label->SetRawText(ScreenTexts::LocalizedNumber("mainhub_play_game_button", progress + 1));
}

void UIMainHubProfileSectionPanel::SetButtonsInteractable(bool interactable) {
    if (UIButton* play = m_CustomGameButton.Get()) {
        play->SetInteractable(interactable);
    }
}

void UIMainHubProfileSectionPanel::SetButtonsTrigger(std::string_view trigger) {
    if (UIButton* play = m_CustomGameButton.Get()) {
        if (Engine::Animator* animator = play->Animator()) {
            animator->SetTrigger(trigger);
        }
    }
}

// Reports the action as performed to whoever listens. It neither checks whether the action is
// allowed nor opens a panel itself.
void UIMainHubProfileSectionPanel::HandleShowMorePanel() {
    OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager().OnPlayerActionPerformed.Invoke(
        EPlayerActionType::MinesHubSubMenu);
}

} // namespace Orvel
