#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"
#include "engine/values/DateTime.h"
#include "progression/time/NoAdsTimerUtils.h"

namespace Engine {
class Image;
class Object;
class Tween;
} // namespace Engine

namespace Orvel {

class UILabel;

/// Shows a running advert-free period: a pulsing icon, the time left and a circle that empties as it runs out;
/// in its last seconds the circle blinks full in the warning colour.
class UITimerNoAds : public Engine::Component {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    void TryStartTimer();
    void UnInitialize();

    /// Fill and colour of the circle for `secondsLeft` of a period `periodSeconds` long, after the warning colour
    /// has or has not been taken.
    struct CircleLook {
        float fill = 0;
        bool warning = false;
    };
    CircleLook CircleFor(double secondsLeft, double periodSeconds, bool warningTaken) const;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine CountingAds();
    void Tick();
    void SetRootsShown(bool shown);
    void StartPulse();

    Engine::Handle<Engine::Object> m_RootFilledImage;
    Engine::Handle<Engine::Object> m_RootTimerIcon;
    Engine::Handle<Engine::Object> m_TweeningNoAds;
    Engine::Handle<UILabel> m_TimerLabel;
    Engine::Handle<Engine::Image> m_CircleLoadStatus;
    float m_TweeningDuration = 0.5f;
    float m_EndTweenScale = 2;
    int m_PulsingTweenSecond = 10;
    Engine::Color m_ColorCircleDefault{1, 1, 1, 1};
    Engine::Color m_ColorCircleChange{1, 0.3f, 0.3f, 1};
    Engine::Handle<Engine::Tween> m_PulseTweenAd;
    Engine::DateTime m_LoadRewardTime;
    Engine::DateTime m_LoadActiveRewardTime;
    NoAdsTimerUtils m_NoAdsTimerUtils;
    Engine::RoutineHandle m_CorutineCountingAds;
    bool m_WarningTaken = false;
    bool m_Listening = false;
};

} // namespace Orvel
