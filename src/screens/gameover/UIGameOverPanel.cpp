/*
 * Takes the standard result scroll from setup to payment. Initialize fills the texts and decides
 * whether an advert is offered, OnScrollOpened reveals the stars and unlocks the choices, and
 * OnScrollFolded may ask for an interstitial. Gold goes from m_BaseCredits and m_BonusCredits into
 * m_TotalCredits, and PayDifference pays the part that m_PaidCredits does not cover, so an advert
 * may succeed before or after the grant. SetGameWon has to come before any payment, because m_Won
 * gates it.
 */
#include "screens/gameover/UIGameOverPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/values/CompositeFormat.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "screens/gameover/GameOverStars.h"
#include "screens/gameover/UIFoldView.h"
#include "services/ads/AdsManager.h"
#include "services/remote/RemoteConfig.h"
#include "ui/controls/RVButtonView.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/numbers/UINumberLabel.h"
#include "ui/popups/PopupAnimation.h"

namespace Orvel {
namespace GameOverPanelDetail {

constexpr std::string_view CONTINUE_KEY = "game_over_continue";
constexpr std::string_view CONGRATS_KEY = "game_over_congrats";
constexpr std::string_view BAD_GAME_KEY = "game_over_bad_game";
constexpr std::string_view TITLE_KEY = "game_over_title";
constexpr std::string_view WATCH_AD_KEY = "rewards_panel_watch_ad";
constexpr std::string_view BONUS_KEY = "game_over_bonus_credits";
constexpr std::string_view TOTAL_KEY = "game_over_credits";
constexpr std::string_view MOVES_KEY = "game_over_moves";

void SetKey(const Engine::Handle<UILabel>& label, std::string_view key) {
    if (UILabel* l = label.Get()) {
        l->SetLocalizationKey(key);
    }
}

void SetActive(const Engine::Handle<Engine::Object>& object, bool active) {
    if (Engine::Object* o = object.Get()) {
        o->SetActive(active);
    }
}

// Without a remote configuration the answer is false, which gives the ordinary panel with a
// restart button and a tap target.
bool NoReturnsVariant() {
    const std::shared_ptr<RemoteConfig>& remote = AdsManager::Instance().GetRemoteConfig();
    return remote && remote->NoReturnsVariant();
}

} // namespace GameOverPanelDetail

namespace Detail = GameOverPanelDetail;

void UIGameOverPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("WatchAdRoot", m_WatchAdRoot);
    fields.Required("StarAndBGRoot", m_StarAndBGRoot);
    fields.Required("ContinueButton", m_ContinueButton);
    fields.Required("WatchAdButton", m_WatchAdButton);
    fields.Required("LevelMenuButton", m_LevelMenuButton);
    fields.Required("RestartButton", m_RestartButton);
    fields.Required("Title", m_Title);
    fields.Required("SubTitle", m_SubTitle);
    fields.Required("BonusCreditsLabel", m_BonusCreditsLabel);
    fields.Required("TotalCreditsLabel", m_TotalCreditsLabel);
    fields.Required("PlayerMovesLabel", m_PlayerMovesLabel);
    fields.Required("PlayerMovesNumber", m_PlayerMovesNumber);
    fields.Required("WatchAdLabel", m_WatchAdLabel);
    fields.Required("BonusCreditsNum", m_BonusCreditsNum);
    fields.Required("BonusCoinsRoot", m_BonusCoinsRoot);
    DescribeScrollFields(fields);
}

