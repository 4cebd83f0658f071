/*
 * Fills the card from a finished notice or from a tracked quest's progress, animates its check
 * mark and carries out a claim pressed on it. Filling sets the texts and images, shows or hides
 * the claim button and hides or shrinks the check mark; SetScaleTween later grows it and raises
 * OnCheckmarkScaledUp. A press runs from HandleClaimPressed to CarryOutClaim, at once or after the
 * game over panel has closed. m_DoneQuest is the quest such a claim pays, while m_ClaimListener
 * and m_WaitingGameOver remember which listeners have to come off again.
 */
#include "screens/quests/QuestNotification.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "progression/notices/Notification.h"
#include "progression/quests/QuestsManager.h"
#include "screens/quests/QuestRewardClaim.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

void NoticeSetActive(const Engine::Handle<Engine::Object>& object, bool active) {
    if (Engine::Object* live = object.Get()) {
        live->SetActive(active);
    }
}

} // namespace

void QuestNotification::DescribeFields(Engine::Fields& fields) {
    fields.Required("QuestTitle", m_QuestTitle);
    fields.Required("TitleBackgroundImage", m_TitleBackgroundImage);
    fields.Required("QuestScroll", m_QuestScroll);
    fields.Required("ContentText", m_ContentText);
    fields.Required("ProggresQuestBar", m_ProggresQuestBar);
    fields.Required("BoxProgressBar", m_BoxProgressBar);
    fields.Required("CheckmarkImage", m_CheckmarkImage);
    fields.Optional("CheckmarkScaleUpDuration", m_CheckmarkScaleUpDuration);
    fields.Required("ClaimButton", m_ClaimButton);
}

void QuestNotification::ShowNotification(const Notification& notification) {
    NoticeSetActive(m_BoxProgressBar, false);
    if (UILabel* content = m_ContentText.Get()) {
        content->GetObject().SetActive(true);
        content->SetRawText(notification.ContentText);
    }
    if (Engine::Image* check = m_CheckmarkImage.Get()) {
        check->GetObject().SetActive(true);
    }
    // Kept until the claim is paid or the quest turns out not to be claimable; while it is null,
    // CarryOutClaim does nothing.
    m_DoneQuest = notification.Quest;
    if (UILabel* title = m_QuestTitle.Get()) {
        title->SetLocalizationKey(notification.TitleKey);
    }
    if (notification.Reward) {
        SetClaimShown(true);
        if (UIButton* claim = m_ClaimButton.Get()) {
            // An earlier press may have disabled the button while it waited for the game over
            // panel, so each rewarded notice enables it again.
            claim->SetInteractable(true);
            if (UILabel* label = claim->Label()) {
                label->SetLocalizationKey(CLAIM_KEY);
            }
        }
        ArmClaim();
    } else {
        SetClaimShown(false);
    }
    if (Engine::Image* background = m_TitleBackgroundImage.Get()) {
        background->SetColor(notification.ColorBgc);
    }
    if (Engine::Image* scroll = m_QuestScroll.Get(); scroll != nullptr && !notification.SpriteScroll.empty()) {
        scroll->SetSprite(notification.SpriteScroll);
    }
    // Shrinks the check mark so that SetScaleTween has something to grow. This also kills the
    // tween of the previous notice, whose end could otherwise raise OnCheckmarkScaledUp and send
    // the new notice away early.
    ScaleCheckmark(0.0F, m_TweenScale, 0.0F, false);
}

void QuestNotification::ShowTrackQuest(ZarnTools::Quest& quest) {
    const QuestDefinition& data = *quest.QuestData;
    if (UILabel* content = m_ContentText.Get()) {
        content->GetObject().SetActive(true);
    }
    NoticeSetActive(m_BoxProgressBar, true);
    if (UILabel* title = m_QuestTitle.Get()) {
        title->SetLocalizationKey(data.TitleKey);
    }
    if (Engine::Image* background = m_TitleBackgroundImage.Get()) {
        background->SetColor(data.Decoration().ForegroundColor);
    }
    if (Engine::Image* scroll = m_QuestScroll.Get(); scroll != nullptr && !data.Decoration().Icon.empty()) {
        scroll->SetSprite(data.Decoration().Icon);
    }
    // The first task stands for the whole quest here; a quest without tasks shows neither check
    // mark nor button.
    const TaskDefinition* task = data.Tasks.empty() ? nullptr : data.Tasks.front().get();
    Engine::Image* check = m_CheckmarkImage.Get();
    if (task == nullptr) {
        if (check != nullptr) {
            check->GetObject().SetActive(false);
        }
        SetClaimShown(false);
        return;
    }
    if (UILabel* content = m_ContentText.Get()) {
        content->SetRawText(Notification::TaskText(*task));
    }
    // Only a progress of exactly 1 counts as complete: at 0.99 the bar is filled to 0.99 and both
    // check mark and button stay hidden.
    const bool complete = task->Progress == 1.0F;
    if (check != nullptr) {
        check->GetObject().SetActive(complete);
    }
    SetClaimShown(complete);
    if (complete) {
        ScaleCheckmark(0.0F, m_TweenScale, 0.0F, false);
        ArmClaim();
    }
    if (Engine::Image* bar = m_ProggresQuestBar.Get()) {
        bar->SetFillAmount(task->Progress);
    }
}

