#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/values/DateTime.h"
#include "engine/values/TimeSpan.h"
#include "progression/time/NoAdsTimerUtils.h"
#include "services/ads/AdsManager.h"
#include "toolkit/events/Event.h"

namespace Engine {
class Image;
}

namespace Orvel {

class UIButton;
class UILabel;
class UIRewardPanelCaseAdd;

/// A chest that pays a fixed amount of gold for one rewarded advert, then stays open and locked for two hours.
class UICaseAdd : public Engine::Component {
public:
    static constexpr std::string_view CaseAddData = "case_add_data";
    /// The badge's alpha while the case is locked.
    static constexpr float LOCKED_BADGE_ALPHA = 0.5f;

    /// Raised on an allowed press; nothing listens.
    ZarnTools::Event<> OnContinuePressed;

    static Engine::TimeSpan AddTime() { return Engine::TimeSpan::FromHours(2); }

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    void UnInitialize();
    void CheckRewardTime();
    void HandleAction();
    void HandleRewardAd();
    void HandleRewardAdStatus(AdsManager::AdResult result);
    void TryShowRewardPanel();
    void SwitchStatusCaseSprite(bool isOpen);
    /// Hides the case; for a layout animation to call.
    void HandleMovementComplete();
    static void ClearAllSavedData();

    bool IsLocked() const { return m_Locked; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Bind();
    void Unbind();
    void HandlePressed(UIButton& button);
    Engine::Routine CountingDownReward();
    static bool CaseActionAllowed();

    Engine::Handle<UIButton> m_ChestButton;
    Engine::Handle<Engine::Image> m_ChestImage;
    Engine::Handle<Engine::Image> m_ChestAddImage;
    Engine::Handle<UILabel> m_ChestLabel;
    int m_RewardValue = 0;
    Engine::SpriteName m_OpenCaseImage;
    Engine::SpriteName m_CloseCaseImage;
    Engine::Handle<UIRewardPanelCaseAdd> m_RewardPanelCaseAdd;
    NoAdsTimerUtils m_NoAdsTimerUtils;
    Engine::DateTime m_RewardTime;
    Engine::RoutineHandle m_CountingDownReward;
    bool m_Bound = false;
    bool m_Locked = false;
    bool m_AdvertShowing = false;
};

} // namespace Orvel
