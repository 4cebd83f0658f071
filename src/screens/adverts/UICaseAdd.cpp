/*
 * Runs a chest that gives its reward for one rewarded advert and then locks itself for a waiting
 * time. A press leads through the permission check to the advert, and a successful result fills
 * the reward panel, saves the next deadline under CaseAddData and starts the countdown. The lock
 * is not saved as such: on create and on enable it is worked out from the saved deadline.
 * SwitchStatusCaseSprite is the one place that changes the lock and the chest's look together.
 */
#include "screens/adverts/UICaseAdd.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "screens/rewards/UIGoldRewardPanel.h"
#include "services/ads/RewardedAdRequest.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/save/SaveManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

constexpr double CaseTickSeconds = 1;

} // namespace

void UICaseAdd::DescribeFields(Engine::Fields& fields) {
    fields.Required("ChestButton", m_ChestButton);
    fields.Required("ChestImage", m_ChestImage);
    fields.Optional("ChestAddImage", m_ChestAddImage);
    fields.Optional("ChestLabel", m_ChestLabel);
    fields.Required("RewardValue", m_RewardValue);
    fields.Required("OpenCaseImage", m_OpenCaseImage);
    fields.Required("CloseCaseImage", m_CloseCaseImage);
}

void UICaseAdd::OnCreate() {
    m_RewardTime = GameClock().LocalNow();
    Initialize();
}

void UICaseAdd::Initialize() {
    Bind();
    CheckRewardTime();
}

void UICaseAdd::OnEnable() {
    CheckRewardTime();
}

void UICaseAdd::OnDisable() {
    // Stopping loses nothing, since OnEnable reads the deadline from the save and starts a new
    // countdown.
    StopRoutine(m_CountingDownReward);
}

void UICaseAdd::UnInitialize() {
    Unbind();
    // Drops the listeners that others have added too, and Initialize does not bring them back;
    // they must subscribe again.
    OnContinuePressed.RemoveAllListeners();
    StopRoutine(m_CountingDownReward);
}

void UICaseAdd::OnDestroy() {
    UnInitialize();
}

void UICaseAdd::Bind() {
    if (m_Bound) {
        return;
    }
    if (UIButton* chest = m_ChestButton.Get()) {
        chest->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UICaseAdd::HandlePressed));
        // Set only once the button was found, so a call made without a button leaves the next
        // Initialize free to try again.
        m_Bound = true;
    }
}

void UICaseAdd::Unbind() {
    if (UIButton* chest = m_ChestButton.Get()) {
        chest->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UICaseAdd::HandlePressed));
    }
    m_Bound = false;
}

void UICaseAdd::CheckRewardTime() {
    const std::optional<Engine::DateTime> saved = m_NoAdsTimerUtils.TryLoadLocalTime(CaseAddData);
    // No saved deadline means that no wait is pending: the chest is unlocked and its label empty.
    // This differs from a wait that has ended, where the label keeps the formatted zero time.
    if (!saved) {
        SwitchStatusCaseSprite(false);
        if (UILabel* label = m_ChestLabel.Get()) {
            label->SetRawText("");
        }
        return;
    }
    m_RewardTime = *saved;
    // Initialize and OnEnable can both get here, so the earlier routine is stopped before a new
    // one takes over the handle.
    StopRoutine(m_CountingDownReward);
    m_CountingDownReward = StartRoutine(CountingDownReward());
}

Engine::Routine UICaseAdd::CountingDownReward() {
    // The chest locks before the first check. If the deadline has already passed, the loop breaks
    // without waiting and the chest is unlocked again in the same step.
    SwitchStatusCaseSprite(true);
    for (;;) {
        const Engine::TimeSpan left = m_NoAdsTimerUtils.GetTimeRewardCalculate(m_RewardTime);
        if (left.Ticks() <= 0) {
            break;
        }
        if (UILabel* label = m_ChestLabel.Get()) {
            label->SetRawText(NoAdsTimerUtils::FormatCountingDown(left));
        }
        co_await Engine::Wait::Seconds(CaseTickSeconds);
    }
    SwitchStatusCaseSprite(false);
    if (UILabel* label = m_ChestLabel.Get()) {
        label->SetRawText(NoAdsTimerUtils::FormatCountingDown(Engine::TimeSpan()));
    }
}

