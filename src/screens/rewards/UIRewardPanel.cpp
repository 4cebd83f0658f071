/*
 * Runs a gold reward from its opening show to its payout and close. OnCreate wires the buttons and
 * hides the main panel, OnStart shakes the scroll, and the end of the shake reveals the panel and
 * starts the count. The end of the count pays the amount and sends the coins. The opener hands
 * over the amount as text in m_CurrencyToEarn before the shake ends, and each later step parses
 * that text again. m_AmountGranted keeps the count and the close from both paying the basic
 * reward, while the doubling advert pays the same amount on top.
 */
#include "screens/rewards/UIRewardPanel.h"

#include <charconv>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "progression/inventory/Inventory.h"
#include "screens/rewards/UISplinePanel.h"
#include "services/analytics/AnalyticsReporter.h"
#include "services/core/ServiceLinks.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/audio/AudioManager.h"
#include "toolkit/time/TimeManagement.h"
#include "ui/controls/RVButtonView.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/numbers/UINumberLabel.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/PopupAnimation.h"
#include "ui/widgets/GoldDisplayTarget.h"

namespace Orvel {
namespace RewardPanelDetail {

constexpr std::string_view CONGRATS_KEY = "game_over_congrats";
constexpr std::string_view WATCH_AD_KEY = "rewards_panel_watch_ad";
constexpr int SHAKE_VIBRATO = 100;
constexpr float SHAKE_RANDOMNESS = 90;

void PlaySound(std::string_view name) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(name, false);
    }
}

void SetActive(const Engine::Handle<Engine::Object>& object, bool active) {
    if (Engine::Object* o = object.Get()) {
        o->SetActive(active);
    }
}

// Empties the handle even when the tween has already gone, so it can be called again on the same
// handle.
void KillTween(Engine::Handle<Engine::Tween>& tween) {
    if (Engine::Tween* t = tween.Get()) {
        t->Kill();
    }
    tween = {};
}

} // namespace RewardPanelDetail

void UIRewardPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("ShakeableObject", m_ShakeableObject);
    fields.Required("RewardIcon", m_RewardIcon);
    fields.Optional("LightObject", m_LightObject);
    fields.Optional("PulseButtonObject", m_PulseButtonObject);
    fields.Required("MainPanel", m_MainPanel);
    fields.Optional("CongratsLabel", m_CongratsLabel);
    fields.Required("RewardEarned", m_RewardEarned);
    fields.Optional("DoubleRewardButton", m_DoubleRewardButton);
    fields.Required("CloseButton", m_CloseButton);
    fields.Optional("InvisibleCloseButton", m_InvisibleCloseButton);
    fields.Optional("PopupAnimation", m_PopupAnimation);
    fields.Optional("ScrollShakeStrength", m_ScrollShakeStrength);
    fields.Optional("ScrollShakeDuration", m_ScrollShakeDuration);
    fields.Optional("PulseSizeIncrease", m_PulseSizeIncrease);
}

// Accepts only text that is a number from its first character to its last. "50" gives 50 and "-5"
// gives -5, while "", "+50", "50 gold" and "2147483648" give nothing.
std::optional<int> UIRewardPanel::ParseAmount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that is not a digit, so the end
    // position must be checked too: "12a" would otherwise pass as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The tests run from the largest bound down, so each one needs only its lower limit. 149 fails the
// first and passes the second, where 150 / 2 is 75; 74 falls through to the one-coin case.
std::optional<SplineVFXType> UIRewardPanel::CoinTypeFor(int amount) {
    if (amount >= MAX_GOLD_VFX) {
        return SplineVFXType::ThreeStarCoin;
    }
    if (amount >= MAX_GOLD_VFX / 2) {
        return SplineVFXType::TwoStarCoin;
    }
    if (amount >= MIN_GOLD_VFX) {
        return SplineVFXType::OneStarCoin;
    }
    return std::nullopt;
}

