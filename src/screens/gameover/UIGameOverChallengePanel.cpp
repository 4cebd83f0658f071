#include "screens/gameover/UIGameOverChallengePanel.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "progression/inventory/RewardDefinition.h"
#include "progression/profile/PlayerProfile.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "screens/gameover/GameOverCoins.h"
#include "screens/gameover/GameOverStars.h"
#include "screens/gameover/UIFoldView.h"
#include "shell/app/OrvelApp.h"
#include "shell/tutorials/TutorialEnumNames.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/numbers/UINumberLabel.h"
#include "ui/popups/PopupAnimation.h"

namespace Orvel {
namespace ChallengeResultDetail {

constexpr std::string_view CHOICE_KEY = "game_over_continue";
constexpr std::string_view WON_KEY = "game_over_congrats";
constexpr std::string_view LOST_KEY = "game_over_bad_game";

} // namespace ChallengeResultDetail

void UIGameOverChallengePanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("ReturnToLevelSelection", m_ReturnToLevelSelection);
    fields.Optional("CloseButton", m_CloseButton);
    fields.Required("Outcome", m_Outcome);
    fields.Required("TotalCreditsNum", m_TotalCreditsNum);
    fields.Required("StarsController", m_StarsController);
    fields.Required("FoldView", m_FoldView);
    fields.Required("TotalCoinsRoot", m_TotalCoinsRoot);
    fields.Required("PopupAnimation", m_PopupAnimation);
    fields.Required("SplineTarget", m_SplineTarget);
    fields.Optional("UnfoldAnimationStartDelay", m_UnfoldAnimationStartDelay);
}

OrvelGameController* UIGameOverChallengePanel::Controller() const {
    return ActiveGameController(GetRuntime());
}

void UIGameOverChallengePanel::OnCreate() {
    UIPanel::OnCreate();
    Initialize();
    BindEvents();
    SetChoiceInteractable(false);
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
        row->SetActive(m_BaseCredits > 0);
    }
}

void UIGameOverChallengePanel::BindEvents() {
    for (UIButton* button : {m_ReturnToLevelSelection.Get(), m_CloseButton.Get()}) {
        if (button != nullptr) {
            button->OnPressed.AddListener({this, &UIGameOverChallengePanel::HandleChoicePressed});
        }
    }
    if (PopupAnimation* popup = m_PopupAnimation.Get()) {
        popup->OnCloseAnimationEnd.AddListener({this, &UIGameOverChallengePanel::HandleCloseAnimationEnd});
    }
    if (UINumberLabel* total = m_TotalCreditsNum.Get()) {
        total->OnAnimationComplete.AddListener({this, &UIGameOverChallengePanel::HandleScoreCounted});
    }
    if (GameOverStarController* stars = m_StarsController.Get()) {
        stars->OnStarFillAnimationCompleted.AddListener({this, &UIGameOverChallengePanel::HandleStarsFilled});
    }
}

void UIGameOverChallengePanel::UnBindEvents() {
    for (UIButton* button : {m_ReturnToLevelSelection.Get(), m_CloseButton.Get()}) {
        if (button != nullptr) {
            button->OnPressed.RemoveListener({this, &UIGameOverChallengePanel::HandleChoicePressed});
        }
    }
    if (PopupAnimation* popup = m_PopupAnimation.Get()) {
        popup->OnCloseAnimationEnd.RemoveListener({this, &UIGameOverChallengePanel::HandleCloseAnimationEnd});
    }
    if (UINumberLabel* total = m_TotalCreditsNum.Get()) {
        total->OnAnimationComplete.RemoveListener({this, &UIGameOverChallengePanel::HandleScoreCounted});
    }
    if (GameOverStarController* stars = m_StarsController.Get()) {
        stars->OnStarFillAnimationCompleted.RemoveListener({this, &UIGameOverChallengePanel::HandleStarsFilled});
    }
    if (UIFoldView* fold = m_FoldView.Get()) {
        fold->OnFoldAnimationComplete.RemoveListener({this, &UIGameOverChallengePanel::HandleScrollOpened});
        fold->OnFoldAnimationComplete.RemoveListener({this, &UIGameOverChallengePanel::HandleScrollFolded});
    }
    OnClosePressed.RemoveAllListeners();
    OnGameOverChoice.RemoveAllListeners();
}

void UIGameOverChallengePanel::SetChoiceInteractable(bool interactable) {
    // Once the choice is made nothing on the scroll answers again.
    const bool live = interactable && !m_Closing;
    for (UIButton* button : {m_ReturnToLevelSelection.Get(), m_CloseButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(button == m_CloseButton.Get() ? !m_Closing : live);
        }
    }
}

void UIGameOverChallengePanel::Show() {
    UIPanel::Show();
    if (UIFoldView* fold = m_FoldView.Get()) {
        fold->OnFoldAnimationComplete.RemoveListener({this, &UIGameOverChallengePanel::HandleScrollOpened});
        fold->OnFoldAnimationComplete.AddListener({this, &UIGameOverChallengePanel::HandleScrollOpened});
        fold->PlayUnfoldAnimation(m_UnfoldAnimationStartDelay);
    } else {
        HandleScrollOpened();
    }
}