void UIGameOverPanel::Initialize() {
    for (UINumberLabel* number : {m_BonusCreditsNum.Get(), m_TotalCreditsNum.Get()}) {
        if (number != nullptr) {
            number->SetTextFormatting(std::string(CREDITS_FORMAT));
        }
    }
    if (UIButton* button = m_ContinueButton.Get(); button != nullptr && button->Label() != nullptr) {
        button->Label()->SetLocalizationKey(Detail::CONTINUE_KEY);
    }
    // The winning subtitle is the default; SetGameLost replaces it.
    Detail::SetKey(m_SubTitle, Detail::CONGRATS_KEY);
    Detail::SetKey(m_Title, Detail::TITLE_KEY);
    Detail::SetKey(m_WatchAdLabel, Detail::WATCH_AD_KEY);
    Detail::SetKey(m_BonusCreditsLabel, Detail::BONUS_KEY);
    Detail::SetKey(m_TotalCreditsLabel, Detail::TOTAL_KEY);
    Detail::SetKey(m_PlayerMovesLabel, Detail::MOVES_KEY);

    const bool noReturns = Detail::NoReturnsVariant();
    const OrvelGameController* controller = Controller();
    const int taps = controller != nullptr ? controller->PipeTapCounter : 0;
    const int target = controller != nullptr ? controller->OrvelTapTarget : 0;
    if (UILabel* moves = m_PlayerMovesNumber.Get()) {
        // With 12 taps and a target of 9 the label reads "12 / 9", or just "12" in the no-returns
        // variant, which leaves the target out.
        moves->SetRawText(noReturns ? Engine::FormatText(MOVES_NO_RETURNS_FORMAT, taps)
                                    : Engine::FormatText(MOVES_FORMAT, taps, target));
    }
    m_BaseCredits = controller != nullptr ? controller->GoldCollectedOnLevel : 0;
    Detail::SetActive(m_TotalCoinsRoot, m_BaseCredits > 0);
    // The bonus row stays hidden until HandleAdvertSuccess has a bonus to show.
    Detail::SetActive(m_BonusCoinsRoot, false);
    // The bonus equals the base gold, so an advert is offered only when there is gold to double
    // and a rewarded advert can be shown.
    const bool offerAdvert = m_BaseCredits > 0 && AdsManager::Instance().CanShowRewardedAds();
    Detail::SetActive(m_WatchAdRoot, offerAdvert);
    if (RVButtonView* advert = m_WatchAdButton.Get(); advert != nullptr && advert->Button() != nullptr) {
        advert->Button()->SetInteractable(offerAdvert);
    }
    if (UIButton* restart = m_RestartButton.Get()) {
        if (auto* group = restart->GetObject().GetComponent<Engine::CanvasGroup>()) {
            // The restart button's object stays active and is only made transparent, so input has
            // to be switched off as well, or an unseen button could still be pressed.
            group->SetInteractable(!noReturns);
            group->SetAlpha(noReturns ? 0.0f : 1.0f);
        }
    }
    // The stars stay hidden while the scroll unrolls; OnScrollOpened shows them before starting
    // their animation.
    Detail::SetActive(m_StarAndBGRoot, false);
}

void UIGameOverPanel::BindChoices() {
    if (UIButton* button = m_ContinueButton.Get()) {
        button->OnPressed.AddListener({this, &UIGameOverPanel::HandleContinuePressed});
    }
    if (UIButton* button = m_RestartButton.Get()) {
        button->OnPressed.AddListener({this, &UIGameOverPanel::HandleRestartPressed});
    }
    if (UIButton* button = m_LevelMenuButton.Get()) {
        button->OnPressed.AddListener({this, &UIGameOverPanel::HandleLevelMenuPressed});
    }
    if (RVButtonView* advert = m_WatchAdButton.Get()) {
        advert->OnRvShowSuccess.AddListener({this, &UIGameOverPanel::HandleAdvertSuccess});
    }
}

void UIGameOverPanel::UnBindChoices() {
    if (UIButton* button = m_ContinueButton.Get()) {
        button->OnPressed.RemoveListener({this, &UIGameOverPanel::HandleContinuePressed});
    }
    if (UIButton* button = m_RestartButton.Get()) {
        button->OnPressed.RemoveListener({this, &UIGameOverPanel::HandleRestartPressed});
    }
    if (UIButton* button = m_LevelMenuButton.Get()) {
        button->OnPressed.RemoveListener({this, &UIGameOverPanel::HandleLevelMenuPressed});
    }
    if (RVButtonView* advert = m_WatchAdButton.Get()) {
        advert->OnRvShowSuccess.RemoveListener({this, &UIGameOverPanel::HandleAdvertSuccess});
    }
    // This drops the listeners that other objects added to the event, not just this panel's own.
    OnFoldAnimationComplete.RemoveAllListeners();
}

// The advert button is not handled here: Initialize sets its state and OnClosing switches it off.
void UIGameOverPanel::SetChoicesInteractable(bool interactable) {
    // Once a choice is made nothing can be pressed again.
    const bool live = interactable && !m_Closing;
    if (UIButton* button = m_ContinueButton.Get()) {
        button->SetInteractable(live);
    }
    if (UIButton* button = m_LevelMenuButton.Get()) {
        button->SetInteractable(live);
    }
    if (UIButton* button = m_RestartButton.Get()) {
        // The variant is checked again because unlocking the choices would otherwise re-enable the
        // restart button that Initialize has hidden.
        button->SetInteractable(live && !Detail::NoReturnsVariant());
    }
}

