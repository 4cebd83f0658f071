/*
 * Runs the challenge result scroll on top of the shared scroll base. Initialize reads the level's
 * gold into m_BaseCredits, and OnScrollOpened starts the stars and the count-up and unlocks the
 * buttons. SetGameWon also starts the delayed grant, while SetGameLost changes only the text.
 * PayOwedReward settles the gold for either outcome, with m_Granted as the guard against a second
 * payment. Once m_Closing is set, neither button can be enabled again.
 */
#include "screens/gameover/UIGameOverChallengePanel.h"

#include "engine/core/Object.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "screens/gameover/GameOverStars.h"
#include "shell/tutorials/TutorialEnumNames.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/numbers/UINumberLabel.h"

namespace Orvel {
namespace ChallengeResultDetail {

constexpr std::string_view CHOICE_KEY = "game_over_continue";
constexpr std::string_view WON_KEY = "game_over_congrats";
constexpr std::string_view LOST_KEY = "game_over_bad_game";

} // namespace ChallengeResultDetail

void UIGameOverChallengePanel::DescribeFields(Engine::Fields& fields) {
    // UIPanel's version is called directly because DescribeScrollFields adds the scroll's shared
    // fields below.
    UIPanel::DescribeFields(fields);
    fields.Required("ReturnToLevelSelection", m_ReturnToLevelSelection);
    fields.Optional("CloseButton", m_CloseButton);
    fields.Required("Outcome", m_Outcome);
    fields.Required("SplineTarget", m_SplineTarget);
    DescribeScrollFields(fields);
}

void UIGameOverChallengePanel::Initialize() {
    if (UINumberLabel* total = m_TotalCreditsNum.Get()) {
        total->SetTextFormatting(std::string(CREDITS_FORMAT));
    }
    if (UIButton* choice = m_ReturnToLevelSelection.Get(); choice != nullptr && choice->Label() != nullptr) {
        choice->Label()->SetLocalizationKey(ChallengeResultDetail::CHOICE_KEY);
    }
    const OrvelGameController* controller = Controller();
    m_BaseCredits = controller != nullptr ? controller->GoldCollectedOnLevel : 0;
    if (Engine::Object* row = m_TotalCoinsRoot.Get()) {
        // A level without gold, or a missing controller, hides the whole coin row instead of
        // showing a zero.
        row->SetActive(m_BaseCredits > 0);
    }
}

void UIGameOverChallengePanel::BindChoices() {
    for (UIButton* button : {m_ReturnToLevelSelection.Get(), m_CloseButton.Get()}) {
        if (button != nullptr) {
            button->OnPressed.AddListener({this, &UIGameOverChallengePanel::HandleChoicePressed});
        }
    }
}

void UIGameOverChallengePanel::UnBindChoices() {
    for (UIButton* button : {m_ReturnToLevelSelection.Get(), m_CloseButton.Get()}) {
        if (button != nullptr) {
            // The object and method pair must match the one given in BindChoices for the listener
            // to be found.
            button->OnPressed.RemoveListener({this, &UIGameOverChallengePanel::HandleChoicePressed});
        }
    }
}

void UIGameOverChallengePanel::SetChoicesInteractable(bool interactable) {
    // Once the choice is made nothing on the scroll answers again.
    const bool live = interactable && !m_Closing;
    for (UIButton* button : {m_ReturnToLevelSelection.Get(), m_CloseButton.Get()}) {
        if (button != nullptr) {
            // The close button ignores `interactable` and stays usable until a choice is made,
            // even while the other button is still locked.
            button->SetInteractable(button == m_CloseButton.Get() ? !m_Closing : live);
        }
    }
}

void UIGameOverChallengePanel::OnScrollOpened() {
    // The close button can end the scroll before it has opened; the stars and the count-up are
    // then left out.
    if (m_Closing) {
        return;
    }
    const OrvelGameController* controller = Controller();
    if (GameOverStarController* stars = m_StarsController.Get()) {
        stars->PlayStarsFillAnimations(controller != nullptr ? controller->CollectedStars : 0);
    }
    StartCountUp();
    SetChoicesInteractable(true);
}

void UIGameOverChallengePanel::SetGameWon() {
    if (UILabel* outcome = m_Outcome.Get()) {
        outcome->SetLocalizationKey(ChallengeResultDetail::WON_KEY);
    }
    StartDelayedGrant();
}

void UIGameOverChallengePanel::SetGameLost() {
    if (UILabel* outcome = m_Outcome.Get()) {
        outcome->SetLocalizationKey(ChallengeResultDetail::LOST_KEY);
    }
}

void UIGameOverChallengePanel::PayOwedReward() {
    // The pending grant is stopped first, so it cannot fire after this payment.
    StopRoutine(m_GrantRoutine);
    m_TotalCredits = m_BaseCredits + m_BonusCredits;
    if (m_Granted) {
        return;
    }
    // Set before paying, so a repeated call returns above. With 40 base gold and no bonus, the
    // first call pays 40 and the second nothing.
    m_Granted = true;
    PayGold(m_TotalCredits);
}

} // namespace Orvel