void UIRewardPanel::OnCreate() {
    UIPanel::OnCreate();
    UIManager* manager = UIManager::Existing();
    m_UIManager = Engine::Handle<UIManager>(manager);
    if (manager != nullptr) {
        auto* spline = manager->GetPanel<UISplinePanel>(PanelID::VFXSplinePanel);
        // A spline panel that is already open is reused; one is created only when the manager has
        // none.
        if (spline == nullptr) {
            spline = manager->CreatePanel<UISplinePanel>(PanelID::VFXSplinePanel);
        }
        if (spline != nullptr) {
            spline->Initialize();
            m_SplinePanel = Engine::Handle<UISplinePanel>(spline);
        }
    }
    Bind();
    if (UILabel* congrats = m_CongratsLabel.Get()) {
        congrats->SetLocalizationKey(RewardPanelDetail::CONGRATS_KEY);
    }
    if (RVButtonView* doubleButton = m_DoubleRewardButton.Get()) {
        if (UIButton* button = doubleButton->Button(); button != nullptr && button->Label() != nullptr) {
            button->Label()->SetLocalizationKey(RewardPanelDetail::WATCH_AD_KEY);
        }
    }
    SetButtonLabels();
    // The claim alone until the opener offers the double.
    InitializeButtons(false, PanelID::Invalid);
    // Sets the pattern before any amount is shown, so that a count ending at 50 reads "+50".
    if (UINumberLabel* amount = m_RewardEarned.Get()) {
        amount->SetTextFormatting("+{0}");
    }
    // Stays hidden until HandleShakeEnded turns it on.
    RewardPanelDetail::SetActive(m_MainPanel, false);
}

void UIRewardPanel::Bind() {
    for (UIButton* button : {m_CloseButton.Get(), m_InvisibleCloseButton.Get()}) {
        if (button != nullptr) {
            button->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UIRewardPanel::HandleClosePressed));
        }
    }
    if (RVButtonView* doubleButton = m_DoubleRewardButton.Get()) {
        doubleButton->OnRvShowSuccess.AddListener(ZarnTools::Callback<>(this, &UIRewardPanel::HandleAdSuccess));
    }
    // HandleShakeEnded raises this event, which is how the pulse waits for the main panel to be
    // visible.
    OnMainPanelOpened.AddListener(ZarnTools::Callback<>(this, &UIRewardPanel::StartPulse));
    if (UINumberLabel* amount = m_RewardEarned.Get()) {
        amount->OnAnimationComplete.AddListener(ZarnTools::Callback<>(this, &UIRewardPanel::HandleRewardStep));
    }
}

// Takes back what Bind added, naming the same object and method for each listener. A subscription
// added to Bind needs its counterpart here.
void UIRewardPanel::Unbind() {
    for (UIButton* button : {m_CloseButton.Get(), m_InvisibleCloseButton.Get()}) {
        if (button != nullptr) {
            button->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UIRewardPanel::HandleClosePressed));
        }
    }
    if (RVButtonView* doubleButton = m_DoubleRewardButton.Get()) {
        doubleButton->OnRvShowSuccess.RemoveListener(ZarnTools::Callback<>(this, &UIRewardPanel::HandleAdSuccess));
    }
    // This event is public, so listeners added from outside the panel are dropped here as well.
    OnMainPanelOpened.RemoveAllListeners();
    if (UINumberLabel* amount = m_RewardEarned.Get()) {
        amount->OnAnimationComplete.RemoveListener(ZarnTools::Callback<>(this, &UIRewardPanel::HandleRewardStep));
    }
}

// Shows either the double offer with its pulse object or the claim button, not both. It also puts
// CLAIM_KEY back on the claim button, so an opener that wants another label must set it after this
// call. The source panel's name is kept for the analytics report in HandleAdSuccess.
void UIRewardPanel::InitializeButtons(bool enableDoubleReward, PanelID sourcePanel) {
    m_TargetPanelString = PanelIdName(sourcePanel);
    SetClaimLabel(CLAIM_KEY);
    if (RVButtonView* doubleButton = m_DoubleRewardButton.Get()) {
        doubleButton->GetObject().SetActive(enableDoubleReward);
    }
    RewardPanelDetail::SetActive(m_PulseButtonObject, enableDoubleReward);
    if (UIButton* claim = m_CloseButton.Get()) {
        claim->GetObject().SetActive(!enableDoubleReward);
    }
}