// The open look stands for the locked state: the reward has been taken and the wait is running.
// True therefore disables the button, fades the badge to LOCKED_BADGE_ALPHA and shows the open
// sprite; false restores alpha 1 and the closed sprite.
void UICaseAdd::SwitchStatusCaseSprite(bool isOpen) {
    m_Locked = isOpen;
    if (UIButton* chest = m_ChestButton.Get()) {
        chest->SetInteractable(!isOpen);
    }
    if (Engine::Image* badge = m_ChestAddImage.Get()) {
        Engine::Color color = badge->GetColor();
        color.a = isOpen ? LOCKED_BADGE_ALPHA : 1;
        badge->SetColor(color);
    }
    if (Engine::Image* image = m_ChestImage.Get()) {
        image->SetSprite(isOpen ? m_OpenCaseImage.value : m_CloseCaseImage.value);
    }
}

bool UICaseAdd::CaseActionAllowed() {
    return OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager().CanPerformAction(
        EPlayerActionType::AdvertisingBoxes);
}

void UICaseAdd::HandlePressed(UIButton& /*button*/) {
    // The two calls check the permission separately. The event needs only that permission, while
    // the advert also needs the chest to be unlocked.
    HandleAction();
    HandleRewardAd();
}

void UICaseAdd::HandleAction() {
    if (CaseActionAllowed()) {
        OnContinuePressed.Invoke();
    }
}

void UICaseAdd::HandleRewardAd() {
    // One advert at a time: a second press while it plays must not open a second reward.
    if (CaseActionAllowed() && !m_Locked) {
        ShowRewardedAdOnce(*this, &UICaseAdd::m_AdvertShowing, &UICaseAdd::HandleRewardAdStatus);
    }
}

void UICaseAdd::HandleRewardAdStatus(AdsManager::AdResult result) {
    if (LogRewardedAdResult(result)) {
        TryShowRewardPanel();
    }
}

void UICaseAdd::TryShowRewardPanel() {
    if (UIManager* manager = UIManager::Instance()) {
        auto* panel = manager->GetPanel<UIRewardPanelCaseAdd>(PanelID::RewardPanelCaseAdd);
        if (panel == nullptr) {
            panel = manager->CreatePanel<UIRewardPanelCaseAdd>(PanelID::RewardPanelCaseAdd);
        }
        if (panel != nullptr) {
            // Only the text of the amount is passed on here; this method adds no currency itself.
            panel->SetChangeValueRewardEarned(std::to_string(m_RewardValue));
        }
        m_RewardPanelCaseAdd = Engine::Handle<UIRewardPanelCaseAdd>(panel);
    }
    m_RewardTime = m_NoAdsTimerUtils.SetNextRewardTime(AddTime());
    // The deadline is saved as well as kept in m_RewardTime, because CheckRewardTime relies on the
    // saved value alone after a disable or a restart.
    m_NoAdsTimerUtils.SaveLocalTime(m_RewardTime, CaseAddData);
    StopRoutine(m_CountingDownReward);
    m_CountingDownReward = StartRoutine(CountingDownReward());
}

void UICaseAdd::HandleMovementComplete() {
    if (UIButton* chest = m_ChestButton.Get()) {
        // Deactivates the whole button object. SwitchStatusCaseSprite changes only whether it
        // reacts, so the end of a countdown does not show it again.
        chest->GetObject().SetActive(false);
    }
}

// A running countdown keeps its m_RewardTime and goes on; the missing key takes effect when
// CheckRewardTime next looks for it.
void UICaseAdd::ClearAllSavedData() {
    ZarnTools::SaveManager::Get().DeleteKey(CaseAddData);
}

} // namespace Orvel
