/*
 * Runs one spin of a two-ring reward wheel, from the button press to the payout and the closing
 * fade. A press, for the bonus button after its advert, rolls a slot in PrepareRewardsToClaim and
 * turns the wheel to it in InitSpinEnd. The spinner's stop event then starts CollectReward, which
 * pulses the won icons, waits, and calls ApplyReward. The result is settled before the wheel
 * moves, so the turn only displays it. m_WatchedAD chooses between the standard and the bonus
 * payout, while m_Paid and m_Closing keep payout and closing to one run each.
 */
#include "screens/rewards/SpinningWheelPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/values/BigInt.h"
#include "engine/values/CompositeFormat.h"
#include "progression/wheel/WheelOfFortuneSpinner.h"
#include "progression/wheel/WheelOfFortuneUtils.h"
#include "screens/rewards/UIGoldRewardPanel.h"
#include "services/ads/AdsManager.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/Fade.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace WheelPanelDetail {

// Seconds for one full turn of the light, which makes 12 degrees a second.
constexpr float LIGHT_TURN_SECONDS = 30;

// Callers pass the result of a handle directly, so a missing button, or a button without a label,
// is skipped.
void SetLabelKey(UIButton* button, std::string_view key) {
    if (UILabel* label = button != nullptr ? button->Label() : nullptr) {
        label->SetLocalizationKey(key);
    }
}

void SetActive(const Engine::Handle<Engine::Object>& object, bool active) {
    if (Engine::Object* o = object.Get()) {
        o->SetActive(active);
    }
}

} // namespace WheelPanelDetail

// The reward, image and label lists run in parallel: index i means the same slot in each of them,
// and the standard and bonus lists are paired by that index too. Reordering one list alone would
// pulse the wrong icon or pay the wrong standard reward.
void SpinningWheelPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("ClaimBonusRewardButton", m_ClaimBonusRewardButton);
    fields.Required("ClaimStandardRewardButton", m_ClaimStandardRewardButton);
    fields.Required("CloseButton", m_CloseButton);
    fields.Optional("LightShadow", m_LightShadow);
    fields.Required("WheelOfFortuneStandardRewards", m_WheelOfFortuneStandardRewards);
    fields.Required("StandardWheelRewardsImages", m_StandardWheelRewardsImages);
    fields.Required("WheelOfFortuneBonusRewards", m_WheelOfFortuneBonusRewards);
    fields.Required("BonusWheelRewardsImages", m_BonusWheelRewardsImages);
    fields.Optional("StandardWheelRewardsLabels", m_StandardWheelRewardsLabels);
    fields.Optional("BonusWheelRewardsLabels", m_BonusWheelRewardsLabels);
    fields.Optional("BonusBackgroundShadow", m_BonusBackgroundShadow);
    fields.Optional("BonusIndicatorImage", m_BonusIndicatorImage);
    fields.Optional("PulseSizeIncrease", m_PulseSizeIncrease);
    fields.Optional("PulseDuration", m_PulseDuration);
    fields.Optional("PulseDelay", m_PulseDelay);
    fields.Optional("PulseRoutineDuration", m_PulseRoutineDuration);
}

