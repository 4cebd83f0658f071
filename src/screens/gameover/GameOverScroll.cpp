/*
 * Takes a game-over panel from unrolling to its reported choice. `Show` starts the unfold, whose
 * end hands over to the derived panel through `OnScrollOpened`; the end of the gold count sends
 * the coins. `Choose` pays, folds the scroll, then fades the panel and closes the popup, after
 * which the choice is raised. The fold view reports both directions through one event, so the
 * listener is swapped to suit the animation being started. Payment can be asked for by the delayed
 * routine, by a choice and by destruction.
 */
#include "screens/gameover/GameOverScroll.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "progression/inventory/RewardDefinition.h"
#include "progression/profile/PlayerProfile.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "screens/gameover/GameOverCoins.h"
#include "screens/gameover/GameOverStars.h"
#include "screens/gameover/UIFoldView.h"
#include "shell/app/OrvelApp.h"
#include "ui/numbers/UINumberLabel.h"
#include "ui/popups/PopupAnimation.h"

namespace Orvel {

void GameOverScroll::DescribeScrollFields(Engine::Fields& fields) {
    fields.Required("TotalCreditsNum", m_TotalCreditsNum);
    fields.Required("StarsController", m_StarsController);
    fields.Required("FoldView", m_FoldView);
    fields.Required("TotalCoinsRoot", m_TotalCoinsRoot);
    fields.Required("PopupAnimation", m_PopupAnimation);
    fields.Optional("UnfoldAnimationStartDelay", m_UnfoldAnimationStartDelay);
}

OrvelGameController* GameOverScroll::Controller() const {
    return ActiveGameController(GetRuntime());
}

void GameOverScroll::OnCreate() {
    UIPanel::OnCreate();
    Initialize();
    BindEvents();
    // Choices start switched off; `HandleStarsFilled` switches them on when the star row reports
    // that it is done.
    SetChoicesInteractable(false);
}

void GameOverScroll::BindEvents() {
    BindChoices();
    if (PopupAnimation* popup = m_PopupAnimation.Get()) {
        popup->OnCloseAnimationEnd.AddListener({this, &GameOverScroll::HandleCloseAnimationEnd});
    }
    if (UINumberLabel* total = m_TotalCreditsNum.Get()) {
        total->OnAnimationComplete.AddListener({this, &GameOverScroll::HandleScoreCounted});
    }
    if (GameOverStarController* stars = m_StarsController.Get()) {
        stars->OnStarFillAnimationCompleted.AddListener({this, &GameOverScroll::HandleStarsFilled});
    }
}

void GameOverScroll::UnBindEvents() {
    UnBindChoices();
    if (PopupAnimation* popup = m_PopupAnimation.Get()) {
        popup->OnCloseAnimationEnd.RemoveListener({this, &GameOverScroll::HandleCloseAnimationEnd});
    }
    if (UINumberLabel* total = m_TotalCreditsNum.Get()) {
        total->OnAnimationComplete.RemoveListener({this, &GameOverScroll::HandleScoreCounted});
    }
    if (GameOverStarController* stars = m_StarsController.Get()) {
        stars->OnStarFillAnimationCompleted.RemoveListener({this, &GameOverScroll::HandleStarsFilled});
    }
    if (UIFoldView* fold = m_FoldView.Get()) {
        fold->OnFoldAnimationComplete.RemoveListener({this, &GameOverScroll::HandleScrollOpened});
        fold->OnFoldAnimationComplete.RemoveListener({this, &GameOverScroll::HandleScrollFolded});
    }
    // These events are cleared whole because their listeners were added by others, not by
    // `BindEvents`.
    OnClosePressed.RemoveAllListeners();
    OnGameOverChoice.RemoveAllListeners();
}

void GameOverScroll::Show() {
    UIPanel::Show();
    if (UIFoldView* fold = m_FoldView.Get()) {
        // Removing before adding keeps a repeated `Show` from stacking the listener. It is
        // attached before the animation starts because a fold view without a target reports
        // completion at once.
        fold->OnFoldAnimationComplete.RemoveListener({this, &GameOverScroll::HandleScrollOpened});
        fold->OnFoldAnimationComplete.AddListener({this, &GameOverScroll::HandleScrollOpened});
        fold->PlayUnfoldAnimation(m_UnfoldAnimationStartDelay);
    } else {
        HandleScrollOpened();
    }
}

void GameOverScroll::HandleScrollOpened() {
    if (UIFoldView* fold = m_FoldView.Get()) {
        // The listener serves one unfold only. Left in place, it would take the end of the later
        // fold for another opening.
        fold->OnFoldAnimationComplete.RemoveListener({this, &GameOverScroll::HandleScrollOpened});
    }
    OnScrollOpened();
}

void GameOverScroll::StartCountUp() {
    // When there is no gold or the total is hidden, no count starts, so this call leads to no
    // `HandleScoreCounted` and no coin flight.
    if (UINumberLabel* total = m_TotalCreditsNum.Get();
        total != nullptr && m_BaseCredits > 0 && total->GetObject().IsActiveInHierarchy()) {
        total->ChangeValue(0, m_BaseCredits);
    }
}

void GameOverScroll::HandleScoreCounted() {
    // The label counts the base gold only, while the total includes the bonus: 40 base and 10
    // bonus give 50. It is set before the checks below, so it is right even when no coins can fly.
    m_TotalCredits = m_BaseCredits + m_BonusCredits;
    const OrvelGameController* controller = Controller();
    const UINumberLabel* total = m_TotalCreditsNum.Get();
    if (controller == nullptr || total == nullptr) {
        return;
    }
    GameOverCoins::Fly(m_SplinePanel, CoinTarget(), total->GetObject().WorldPosition(), controller->CollectedStars);
}

void GameOverScroll::StartDelayedGrant() {
    if (GetObject().IsActiveInHierarchy()) {
        m_GrantRoutine = StartRoutine(GrantAfterDelay());
    } else {
        PayOwedReward();
    }
}

Engine::Routine GameOverScroll::GrantAfterDelay() {
    co_await Engine::Wait::Seconds(REWARD_GAIN_DELAY);
    // The handle is emptied first, as the routine is about to end and `OnDestroy` should have
    // nothing left to stop.
    m_GrantRoutine = {};
    // `Choose` pays without stopping this routine, so a choice made during the 1.8 second wait is
    // followed by a second call here. `PayOwedReward` must therefore pay only what is still owed.
    PayOwedReward();
}

void GameOverScroll::PayGold(int amount) {
    // Zero and negative amounts change neither the paid count nor the profile, so callers may pass
    // a computed amount unchecked.
    if (amount <= 0) {
        return;
    }
    m_PaidCredits += amount;
    RewardDefinition reward;
    reward.Currency = Currency(ECurrencyType::Gold, Engine::BigInt(amount));
    OrvelApp::Instance().GetPlayerProfile().ConsumeReward(&reward);
}

void GameOverScroll::Choose(EGameOverChoice choice) {
    if (m_Closing) {
        return;
    }
    m_Choice = choice;
    // The level's gold is paid before the panel goes, however early the choice came.
    PayOwedReward();
    m_Closing = true;
    SetChoicesInteractable(false);
    OnClosing();
    UIFoldView* fold = m_FoldView.Get();
    if (fold == nullptr) {
        HandleScrollFolded();
        return;
    }
    // A choice can come while the scroll is still unrolling, before `HandleScrollOpened` has
    // removed itself. Both listeners would otherwise answer the end of the fold.
    fold->OnFoldAnimationComplete.RemoveListener({this, &GameOverScroll::HandleScrollOpened});
    fold->OnFoldAnimationComplete.AddListener({this, &GameOverScroll::HandleScrollFolded});
    fold->PlayFoldAnimation(0);
}

void GameOverScroll::HandleScrollFolded() {
    if (UIFoldView* fold = m_FoldView.Get()) {
        fold->OnFoldAnimationComplete.RemoveListener({this, &GameOverScroll::HandleScrollFolded});
    }
    OnScrollFolded();
    FadeOut(nullptr, false);
    PopupAnimation* popup = m_PopupAnimation.Get();
    // A missing or inactive popup is not asked to animate; the closing goes straight to its last
    // step so that the choice is still reported.
    if (popup == nullptr || !popup->IsActiveAndEnabled()) {
        HandleCloseAnimationEnd();
        return;
    }
    popup->CloseAnimation(0);
}

void GameOverScroll::HandleCloseAnimationEnd() {
    // The popup's event is bound from creation, so an end that arrives without a choice is ignored
    // here rather than reported as the default `Quit`.
    if (!m_Closing) {
        return;
    }
    if (PopupAnimation* popup = m_PopupAnimation.Get()) {
        popup->OnCloseAnimationEnd.RemoveListener({this, &GameOverScroll::HandleCloseAnimationEnd});
    }
    // Listeners for the close run before those for the choice.
    OnClosePressed.Invoke();
    OnGameOverChoice.Invoke(m_Choice);
}

void GameOverScroll::OnDestroy() {
    // A panel closed from outside (the level left, the game quit) still pays what it showed.
    PayOwedReward();
    StopRoutine(m_GrantRoutine);
    // The payment above comes before the listeners are dropped and the coin panel is released,
    // while the panel's parts are still bound.
    UnBindEvents();
    GameOverCoins::Release(m_SplinePanel);
    UIPanel::OnDestroy();
}

} // namespace Orvel
