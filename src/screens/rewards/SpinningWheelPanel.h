#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "progression/wheel/WheelOfFortuneReward.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Image;
class Tween;
} // namespace Engine

namespace Orvel {

class UIButton;
class UILabel;
class WheelOfFortuneSpinner;

/// The wheel of fortune after certain levels: one spin, free or paid with a rewarded advert. A free spin pays the
/// inner slot where the wheel stops; an advert spin pays the outer bonus slot as well. The prize is shown on the
/// gold reward panel, which the reward queue brings up once the wheel has closed.
class SpinningWheelPanel : public UIPanel {
public:
    static constexpr int LOOPS_TILL_STOP = 2;
    static constexpr std::string_view CLAIM_KEY = "wheel_of_fortune_claim_desc";
    static constexpr std::string_view CLAIM_BONUS_KEY = "wheel_of_fortune_claim_bonus_desc";
    static constexpr std::string_view MINUTES_KEY = "wheel_reward_minutes";
    static constexpr std::string_view BONUS_FORMAT = "+ {0}";
    static constexpr std::string_view SLOT_MINUTES_KEY = "wheel_slot_minutes";

    void DescribeFields(Engine::Fields& fields) override;

    void ClaimStandardReward();
    void ClaimBonusReward();
    void HandleClosePressed();
    void HandleAdShowedResult(int result);
    /// Older entry points for the three advert outcomes; the result handler above covers them all.
    void HandleAdShowedSuccess();
    void ShowAdSkippedPopup();
    void ShowAdFailedPopup();
    void ClaimReward(float speed);

    WheelOfFortuneReward* DrawnReward() const { return m_Reward.Get(); }
    WheelOfFortuneReward* DrawnBonusReward() const { return m_BonusReward.Get(); }
    bool WatchedAd() const { return m_WatchedAD; }
    WheelOfFortuneSpinner* Spinner() const { return m_Spinner.Get(); }
    float TargetAngle() const { return m_TargetAngle; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Bind();
    void Unbind();
    void HandleStandardPressed(UIButton& button);
    void HandleBonusPressed(UIButton& button);
    void HandleCloseButton(UIButton& button);
    void PrepareRewardsToClaim();
    void InitSpinEnd();
    Engine::Routine CollectReward();
    void StartPulseTween(Engine::Image* image);
    void ApplyReward();
    std::string MinutesText(const WheelOfFortuneReward& reward) const;
    void WriteSlotAmounts();

    bool m_WatchedAD = false;
    Engine::Handle<UIButton> m_ClaimBonusRewardButton;
    Engine::Handle<UIButton> m_ClaimStandardRewardButton;
    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<Engine::Object> m_LightShadow;
    std::vector<Engine::Handle<WheelOfFortuneReward>> m_WheelOfFortuneStandardRewards;
    std::vector<Engine::Handle<Engine::Image>> m_StandardWheelRewardsImages;
    std::vector<Engine::Handle<WheelOfFortuneReward>> m_WheelOfFortuneBonusRewards;
    std::vector<Engine::Handle<Engine::Image>> m_BonusWheelRewardsImages;
    /// The amounts written on the slots, filled from the prizes.
    std::vector<Engine::Handle<UILabel>> m_StandardWheelRewardsLabels;
    std::vector<Engine::Handle<UILabel>> m_BonusWheelRewardsLabels;
    Engine::Handle<Engine::Object> m_BonusBackgroundShadow;
    Engine::Handle<Engine::Object> m_BonusIndicatorImage;
    float m_PulseSizeIncrease = 1.4f;
    float m_PulseDuration = 0.3f;
    float m_PulseDelay = 1;
    float m_PulseRoutineDuration = 3;
    Engine::Handle<WheelOfFortuneReward> m_Reward;
    Engine::Handle<WheelOfFortuneReward> m_BonusReward;
    Engine::Handle<WheelOfFortuneSpinner> m_Spinner;
    float m_TargetAngle = 0;
    Engine::Handle<Engine::Tween> m_RotationTween;
    Engine::RoutineHandle m_ClaimRewardRoutine;
    std::vector<Engine::Handle<Engine::Tween>> m_Tweens;
    bool m_Paid = false;
    bool m_Closing = false;
};

} // namespace Orvel
