#pragma once

#include <atomic>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace Engine {
class Button;
}

namespace Orvel {

class ConsentSlider;

/// The first scene's flow: wait until the online services are ready (or a frame limit passes), ask for consent
/// once, apply the answers to adverts and analytics, count the player's returns, and go on to "GlobalScene".
class ConsentLogic final : public Engine::Component {
public:
    static constexpr std::string_view WAS_CONSENT_SHOWN_KEY = "WAS_CONSENT_SHOWN_KEY";
    static constexpr std::string_view PLAYER_RETURN_COUNT = "PLAYER_RETURN_COUNT";
    static constexpr std::string_view WAS_PERSONALIZED_ADS_ALLOWED = "WAS_PERSONALIZED_ADS_ALLOWED";
    static constexpr std::string_view WAS_ANALYTICS_ALLOWED = "WAS_ANALYTICS_ALLOWED";
    static constexpr std::string_view IS_OVER_SIXTEEN = "IS_OVER_SIXTEEN";
    static constexpr std::string_view CONSENT_SCENE = "ConsentScene";
    static constexpr std::string_view GLOBAL_SCENE = "GlobalScene";
    static constexpr int DEFAULT_TICK_TIMEOUT = 600;

    void DescribeFields(Engine::Fields& fields) override;

    void GrantPermissions(bool adsPersonalizationAllowed, bool analyticsAllowed, bool isOverSixteen);
    void SwitchToGlobalScene();

    bool IsConsentShown() const;
    bool HasStarted() const { return m_Initializing; }
    bool ServicesReady() const { return m_ServicesReady->load(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void InitializeAfterServices();
    void DisplayConsentIfNeeded();
    void DisplayConsent();
    void DefaultDialog_Completed();
    void IncreaseReturnCounter();

    Engine::Handle<Engine::Object> consentNoticeCanvas;
    Engine::Handle<ConsentSlider> personalizedAdsSlider;
    Engine::Handle<ConsentSlider> supportAndAnalyticsSlider;
    Engine::Handle<ConsentSlider> areYouAdultSlider;
    Engine::Handle<Engine::Button> startGameButton;
    int TickTimeout = DEFAULT_TICK_TIMEOUT;
    int m_ServicesCheckTick = 0;
    bool m_Initializing = false;
    /// Set by the readiness check's thread; shared, so a late answer after this scene has gone harms nothing.
    std::shared_ptr<std::atomic<bool>> m_ServicesReady = std::make_shared<std::atomic<bool>>(false);
};

} // namespace Orvel