void SpinningWheelPanel::OnCreate() {
    UIPanel::OnCreate();
    // The spinner has to be found before Bind, which subscribes to its stop event through
    // m_Spinner. Without a spinner the buttons still bind, but no stop event reaches ClaimReward.
    if (auto* spinner = GetObject().GetComponentInChildren<WheelOfFortuneSpinner>(true)) {
        m_Spinner = Engine::Handle<WheelOfFortuneSpinner>(spinner);
        spinner->Initialize();
    }
    WheelPanelDetail::SetLabelKey(m_ClaimStandardRewardButton.Get(), CLAIM_KEY);
    WheelPanelDetail::SetLabelKey(m_ClaimBonusRewardButton.Get(), CLAIM_BONUS_KEY);
    Bind();
    // The bonus images set the count for both rings. The lambda checks the index against each list
    // and skips empty handles, so lists of unequal length are not read past their end.
    for (std::size_t i = 0; i < m_BonusWheelRewardsImages.size(); ++i) {
        auto setIcon = [i](const auto& images, const auto& slots) {
            Engine::Image* image = i < images.size() ? images[i].Get() : nullptr;
            const WheelOfFortuneReward* slot = i < slots.size() ? slots[i].Get() : nullptr;
            if (image != nullptr && slot != nullptr) {
                image->SetSprite(slot->RewardIcon().value);
            }
        };
        setIcon(m_StandardWheelRewardsImages, m_WheelOfFortuneStandardRewards);
        setIcon(m_BonusWheelRewardsImages, m_WheelOfFortuneBonusRewards);
    }
    WriteSlotAmounts();
    if (Engine::Object* light = m_LightShadow.Get()) {
        // The tween's callbacks hold a handle instead of the raw pointer, because an endless tween
        // could call them after the light is gone. The getter then answers 0 and the setter does
        // nothing.
        const Engine::Handle<Engine::Object> target(*light);
        const float start = light->LocalRotation();
        // Each loop adds another 360 degrees to where the last one ended: from a start of 15 the
        // light runs to 375, then to 735. Linear easing keeps the speed even, so the join between
        // two loops does not show.
        Engine::Tween& rotate = GetRuntime()
                                    .Tweens()
                                    .To<float>([target] { return target ? target->LocalRotation() : 0.0f; },
                                               [target](const float& degrees) {
                                                   if (Engine::Object* o = target.Get()) {
                                                       o->SetLocalRotation(degrees);
                                                   }
                                               },
                                               start + 360, WheelPanelDetail::LIGHT_TURN_SECONDS)
                                    .From(start)
                                    .SetEase(Engine::Ease::Linear)
                                    .SetLoops(-1, Engine::LoopType::Incremental)
                                    .SetTarget(*light);
        // Kept because the tween never ends by itself; HandleClosePressed or OnDestroy kills it
        // through this handle.
        m_RotationTween = Engine::Handle<Engine::Tween>(rotate);
    }
}

void SpinningWheelPanel::WriteSlotAmounts() {
    const LocalizationManager* localization = LocalizationManager::Instance();
    // Without a localization manager the minutes fall back to a plain pattern, so an amount of 5
    // reads "5'".
    const std::string minutes = localization != nullptr ? localization->GetLocalizedText(SLOT_MINUTES_KEY) : "{0}'";
    // One writer serves both rings, and only the gold pattern differs between them. A gold slot of
    // 50 reads "50" on the standard ring and "+50" on the bonus ring. The loop stops at the
    // shorter of the two lists.
    auto write = [&minutes](const auto& labels, const auto& slots, std::string_view goldFormat) {
        for (std::size_t i = 0; i < labels.size() && i < slots.size(); ++i) {
            UILabel* label = labels[i].Get();
            const WheelOfFortuneReward* slot = slots[i].Get();
            if (label == nullptr || slot == nullptr) {
                continue;
            }
            // Every type other than gold is written with the minutes pattern.
            const bool gold = slot->Type() == WheelOfFortuneRewardType::Gold;
            label->SetRawText(Engine::FormatText(gold ? goldFormat : std::string_view(minutes), slot->Amount()));
        }
    };
    write(m_StandardWheelRewardsLabels, m_WheelOfFortuneStandardRewards, "{0}");
    write(m_BonusWheelRewardsLabels, m_WheelOfFortuneBonusRewards, "+{0}");
}

// Each listener added here needs its counterpart in Unbind, with the same object and method, or it
// would stay registered after the panel is destroyed.
void SpinningWheelPanel::Bind() {
    if (UIButton* button = m_ClaimStandardRewardButton.Get()) {
        button->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &SpinningWheelPanel::HandleStandardPressed));
    }
    if (UIButton* button = m_ClaimBonusRewardButton.Get()) {
        button->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &SpinningWheelPanel::HandleBonusPressed));
    }
    if (UIButton* button = m_CloseButton.Get()) {
        button->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &SpinningWheelPanel::HandleCloseButton));
    }
    // This link carries the spin on to the payout: ClaimReward runs when the wheel has stopped,
    // not when a button is pressed.
    if (WheelOfFortuneSpinner* spinner = m_Spinner.Get()) {
        spinner->OnWheelStopped.AddListener(ZarnTools::Callback<float>(this, &SpinningWheelPanel::ClaimReward));
    }
}