void UIRewardPanel::SetClaimLabel(std::string_view key) {
    if (UIButton* claim = m_CloseButton.Get()) {
        if (UILabel* label = claim->Label()) {
            label->SetLocalizationKey(key);
        }
    }
}

void UIRewardPanel::OnStart() {
    UIPanel::OnStart();
    Engine::TweenManager& tweens = GetRuntime().Tweens();
    if (Engine::Object* light = m_LightObject.Get()) {
        // The tween's callbacks hold a handle instead of a pointer, so they do nothing once the
        // light object is gone.
        const Engine::Handle<Engine::Object> target(*light);
        const float start = light->LocalRotation();
        // Turns the light without end at a steady pace. With the defaults each loop adds 10
        // degrees in one second, and the incremental loop goes on from the last angle instead of
        // jumping back to the start.
        Engine::Tween& rotate = tweens
                                    .To<float>([target] { return target ? target->LocalRotation() : 0.0f; },
                                               [target](const float& degrees) {
                                                   if (Engine::Object* o = target.Get()) {
                                                       o->SetLocalRotation(degrees);
                                                   }
                                               },
                                               start + m_RotateVector.z, m_RotateDuration)
                                    .From(start)
                                    .SetEase(Engine::Ease::Linear)
                                    .SetLoops(-1, Engine::LoopType::Incremental)
                                    .SetTarget(*light);
        m_RotateTween = Engine::Handle<Engine::Tween>(rotate);
    }
    RewardPanelDetail::PlaySound(REWARD_SHOW_AUDIO_KEY);
    Engine::Image* scroll = m_ShakeableObject.Get();
    // Without a scroll there is nothing to shake, so the panel opens at once; otherwise the count
    // would never start.
    if (scroll == nullptr) {
        HandleShakeEnded();
        return;
    }
    Engine::Object& scrollObject = scroll->GetObject();
    // The shake's offsets are added to this resting position and not to the current one, so they
    // do not pile up. With rest.x at 100, an offset of 3 gives 103 and a following offset of -2
    // gives 98.
    const Engine::Vec3 rest = scrollObject.LocalPosition();
    const Engine::Handle<Engine::Object> target(scrollObject);
    Engine::Tween& shake = tweens
                               .Shake(
                                   [target, rest](float x, float y) {
                                       if (Engine::Object* o = target.Get()) {
                                           o->SetLocalPosition({rest.x + x, rest.y + y, rest.z});
                                       }
                                   },
                                   m_ScrollShakeDuration, m_ScrollShakeStrength.x, RewardPanelDetail::SHAKE_VIBRATO,
                                   RewardPanelDetail::SHAKE_RANDOMNESS, true)
                               .SetDelay(m_ScrollShakeDelay)
                               .SetTarget(*this)
                               .OnComplete([this] { HandleShakeEnded(); });
    m_ShakeTween = Engine::Handle<Engine::Tween>(shake);
}

// Moves from the shaking scroll to the open panel. The panel is switched on before the event is
// raised at the end, because StartPulse gives up on an object that is not active in the hierarchy.
void UIRewardPanel::HandleShakeEnded() {
    m_ShakeTween = {};
    RewardPanelDetail::SetActive(m_MainPanel, true);
    if (Engine::Image* scroll = m_ShakeableObject.Get()) {
        scroll->GetObject().SetActive(false);
    }
    m_MainPanelShown = true;
    if (UINumberLabel* amount = m_RewardEarned.Get()) {
        // A whole number counts up from 0, and the end of that count leads to HandleRewardStep.
        // Any other text is written as it stands.
        if (const std::optional<int> value = ParseAmount(m_CurrencyToEarn)) {
            amount->ChangeValue(0, *value);
        } else {
            amount->SetTextDirect(m_CurrencyToEarn);
        }
    }
    RewardPanelDetail::PlaySound(REWARD_OPEN_AUDIO_KEY);
    OnMainPanelOpened.Invoke();
}