void UIGameOverPanel::OnScrollOpened() {
    Detail::SetActive(m_StarAndBGRoot, true);
    if (GameOverStarController* stars = m_StarsController.Get()) {
        const OrvelGameController* controller = Controller();
        const int earned = controller != nullptr ? controller->CollectedStars : 0;
        // The no-returns variant fills three stars whatever the controller counted.
        stars->PlayStarsFillAnimations(Detail::NoReturnsVariant() ? 3 : earned);
    }
    StartCountUp();
    SetChoicesInteractable(true);
    // Raised last, so listeners find the stars and the count-up started and the choices already
    // unlocked.
    OnFoldAnimationComplete.Invoke();
}

void UIGameOverPanel::SetGameWon() {
    m_Won = true;
    if (UIButton* button = m_ContinueButton.Get()) {
        button->GetObject().SetActive(true);
        // Continue does not wait for the scroll to open, but a choice already made keeps it
        // locked.
        button->SetInteractable(!m_Closing);
    }
    StartDelayedGrant();
}

void UIGameOverPanel::SetGameLost() {
    m_Won = false;
    Detail::SetKey(m_SubTitle, Detail::BAD_GAME_KEY);
    if (UIButton* button = m_ContinueButton.Get()) {
        button->SetInteractable(false);
        // Hiding the object matters as well as locking the button, since SetChoicesInteractable
        // can later make the button interactable again without knowing of the loss.
        button->GetObject().SetActive(false);
    }
}

// The first call fixes the total and unlocks the choices; later calls only settle what is still
// unpaid. If the advert came first, base 50 and bonus 50 give a total of 100, paid in one go.
void UIGameOverPanel::Grant() {
    if (!m_Granted) {
        m_Granted = true;
        m_TotalCredits = m_BaseCredits + m_BonusCredits;
        SetChoicesInteractable(true);
    }
    PayDifference();
}

// This class only reads m_PaidCredits, so the scroll base has to keep it current for the
// difference to be right. With a total of 100 and 50 already paid, 50 goes out.
void UIGameOverPanel::PayDifference() {
    if (m_Won) {
        PayGold(m_TotalCredits - m_PaidCredits);
    }
}

void UIGameOverPanel::PayOwedReward() {
    // A loss leaves before the grant routine, the total or the buttons are touched.
    if (!m_Won) {
        return;
    }
    // Stops the delayed grant, since the call below does its work now.
    StopRoutine(m_GrantRoutine);
    Grant();
}

void UIGameOverPanel::HandleAdvertSuccess() {
    Detail::SetActive(m_WatchAdRoot, false);
    Detail::SetActive(m_BonusCoinsRoot, true);
    // Assigned rather than added, so a repeated success event leaves the total at twice the base:
    // 50 and 50 stay 100.
    m_BonusCredits = m_BaseCredits;
    if (UINumberLabel* bonus = m_BonusCreditsNum.Get()) {
        bonus->ChangeValue(0, m_BonusCredits);
    }
    // Kept before the total is overwritten, so the number counts on from its old value.
    const int previous = m_TotalCredits;
    m_TotalCredits = m_BaseCredits + m_BonusCredits;
    if (UINumberLabel* total = m_TotalCreditsNum.Get()) {
        total->ChangeValue(previous, m_TotalCredits);
    }
    // OnScrollFolded reads this flag and skips the interstitial for a player who has watched an
    // advert.
    m_WasRewardedAdWatched = true;
    if (UIButton* button = m_ContinueButton.Get()) {
        button->SetInteractable(!m_Closing);
    }
    // Before the grant nothing is paid here, because Grant will include the bonus. After it only
    // the added part is due: 100 less 50 paid leaves 50.
    if (m_Granted) {
        PayDifference();
    }
}

void UIGameOverPanel::OnClosing() {
    // SetChoicesInteractable leaves this button alone, so without this step an advert could still
    // be started while the scroll closes.
    if (RVButtonView* advert = m_WatchAdButton.Get(); advert != nullptr && advert->Button() != nullptr) {
        advert->Button()->SetInteractable(false);
    }
}

void UIGameOverPanel::OnScrollFolded() {
    if (!m_WasRewardedAdWatched) {
        AdsManager::Instance().ShowInterstitialAd(false);
    }
}

} // namespace Orvel