void SpinningWheelPanel::Unbind() {
    if (UIButton* button = m_ClaimStandardRewardButton.Get()) {
        button->OnPressed.RemoveListener(
            ZarnTools::Callback<UIButton&>(this, &SpinningWheelPanel::HandleStandardPressed));
    }
    if (UIButton* button = m_ClaimBonusRewardButton.Get()) {
        button->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &SpinningWheelPanel::HandleBonusPressed));
    }
    if (UIButton* button = m_CloseButton.Get()) {
        button->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &SpinningWheelPanel::HandleCloseButton));
    }
    if (WheelOfFortuneSpinner* spinner = m_Spinner.Get()) {
        spinner->OnWheelStopped.RemoveListener(ZarnTools::Callback<float>(this, &SpinningWheelPanel::ClaimReward));
    }
}

void SpinningWheelPanel::OnDestroy() {
    Unbind();
    // The pulses loop without end, so they are stopped here. A tween that is already gone yields
    // null from its handle and is passed over.
    for (auto& tween : m_Tweens) {
        if (Engine::Tween* t = tween.Get()) {
            t->Kill();
        }
    }
    m_Tweens.clear();
    if (Engine::Tween* rotate = m_RotationTween.Get()) {
        rotate->Kill();
    }
    UIPanel::OnDestroy();
}

void SpinningWheelPanel::HandleStandardPressed(UIButton& /*button*/) {
    ClaimStandardReward();
}

void SpinningWheelPanel::HandleBonusPressed(UIButton& /*button*/) {
    ClaimBonusReward();
}

void SpinningWheelPanel::HandleCloseButton(UIButton& /*button*/) {
    HandleClosePressed();
}

// The spin is counted at the press, before anything is rolled. The bonus button counts in the same
// way, so the statistic grows whatever the advert's result.
void SpinningWheelPanel::ClaimStandardReward() {
    OrvelApp::Instance().GetPlayerProfile().PlayerStatistics.AddToStatistic(EPlayerStatisticType::SpinWheel,
                                                                            Engine::BigInt(1));
    // This flag belongs to the utility class and not to the panel, so its value outlasts this
    // wheel. ApplyReward does not read it; the payout goes by m_WatchedAD.
    WheelOfFortuneUtils::IsAdWatched = false;
    // The roll has to come before InitSpinEnd, which sends the wheel to the m_TargetAngle computed
    // here.
    PrepareRewardsToClaim();
    WheelPanelDetail::SetActive(m_BonusBackgroundShadow, true);
    WheelPanelDetail::SetActive(m_BonusIndicatorImage, false);
    InitSpinEnd();
}