void UIRewardPanel::StartPulse() {
    Engine::Object* pulse = m_PulseButtonObject.Get();
    // The pulse object is inactive when InitializeButtons left the double offer off, and then no
    // tween is started.
    if (pulse == nullptr || !pulse->IsActiveInHierarchy()) {
        return;
    }
    // Ends an earlier pulse first, so that two endless tweens do not scale the same object.
    RewardPanelDetail::KillTween(m_PulseTween);
    const float size = m_PulseSizeIncrease;
    Engine::Tween& tween = GetRuntime()
                               .Tweens()
                               .ScaleTo(*pulse, size, m_PulseDuration)
                               .SetDelay(m_PulseDelay)
                               .SetLoops(-1, Engine::LoopType::Yoyo);
    m_PulseTween = Engine::Handle<Engine::Tween>(tween);
}

// Pays the basic amount once for each call and keeps no record of it, so the callers decide how
// often it runs. Zero, negative and non-numeric amounts pay nothing.
void UIRewardPanel::GrantAmount() {
    const std::optional<int> amount = ParseAmount(m_CurrencyToEarn);
    if (!amount || *amount <= 0) {
        return;
    }
    Inventory& inventory = OrvelApp::Instance().GetInventory();
    inventory.AddCurrency(ECurrencyType::Gold, Engine::BigInt(*amount));
    // A granted reward is written at once, so that closing the game does not lose it.
    inventory.SaveLocal();
}

// Runs at the end of each count, and there can be two. For a reward of 50, the count from 0 to 50
// pays and sends coins; after the advert, the count from 50 to 100 sends coins again but finds
// m_AmountGranted set and does not pay.
void UIRewardPanel::HandleRewardStep() {
    if (!m_AmountGranted) {
        m_AmountGranted = true;
        GrantAmount();
    }
    RunCoinFlight();
}

void UIRewardPanel::HandleAdSuccess() {
    // Tells HandleClosePressed that the advert's success has been reported, so it does not send
    // false as well.
    m_RewardCollected = true;
    if (AnalyticsReporter* analytics = ServiceLinks::Get().analytics) {
        analytics->LogDoubledRewardAdWatched(m_TargetPanelString);
    }
    const std::optional<int> amount = ParseAmount(m_CurrencyToEarn);
    if (amount) {
        if (UINumberLabel* label = m_RewardEarned.Get()) {
            // Only the label doubles. m_CurrencyToEarn stays at, say, 50, so the GrantAmount call
            // below adds 50 to the 50 paid by the count or the close, which makes the 100 shown.
            // m_AmountGranted is left alone here because it covers the basic payment only.
            label->ChangeValue(*amount, *amount * 2);
        }
    }
    GrantAmount();
    if (RVButtonView* doubleButton = m_DoubleRewardButton.Get()) {
        doubleButton->GetObject().SetActive(false);
    }
    RewardPanelDetail::SetActive(m_PulseButtonObject, false);
    RewardPanelDetail::KillTween(m_PulseTween);
    // With the offer gone, the claim button takes the player on.
    if (UIButton* claim = m_CloseButton.Get()) {
        claim->GetObject().SetActive(true);
        claim->SetInteractable(true);
    }
    OnAdWatched.Invoke(true);
}

// Takes the first panel in the list that is open and contains a gold display, so the order of the
// list is its priority. The zero vector stands for no display found, and RunCoinFlight tests for
// it.
Engine::Vec3 UIRewardPanel::GoldDisplayPosition() {
    UIManager* manager = UIManager::Existing();
    if (manager == nullptr) {
        return {};
    }
    for (PanelID id : {PanelID::MainHub, PanelID::OrvelGamePanel, PanelID::OrvelGameTapChallengePanel,
                       PanelID::OrvelGameTimeChallengePanel}) {
        if (UIPanel* panel = manager->GetPanel(id)) {
            if (auto* target = panel->GetObject().GetComponentInChildren<GoldDisplayTarget>()) {
                return target->GetObject().WorldPosition();
            }
        }
    }
    return {};
}

