/*
 * Runs the advert-free countdown by reloading the period's start and end, then ticking a routine
 * that updates the label and the circle. TryStartTimer is the common entry, called by Initialize,
 * by OnEnable once the widget listens, and by the AdsManager event. It replaces the running
 * routine instead of adding one. The period counts as running while GetNoAdsForcedStatus returns
 * false; when that changes, the routine hides both roots and ends.
 */
#include "screens/adverts/UITimerNoAds.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "services/ads/AdsManager.h"
#include "toolkit/save/SaveManager.h"
#include "ui/controls/UILabel.h"

namespace Orvel {
namespace {

constexpr double NoAdsTimerTickSeconds = 1;

bool NoAdsTimerPeriodRuns() {
    return !AdsManager::GetNoAdsForcedStatus();
}

} // namespace

void UITimerNoAds::DescribeFields(Engine::Fields& fields) {
    fields.Required("RootFilledImage", m_RootFilledImage);
    fields.Required("RootTimerIcon", m_RootTimerIcon);
    fields.Required("TweeningNoAds", m_TweeningNoAds);
    fields.Required("TimerLabel", m_TimerLabel);
    fields.Required("CircleLoadStatus", m_CircleLoadStatus);
    fields.Optional("TweeningDuration", m_TweeningDuration);
    fields.Optional("EndTweenScale", m_EndTweenScale);
    fields.Optional("PulsingTweenSecond", m_PulsingTweenSecond);
    fields.Optional("ColorCircleDefault", m_ColorCircleDefault);
    fields.Optional("ColorCircleChange", m_ColorCircleChange);
}

void UITimerNoAds::OnStart() {
    Initialize();
}

// Until Initialize has set m_Listening this does nothing, so the first start is left to OnStart.
void UITimerNoAds::OnEnable() {
    // A routine stops with its object, so a widget shown again picks the period up where it stands.
    if (m_Listening) {
        TryStartTimer();
    }
}

void UITimerNoAds::Initialize() {
    StartPulse();
    if (!m_Listening) {
        AdsManager::OnStartTimeNoAdsForced().AddListener(ZarnTools::Callback<>(this, &UITimerNoAds::TryStartTimer));
        m_Listening = true;
    }
    TryStartTimer();
}

// Loops without end between the icon's own scale and m_EndTweenScale, by default 2, with
// m_TweeningDuration for each way. The handle check keeps a repeated Initialize from stacking a
// second tween on the same icon.
void UITimerNoAds::StartPulse() {
    Engine::Object* icon = m_TweeningNoAds.Get();
    if (icon == nullptr || m_PulseTweenAd) {
        return;
    }
    const float scale = m_EndTweenScale;
    Engine::Tween& tween =
        GetRuntime().Tweens().ScaleTo(*icon, scale, m_TweeningDuration).SetLoops(-1, Engine::LoopType::Yoyo);
    m_PulseTweenAd = Engine::Handle<Engine::Tween>(tween);
}

void UITimerNoAds::TryStartTimer() {
    if (!NoAdsTimerPeriodRuns()) {
        SetRootsShown(false);
        return;
    }
    SetRootsShown(true);
    m_WarningTaken = false;
    if (Engine::Image* circle = m_CircleLoadStatus.Get()) {
        circle->SetColor(m_ColorCircleDefault);
    }
    const std::optional<Engine::DateTime> start =
        m_NoAdsTimerUtils.TryLoadLocalTime(AdsManager::NoAdsActiveStatusDateTime);
    if (start) {
        m_LoadActiveRewardTime = *start;
    } else {
        // With no stored start the period is taken to begin now. Saving it lets later calls
        // measure the circle against the same start, where a fresh one each time would refill it.
        m_LoadActiveRewardTime = GameClock().LocalNow();
        m_NoAdsTimerUtils.SaveLocalTime(m_LoadActiveRewardTime, AdsManager::NoAdsActiveStatusDateTime);
    }
    m_LoadRewardTime = m_NoAdsTimerUtils.LoadLocalTime(AdsManager::NoAdsStatusDateTime);
    // The old routine must stop first, or two loops would tick the same label and circle.
    StopRoutine(m_CorutineCountingAds);
    m_CorutineCountingAds = StartRoutine(CountingAds());
}

// With 300 seconds in the period and 150 left the fill is 0.5. Inside the last
// m_PulsingTweenSecond seconds, even whole seconds show a full circle: 8.4 left floors to 8 and
// gives fill 1, while 7.4 floors to 7 and gives about 0.025. A period of zero or less gives fill 0
// instead of dividing by it.
UITimerNoAds::CircleLook UITimerNoAds::CircleFor(double secondsLeft, double periodSeconds, bool warningTaken) const {
    CircleLook look;
    look.fill = periodSeconds > 0 ? static_cast<float>(secondsLeft / periodSeconds) : 0;
    look.warning = warningTaken;
    const auto whole = static_cast<long long>(std::floor(secondsLeft));
    if (secondsLeft <= m_PulsingTweenSecond && whole % 2 == 0) {
        look.warning = true;
        look.fill = 1;
    }
    return look;
}

void UITimerNoAds::Tick() {
    const Engine::TimeSpan left = m_NoAdsTimerUtils.GetTimeRewardCalculate(m_LoadRewardTime);
    if (UILabel* label = m_TimerLabel.Get()) {
        label->SetRawText(NoAdsTimerUtils::FormatCountingDown(left));
    }
    const double period = (m_LoadRewardTime - m_LoadActiveRewardTime).TotalSeconds();
    const CircleLook look = CircleFor(left.TotalSeconds(), period, m_WarningTaken);
    if (Engine::Image* circle = m_CircleLoadStatus.Get()) {
        circle->SetFillAmount(look.fill);
        // The colour changes once per period. CircleFor hands the taken warning back on later
        // ticks, so only the fill blinks until TryStartTimer resets the flag and the colour.
        if (look.warning && !m_WarningTaken) {
            circle->SetColor(m_ColorCircleChange);
        }
    }
    m_WarningTaken = look.warning;
}

Engine::Routine UITimerNoAds::CountingAds() {
    while (NoAdsTimerPeriodRuns()) {
        Tick();
        co_await Engine::Wait::Seconds(NoAdsTimerTickSeconds);
    }
    SetRootsShown(false);
}

void UITimerNoAds::SetRootsShown(bool shown) {
    for (const auto* root : {&m_RootFilledImage, &m_RootTimerIcon}) {
        if (Engine::Object* object = root->Get()) {
            object->SetActive(shown);
        }
    }
}

void UITimerNoAds::UnInitialize() {
    if (Engine::Tween* tween = m_PulseTweenAd.Get()) {
        tween->Kill();
    }
    m_PulseTweenAd = {};
    if (m_Listening) {
        // The listener holds a plain pointer to this widget, so it has to go before the widget
        // does.
        AdsManager::OnStartTimeNoAdsForced().RemoveListener(ZarnTools::Callback<>(this, &UITimerNoAds::TryStartTimer));
        m_Listening = false;
    }
}

void UITimerNoAds::OnDestroy() {
    UnInitialize();
}

} // namespace Orvel