void SpinningWheelPanel::ClaimBonusReward() {
    OrvelApp::Instance().GetPlayerProfile().PlayerStatistics.AddToStatistic(EPlayerStatisticType::SpinWheel,
                                                                            Engine::BigInt(1));
    WheelOfFortuneUtils::IsAdWatched = true;
    // Both buttons rest while the advert runs, so that one press asks for one advert.
    for (UIButton* button : {m_ClaimStandardRewardButton.Get(), m_ClaimBonusRewardButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
    // The advert may end after the panel has been destroyed. The callback then finds an empty
    // handle and drops the result.
    const Engine::Handle<SpinningWheelPanel> self(this);
    AdsManager::Instance().ShowRewardedAd([self](AdsManager::AdResult result) {
        if (SpinningWheelPanel* panel = self.Get()) {
            panel->HandleAdShowedResult(static_cast<int>(result));
        }
    });
}

void SpinningWheelPanel::HandleAdShowedResult(int result) {
    switch (static_cast<AdsManager::AdResult>(result)) {
    case AdsManager::AdResult::Completed:
        m_WatchedAD = true;
        PrepareRewardsToClaim();
        InitSpinEnd();
        break;
    // The wheel still turns after a failed or skipped advert. m_WatchedAD is not set here, so
    // ApplyReward takes the standard branch.
    case AdsManager::AdResult::Failed:
    case AdsManager::AdResult::Skipped:
        PrepareRewardsToClaim();
        InitSpinEnd();
        break;
    default:
        break;
    }
}

void SpinningWheelPanel::HandleAdShowedSuccess() {
    m_WatchedAD = true;
    PrepareRewardsToClaim();
    InitSpinEnd();
}

// Opens no popup itself: it rolls and spins without setting m_WatchedAD, the same steps as for a
// skipped result.
void SpinningWheelPanel::ShowAdSkippedPopup() {
    PrepareRewardsToClaim();
    InitSpinEnd();
}

void SpinningWheelPanel::ShowAdFailedPopup() {
    PrepareRewardsToClaim();
    InitSpinEnd();
}

// Only the bonus ring is rolled. The slot it gives also fixes the standard reward and the stopping
// angle, so all three always belong to one slot. If the roll lands on bonus slot 2, m_Reward is
// standard slot 2.
void SpinningWheelPanel::PrepareRewardsToClaim() {
    const WheelOfFortuneUtils::Set bonus(m_WheelOfFortuneBonusRewards);
    const int total = WheelOfFortuneUtils::GetMaxRollValue(bonus);
    // A total of zero or less skips the random draw and looks up roll 0.
    const int roll = total > 0 ? GetRuntime().GetRandom().Range(0, total) : 0;
    m_BonusReward = Engine::Handle<WheelOfFortuneReward>(WheelOfFortuneUtils::GetReward(roll, bonus));
    const int index = WheelOfFortuneUtils::GetIndexByReward(m_BonusReward.Get(), bonus);
    // The cast to an unsigned type lets one comparison cover both ends: an index of -1 would
    // become a huge number, fail the bound and leave m_Reward empty.
    m_Reward = static_cast<std::size_t>(index) < m_WheelOfFortuneStandardRewards.size()
                   ? m_WheelOfFortuneStandardRewards[static_cast<std::size_t>(index)]
                   : Engine::Handle<WheelOfFortuneReward>();
    m_TargetAngle = WheelOfFortuneUtils::GetAngleByReward(bonus, m_BonusReward.Get());
}

void SpinningWheelPanel::InitSpinEnd() {
    if (WheelOfFortuneSpinner* spinner = m_Spinner.Get()) {
        // The angle loses its fraction here, so 137.5 is passed on as 137.
        spinner->Twist(LOOPS_TILL_STOP, static_cast<int>(m_TargetAngle));
    }
    // Both claim buttons go once the wheel turns, so that neither can start a second roll while
    // this one is being shown. The close button stays.
    for (UIButton* button : {m_ClaimStandardRewardButton.Get(), m_ClaimBonusRewardButton.Get()}) {
        if (button != nullptr) {
            button->Hide();
        }
    }
}

// The stopping speed is not used. Payment waits for the routine, which gives the won icons time to
// pulse first.
void SpinningWheelPanel::ClaimReward(float /*speed*/) {
    m_ClaimRewardRoutine = StartRoutine(CollectReward());
}

Engine::Routine SpinningWheelPanel::CollectReward() {
    const int index = WheelOfFortuneUtils::GetIndexByReward(m_BonusReward.Get(),
                                                            WheelOfFortuneUtils::Set(m_WheelOfFortuneBonusRewards));
    // The same unsigned comparison as in PrepareRewardsToClaim: an index outside a list starts no
    // pulse, and the payout still follows.
    const auto at = static_cast<std::size_t>(index);
    // The bonus icon pulses only when the advert was watched in full; the standard icon of the
    // same slot pulses either way.
    if (m_WatchedAD && at < m_BonusWheelRewardsImages.size()) {
        StartPulseTween(m_BonusWheelRewardsImages[at].Get());
    }
    if (at < m_StandardWheelRewardsImages.size()) {
        StartPulseTween(m_StandardWheelRewardsImages[at].Get());
    }
    // The pulses never finish, so the wait is a fixed time of its own instead of waiting for a
    // tween to end.
    co_await Engine::Wait::Seconds(m_PulseRoutineDuration);
    // Emptied first, because ApplyReward may close the panel and this routine has nothing left to
    // wait for.
    m_ClaimRewardRoutine = {};
    ApplyReward();
}

void SpinningWheelPanel::StartPulseTween(Engine::Image* image) {
    if (image == nullptr) {
        return;
    }
    Engine::Object& object = image->GetObject();
    // Handed to ScaleTo as the scale to reach, not as an amount added to the present one.
    const float size = m_PulseSizeIncrease;
    Engine::Tween& pulse = GetRuntime()
                               .Tweens()
                               .ScaleTo(object, size, m_PulseDuration)
                               .SetDelay(m_PulseDelay)
                               .SetLoops(-1, Engine::LoopType::Yoyo);
    // Recorded so that OnDestroy can kill it; with endless Yoyo loops the icon would otherwise
    // keep growing and shrinking.
    m_Tweens.emplace_back(pulse);
}

std::string SpinningWheelPanel::MinutesText(const WheelOfFortuneReward& reward) const {
    const LocalizationManager* localization = LocalizationManager::Instance();
    // Uses a longer pattern than the slot labels: without localization an amount of 5 reads "5
    // min!".
    const std::string format = localization != nullptr ? localization->GetLocalizedText(MINUTES_KEY) : "{0} min!";
    return Engine::FormatText(format, reward.Amount());
}

void SpinningWheelPanel::ApplyReward() {
    // A wheel that is closing pays nothing, even when its collection ends during the fade.
    if (m_Paid || m_Closing) {
        return;
    }
    // Set before any reward is touched, so a second call returns at the guard above.
    m_Paid = true;
    UIManager* manager = UIManager::Existing();
    // The panel may be null, for want of a manager or because none was created. Each use below is
    // therefore checked, while the rewards' own Initialize calls do not depend on it.
    auto* panel = manager != nullptr ? manager->CreatePanel<UIGoldRewardPanel>(PanelID::GoldRewardPanel) : nullptr;
    if (panel != nullptr) {
        panel->InitializeButtons(false, PanelID::SpinningWheel);
        panel->Hide();
    }
    if (m_WatchedAD) {
        // Rolls again only if one of the two handles is empty; normally both were filled before
        // the spin.
        if (!m_Reward || !m_BonusReward) {
            PrepareRewardsToClaim();
        }
        WheelOfFortuneReward* standard = m_Reward.Get();
        WheelOfFortuneReward* bonus = m_BonusReward.Get();
        if (standard != nullptr && bonus != nullptr) {
            // Two gold rewards share the panel, the standard amount as the value and the bonus
            // amount as the added text. Any other pairing shows the bonus as minutes.
            if (standard->Type() == WheelOfFortuneRewardType::Gold && bonus->Type() == WheelOfFortuneRewardType::Gold) {
                if (panel != nullptr) {
                    const auto amount = Engine::BigInt::TryParse(standard->Amount());
                    // An amount that does not parse as a number is shown as the text it came in.
                    panel->SetRewardCurrencyValue(amount ? amount->ToString() : standard->Amount());
                    panel->SetBonusText(BONUS_FORMAT, bonus->Amount());
                    panel->SetBonusRewardIcon(bonus->RewardIcon());
                    panel->SetStandardRewardIcon(standard->RewardIcon());
                }
            } else if (panel != nullptr) {
                panel->SetChangeValueRewardEarned(MinutesText(*bonus));
            }
            bonus->Initialize();
        }
    } else {
        if (!m_Reward) {
            PrepareRewardsToClaim();
        }
        if (WheelOfFortuneReward* standard = m_Reward.Get()) {
            if (standard->Type() == WheelOfFortuneRewardType::Gold) {
                if (panel != nullptr) {
                    panel->SetRewardCurrencyValue(standard->Amount());
                }
            } else {
                // The minutes stand where the gold would; the panel grants nothing for a text.
                if (panel != nullptr && standard->Type() == WheelOfFortuneRewardType::NoAds) {
                    panel->SetChangeValueRewardEarned(MinutesText(*standard));
                }
                standard->Initialize();
            }
        }
    }
    if (panel != nullptr && m_Reward) {
        panel->SetStandardRewardIcon(m_Reward->RewardIcon());
    }
    // The paid wheel leaves by the same path as the close button. This call sets m_Closing, which
    // is why the guard at the top has to run before the payout and not after it.
    HandleClosePressed();
}

void SpinningWheelPanel::HandleClosePressed() {
    // Reached from the close button and from the end of ApplyReward; the flag lets only the first
    // of them start a fade.
    if (m_Closing) {
        return;
    }
    m_Closing = true;
    if (Engine::Tween* rotate = m_RotationTween.Get()) {
        rotate->Kill();
    }
    // Emptied after the kill, so OnDestroy finds no tween here to kill again.
    m_RotationTween = {};
    if (UIButton* close = m_CloseButton.Get()) {
        close->SetInteractable(false);
    }
    Orvel::Fade* fade = GetFade();
    // With no fade to wait for, the panel closes at once.
    if (fade == nullptr) {
        Close();
        return;
    }
    // The fade calls back later, when the panel may already be gone, so the callback asks the
    // handle first.
    const Engine::Handle<SpinningWheelPanel> self(this);
    fade->FadeOut(
        [self] {
            if (SpinningWheelPanel* panel = self.Get()) {
                panel->Close();
            }
        },
        false, 0, true);
}

} // namespace Orvel