void UIRewardPanel::RunCoinFlight() {
    UISplinePanel* spline = m_SplinePanel.Get();
    const Engine::Vec3 target = GoldDisplayPosition();
    // The test compares a squared length, so 1e-10 means closer than 0.00001 to the origin in x
    // and y, which catches the zero vector without an exact float comparison.
    if (spline == nullptr || target.x * target.x + target.y * target.y < 1e-10f) {
        return;
    }
    Engine::Image* icon = m_RewardIcon.Get();
    // The coins leave from the reward icon, or from the panel itself when there is no icon.
    const Engine::Vec3 start = icon != nullptr ? icon->GetObject().WorldPosition() : GetObject().WorldPosition();
    // Both ends of the path are set before OnCurrencyGained is raised below.
    spline->SetSplineStartingPoint(start);
    spline->SetSplineEndingPoint(target);
    const std::optional<int> amount = ParseAmount(m_CurrencyToEarn);
    if (!amount) {
        return;
    }
    // Amounts below MIN_GOLD_VFX have no coin kind and raise no event.
    if (const std::optional<SplineVFXType> type = CoinTypeFor(*amount)) {
        spline->OnCurrencyGained.Invoke(*type, start);
    }
}

// Shared by the visible and the invisible close button. The reward is settled and listeners are
// told before the closing animation starts, so neither depends on that animation finishing.
void UIRewardPanel::HandleClosePressed(UIButton& /*button*/) {
    // A second tap while the panel is closing must not repeat the steps below.
    if (m_Closing) {
        return;
    }
    m_Closing = true;
    // Leaving before the count has ended still pays the reward that was shown.
    if (!m_AmountGranted) {
        m_AmountGranted = true;
        GrantAmount();
    }
    if (!m_RewardCollected) {
        OnAdWatched.Invoke(false);
    }
    TimeManagement& time = TimeManagement::Get();
    if (time.IsPaused()) {
        time.SetPauseState(false);
    }
    // Comes after the call with false above, which the listeners still have to receive.
    OnAdWatched.RemoveAllListeners();
    for (UIButton* button : {m_CloseButton.Get(), m_InvisibleCloseButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(false);
        }
    }
    PopupAnimation* animation = m_PopupAnimation.Get();
    // With no enabled animation there is no end event to wait for, so the panel closes at once.
    // Otherwise FinishClose runs when the animation reports its end.
    if (animation == nullptr || !animation->IsActiveAndEnabled()) {
        FinishClose();
        return;
    }
    animation->OnCloseAnimationEnd.AddListener(ZarnTools::Callback<>(this, &UIRewardPanel::FinishClose));
    animation->CloseAnimation(0);
}

void UIRewardPanel::FinishClose() {
    if (PopupAnimation* animation = m_PopupAnimation.Get()) {
        animation->OnCloseAnimationEnd.RemoveListener(ZarnTools::Callback<>(this, &UIRewardPanel::FinishClose));
    }
    Close();
}

void UIRewardPanel::OnDestroy() {
    // The tweens go first, since their callbacks act on this panel and its objects.
    RewardPanelDetail::KillTween(m_ShakeTween);
    RewardPanelDetail::KillTween(m_PulseTween);
    RewardPanelDetail::KillTween(m_RotateTween);
    Unbind();
    if (UISplinePanel* spline = m_SplinePanel.Get()) {
        // Pairs with the Initialize call in OnCreate.
        spline->UnInitialize();
        // The manager may be gone or the spline panel already closed by now, so both are checked
        // before asking for the close.
        if (UIManager* manager = m_UIManager.Get(); manager != nullptr && manager->GetPanel(PanelID::VFXSplinePanel)) {
            manager->ClosePanel(PanelID::VFXSplinePanel);
        }
    }
    UIPanel::OnDestroy();
}

} // namespace Orvel