void UIGameOverChallengePanel::HandleScrollOpened() {
    if (UIFoldView* fold = m_FoldView.Get()) {
        fold->OnFoldAnimationComplete.RemoveListener({this, &UIGameOverChallengePanel::HandleScrollOpened});
    }
    if (m_Closing) {
        return;
    }
    const OrvelGameController* controller = Controller();
    if (GameOverStarController* stars = m_StarsController.Get()) {
        stars->PlayStarsFillAnimations(controller != nullptr ? controller->CollectedStars : 0);
    }
    if (UINumberLabel* total = m_TotalCreditsNum.Get();
        total != nullptr && m_BaseCredits > 0 && total->GetObject().IsActiveInHierarchy()) {
        total->ChangeValue(0, m_BaseCredits);
    }
    SetChoiceInteractable(true);
}

void UIGameOverChallengePanel::HandleScoreCounted() {
    m_TotalCredits = m_BaseCredits + m_BonusCredits;
    const OrvelGameController* controller = Controller();
    const UINumberLabel* total = m_TotalCreditsNum.Get();
    if (controller == nullptr || total == nullptr) {
        return;
    }
    GameOverCoins::Fly(m_SplinePanel, m_SplineTarget, total->GetObject().WorldPosition(), controller->CollectedStars);
}

void UIGameOverChallengePanel::SetGameWon() {
    if (UILabel* outcome = m_Outcome.Get()) {
        outcome->SetLocalizationKey(ChallengeResultDetail::WON_KEY);
    }
    if (GetObject().IsActiveInHierarchy()) {
        m_GrantRoutine = StartRoutine(GrantAfterDelay());
    } else {
        // Hidden behind another panel by the queue: a routine would not run, so the gold is paid now.
        PayOwedReward();
    }
}

void UIGameOverChallengePanel::SetGameLost() {
    if (UILabel* outcome = m_Outcome.Get()) {
        outcome->SetLocalizationKey(ChallengeResultDetail::LOST_KEY);
    }
}

Engine::Routine UIGameOverChallengePanel::GrantAfterDelay() {
    co_await Engine::Wait::Seconds(REWARD_GAIN_DELAY);
    m_GrantRoutine = {};
    PayOwedReward();
}

void UIGameOverChallengePanel::PayOwedReward() {
    StopRoutine(m_GrantRoutine);
    m_TotalCredits = m_BaseCredits + m_BonusCredits;
    if (m_Granted) {
        return;
    }
    m_Granted = true;
    if (m_TotalCredits <= 0) {
        return;
    }
    m_PaidCredits = m_TotalCredits;
    RewardDefinition reward;
    reward.Currency = Currency(ECurrencyType::Gold, Engine::BigInt(m_TotalCredits));
    OrvelApp::Instance().GetPlayerProfile().ConsumeReward(&reward);
}

void UIGameOverChallengePanel::Choose() {
    if (m_Closing) {
        return;
    }
    m_Choice = EGameOverChoice::Quit;
    // The level's gold is paid before the scroll goes, however early the choice came.
    PayOwedReward();
    m_Closing = true;
    SetChoiceInteractable(false);
    UIFoldView* fold = m_FoldView.Get();
    if (fold == nullptr) {
        HandleScrollFolded();
        return;
    }
    fold->OnFoldAnimationComplete.RemoveListener({this, &UIGameOverChallengePanel::HandleScrollOpened});
    fold->OnFoldAnimationComplete.AddListener({this, &UIGameOverChallengePanel::HandleScrollFolded});
    fold->PlayFoldAnimation(0);
}

void UIGameOverChallengePanel::HandleScrollFolded() {
    if (UIFoldView* fold = m_FoldView.Get()) {
        fold->OnFoldAnimationComplete.RemoveListener({this, &UIGameOverChallengePanel::HandleScrollFolded});
    }
    FadeOut(nullptr, false);
    PopupAnimation* popup = m_PopupAnimation.Get();
    if (popup == nullptr || !popup->IsActiveAndEnabled()) {
        HandleCloseAnimationEnd();
        return;
    }
    popup->CloseAnimation(0);
}

void UIGameOverChallengePanel::HandleCloseAnimationEnd() {
    if (!m_Closing) {
        return;
    }
    if (PopupAnimation* popup = m_PopupAnimation.Get()) {
        popup->OnCloseAnimationEnd.RemoveListener({this, &UIGameOverChallengePanel::HandleCloseAnimationEnd});
    }
    OnClosePressed.Invoke();
    OnGameOverChoice.Invoke(m_Choice);
}

void UIGameOverChallengePanel::OnDestroy() {
    // A scroll closed from outside (the level left, the game quit) still pays what it showed.
    PayOwedReward();
    UnBindEvents();
    GameOverCoins::Release(m_SplinePanel);
    UIPanel::OnDestroy();
}

} // namespace Orvel
