/*
 * Holds the shared behaviour of the challenge popups, which are hidden and reused rather than
 * closed. BindEvents connects the close button and the animation, while ArrangePlay connects the
 * play control anew for each level. An answered play control disables its button and hands over to
 * the derived class through Play. Closing runs the animation and a fade, then hides the panel and
 * readies the close button for the next showing.
 */
#include "screens/challenges/UIChallengeInfoPanel.h"

#include "engine/core/Object.h"
#include "engine/values/CompositeFormat.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/RVButtonView.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/popups/PopupAnimation.h"

namespace Orvel {

void UIChallengeInfoPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("ChallengeName", m_ChallengeName);
    fields.Required("ChallengeDescription", m_ChallengeDescription);
    fields.Required("CloseButton", m_CloseButton);
    fields.Required("PlayButton", m_PlayButton);
    fields.Required("PopupAnimation", m_PopupAnimation);
    fields.Optional("AdvertIcon", m_AdvertIcon);
    fields.Optional("LevelLabel", m_LevelLabel);
    fields.Required("OneStarTapRequirementLabel", m_OneStarTapRequirementLabel);
    fields.Required("TwoStarTapRequirementLabel", m_TwoStarTapRequirementLabel);
    fields.Required("ThreeStarTapRequirementLabel", m_ThreeStarTapRequirementLabel);
}

void UIChallengeInfoPanel::OnCreate() {
    UIPanel::OnCreate();
    BindEvents();
}

void UIChallengeInfoPanel::OnDestroy() {
    UnBindEvents();
    UIPanel::OnDestroy();
}

// m_Bound lets this be called repeatedly without doubling the listeners. The play control isn't
// connected here because ArrangePlay does that per level.
void UIChallengeInfoPanel::BindEvents() {
    if (m_Bound) {
        return;
    }
    m_Bound = true;
    if (UIButton* close = m_CloseButton.Get()) {
        close->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UIChallengeInfoPanel::HandleClosePressed));
    }
    if (PopupAnimation* popup = m_PopupAnimation.Get()) {
        popup->OnCloseAnimationEnd.AddListener(ZarnTools::Callback<>(this, &UIChallengeInfoPanel::HandleCloseEnded));
    }
}

// Also drops the listener that ArrangePlay added. A second call, such as the one from OnDestroy
// after an explicit unbind, does nothing.
void UIChallengeInfoPanel::UnBindEvents() {
    if (!m_Bound) {
        return;
    }
    m_Bound = false;
    if (UIButton* close = m_CloseButton.Get()) {
        close->OnPressed.RemoveListener(
            ZarnTools::Callback<UIButton&>(this, &UIChallengeInfoPanel::HandleClosePressed));
    }
    if (PopupAnimation* popup = m_PopupAnimation.Get()) {
        popup->OnCloseAnimationEnd.RemoveListener(ZarnTools::Callback<>(this, &UIChallengeInfoPanel::HandleCloseEnded));
    }
    if (RVButtonView* play = m_PlayButton.Get()) {
        play->OnRvShowSuccess.RemoveListener(ZarnTools::Callback<>(this, &UIChallengeInfoPanel::HandlePlayAnswered));
    }
}

void UIChallengeInfoPanel::Show() {
    UIPanel::Show();
    if (PopupAnimation* popup = m_PopupAnimation.Get()) {
        popup->TriggerOpenAnimation();
    }
}

// Can be called again for every level choice, as each part of the arrangement is overwritten. With
// m_FreeLevels at 2, level 2 is free and hides the advert icon, while level 3 needs an advert and
// shows it.
void UIChallengeInfoPanel::ArrangePlay(int level) {
    RVButtonView* play = m_PlayButton.Get();
    if (play == nullptr) {
        return;
    }
    // A free level answers the press at once; a later one only once its advert has been watched to the end.
    play->SetAdsLocked(!NeedsAdvert(level));
    const ZarnTools::Callback<> answered(this, &UIChallengeInfoPanel::HandlePlayAnswered);
    // Removing before adding leaves a single listener however many levels have been arranged;
    // otherwise one answer would call Play several times.
    play->OnRvShowSuccess.RemoveListener(answered);
    play->OnRvShowSuccess.AddListener(answered);
    if (UIButton* button = play->Button()) {
        // HandlePlayAnswered disables this button, so a reused popup has to enable it again here.
        button->SetInteractable(true);
    }
    if (Engine::Object* advert = m_AdvertIcon.Get()) {
        advert->SetActive(NeedsAdvert(level));
    }
    if (UILabel* label = m_LevelLabel.Get()) {
        const LocalizationManager* localization = LocalizationManager::Instance();
        // Without a localization manager the plain "{0}" format shows just the level number.
        const std::string format = localization != nullptr ? localization->GetLocalizedText(LEVEL_KEY) : "{0}";
        label->SetRawText(Engine::FormatText(format, level));
    }
}

void UIChallengeInfoPanel::SetTexts(std::string_view nameKey, std::string_view descriptionKey) {
    if (UILabel* name = m_ChallengeName.Get()) {
        name->SetLocalizationKey(nameKey);
    }
    if (UILabel* description = m_ChallengeDescription.Get()) {
        description->SetLocalizationKey(descriptionKey);
    }
    if (RVButtonView* play = m_PlayButton.Get()) {
        if (UIButton* button = play->Button(); button != nullptr && button->Label() != nullptr) {
            button->Label()->SetLocalizationKey("calendar_day_game_play_button");
        }
    }
}

UILabel* UIChallengeInfoPanel::StarLabel(int stars) const {
    switch (stars) {
    case 1:
        return m_OneStarTapRequirementLabel.Get();
    case 2:
        return m_TwoStarTapRequirementLabel.Get();
    // Any value other than 1 or 2 ends up at the three-star label, so callers keep to 1 through 3.
    default:
        return m_ThreeStarTapRequirementLabel.Get();
    }
}

void UIChallengeInfoPanel::HandleClosePressed(UIButton& button) {
    // Blocks further presses while the popup is closing; HandleCloseEnded lifts this once the
    // animation has finished.
    button.SetInteractable(false);
    if (PopupAnimation* popup = m_PopupAnimation.Get()) {
        popup->CloseAnimation(0);
    }
    FadeOut({}, false);
}

void UIChallengeInfoPanel::HandleCloseEnded() {
    // The menu keeps the popup for its next level choice.
    Hide();
    // The same instance is shown again later, and its close button would stay dead if it were not
    // re-enabled here.
    if (UIButton* close = m_CloseButton.Get()) {
        close->SetInteractable(true);
    }
}

// Reached through OnRvShowSuccess. The button is disabled before Play so that another press can't
// start the level twice, and it stays so until the next ArrangePlay.
void UIChallengeInfoPanel::HandlePlayAnswered() {
    if (RVButtonView* play = m_PlayButton.Get()) {
        if (UIButton* button = play->Button()) {
            button->SetInteractable(false);
        }
    }
    Play();
}

} // namespace Orvel
