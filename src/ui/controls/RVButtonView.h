#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"
#include "toolkit/events/Event.h"

namespace Engine {
class Tween;
}

namespace Orvel {

class UIButton;
class UILabel;
enum class AdType;

/// The button that pays for watching an advert: it picks the kind of advert, spins while one comes, tries again
/// when none was ready, reports the earned reward once through `OnRvShowSuccess`, and tells the player when the
/// advert failed or was skipped. It can also count an offer down and hide itself when the time is up. The screen
/// listens and pays; the button never decides the reward.
class RVButtonView : public Engine::Component {
public:
    static constexpr std::string_view COUNTDOWN_KEY = "rewards_panel_watch_ad_expire";
    /// The spin always runs this many loops, whatever the layout's loop count says.
    static constexpr int SPIN_LOOPS = 5;

    ZarnTools::Event<> OnRvShowSuccess;
    ZarnTools::Event<> OnStartRvCountingDown;
    ZarnTools::Event<> OnResetRvCountingDown;
    ZarnTools::Event<> OnStopRvCountingDown;
    ZarnTools::Event<> OnEndRvCountingDown;

    void DescribeFields(Engine::Fields& fields) override;

    UIButton* Button();
    void HandleWatchAdPressed();
    void ForceWatchAd() { HandleWatchAdPressed(); }
    void SetAdsLocked(bool locked) { m_AdsLocked = locked; }

    void StartCoutingDownRv();
    void StopCoutingDownRv();
    void ResetCoutingDownRv();
    void InitiationCoutinDownRv() { m_CalculateCountingDown = m_DoubleRewardTimout; }

    bool IsCountingDown() const { return m_IsCountingDown; }
    bool RewardClaimed() const { return m_RewardClaimed; }
    bool IsSpinning() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void AdShowSuccess();

private:
    void Bind();
    void HandleButtonPressed(UIButton& button);
    void HandleShowAdResult(int result);
    void HandleCountingDownEnded();
    void StartSpin();
    void HandleSpinEnded();
    void KillSpin();

    Engine::Handle<Engine::Object> m_SpinnerIcon;
    int m_SpinLoops = 10;
    Engine::Vec3 m_RotateVector{0, 0, 10};
    float m_RotateDuration = 3;
    Engine::Handle<Engine::Object> m_PlayButtonTextRoot;
    bool m_ShowAlsoInterstitials = false;
    bool m_IsCountingDown = false;
    float m_DoubleRewardTimout = 6;
    Engine::Handle<UILabel> m_DisplayCountingDown;
    float m_CalculateCountingDown = 0;
    std::string m_LocalizedTextCountingDown;
    std::string m_LocalizedFormatCountingDown;
    Engine::Handle<UIButton> m_Button;
    Engine::Handle<Engine::Tween> m_SpinTween;
    int m_AdType = 1;
    bool m_RewardClaimed = false;
    bool m_AdDisplayed = false;
    bool m_AdsLocked = false;
};

} // namespace Orvel