// Hiding the button also disarms it and drops a claim still waiting for the game over panel.
// Showing it does not connect the press, so callers follow up with ArmClaim.
void QuestNotification::SetClaimShown(bool shown) {
    if (UIButton* claim = m_ClaimButton.Get()) {
        claim->GetObject().SetActive(shown);
    }
    if (!shown) {
        DisarmClaim();
    }
}

void QuestNotification::ArmClaim() {
    // The card is reused, so the old connection must go first, or one press would run the handler
    // twice.
    DisarmClaim();
    if (UIButton* claim = m_ClaimButton.Get()) {
        m_ClaimListener = claim->OnClick.Connect(*this, [this] { HandleClaimPressed(); });
    }
}

// An id of 0 means that nothing is connected, which lets this run repeatedly and before the first
// ArmClaim.
void QuestNotification::DisarmClaim() {
    if (UIButton* claim = m_ClaimButton.Get(); claim != nullptr && m_ClaimListener != 0) {
        claim->OnClick.Disconnect(m_ClaimListener);
    }
    m_ClaimListener = 0;
    StopWaitingForGameOver();
}

// While a game over panel exists, the claim is put off until that panel closes, and the button is
// disabled so that it cannot be pressed again meanwhile.
void QuestNotification::HandleClaimPressed() {
    UIManager* ui = UIManager::Instance();
    UIPanel* gameOver = ui != nullptr ? ui->GetPanel(PanelID::GameOver) : nullptr;
    if (gameOver == nullptr) {
        CarryOutClaim();
        return;
    }
    if (UIButton* claim = m_ClaimButton.Get()) {
        claim->SetInteractable(false);
    }
    // Removes a listener left on an earlier panel, so that one closing leads to one claim.
    StopWaitingForGameOver();
    m_WaitingGameOver = Engine::Handle<UIPanel>(gameOver);
    gameOver->OnPanelClose.AddListener({this, &QuestNotification::HandleGameOverClosed});
}

void QuestNotification::HandleGameOverClosed(PanelID /*panel*/) {
    // The listener comes off before the claim, so a later closing of the same panel cannot claim
    // again.
    StopWaitingForGameOver();
    CarryOutClaim();
}

void QuestNotification::StopWaitingForGameOver() {
    if (UIPanel* gameOver = m_WaitingGameOver.Get()) {
        gameOver->OnPanelClose.RemoveListener({this, &QuestNotification::HandleGameOverClosed});
    }
    m_WaitingGameOver = {};
}

void QuestNotification::CarryOutClaim() {
    if (m_DoneQuest == nullptr) {
        return;
    }
    bool claimed = false;
    // The flag decides what follows, not the returned panel: a reward can be paid without a panel,
    // and the result is null then too.
    ClaimQuestWithRewardPanel(OrvelApp::Instance().GetGlobalGameplayCore().QuestsManager(), m_DoneQuest, &claimed);
    if (!claimed) {
        // Another quest's reward still shows, or this one was claimed already: the press may come again.
        if (UIButton* claim = m_ClaimButton.Get()) {
            claim->SetInteractable(true);
        }
        // Tells the two failures apart. A quest that is still claimable was only held up by
        // another reward panel and keeps its enabled button; one that is no longer claimable is
        // dropped and its button hidden.
        if (!OrvelApp::Instance().GetGlobalGameplayCore().QuestsManager().IsClaimable(m_DoneQuest)) {
            m_DoneQuest = nullptr;
            SetClaimShown(false);
        }
        return;
    }
    m_DoneQuest = nullptr;
    SetClaimShown(false);
}

// Runs one check mark tween at a time, replacing the one before. With raiseAtEnd,
// OnCheckmarkScaledUp follows when the tween completes, or immediately if there is no check mark
// image, so whoever waits for the event is not left hanging.
void QuestNotification::ScaleCheckmark(float scale, float duration, float delay, bool raiseAtEnd) {
    DestroyTweenScale();
    Engine::Image* check = m_CheckmarkImage.Get();
    if (check == nullptr) {
        if (raiseAtEnd) {
            OnCheckmarkScaledUp.Invoke();
        }
        return;
    }
    Engine::Tween& tween = GetRuntime()
                               .Tweens()
                               .ScaleTo(check->GetObject(), scale, duration)
                               .SetDelay(delay)
                               .SetTarget(*this)
                               .OnComplete([this, raiseAtEnd] {
                                   // Cleared before the event, so that a listener which starts a
                                   // new check mark tween does not have its handle wiped
                                   // afterwards.
                                   ScaleTween = {};
                                   if (raiseAtEnd) {
                                       OnCheckmarkScaledUp.Invoke();
                                   }
                               });
    ScaleTween = Engine::Handle<Engine::Tween>(tween);
}

void QuestNotification::SetScaleTween() {
    ScaleCheckmark(1.0F, m_CheckmarkScaleUpDuration, CHECKMARK_DELAY, true);
}

void QuestNotification::DestroyTweenScale() {
    if (Engine::Tween* tween = ScaleTween.Get()) {
        tween->Kill();
    }
    ScaleTween = {};
}

// Only the tween ends when the card is hidden. The claim connection and a wait for the game over
// panel stay, so a claim pressed before the card slid out is still carried out when that panel
// closes.
void QuestNotification::OnDisable() {
    DestroyTweenScale();
}

void QuestNotification::OnDestroy() {
    DestroyTweenScale();
    DisarmClaim();
}

} // namespace Orvel
