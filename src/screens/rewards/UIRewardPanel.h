#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Image;
class Tween;
} // namespace Engine

namespace Orvel {

class UIButton;
class UILabel;
class UINumberLabel;
class RVButtonView;
class UISplinePanel;
class UIManager;
class PopupAnimation;
enum class SplineVFXType;

/// A gold reward with a short show: the rolled scroll shakes, the light turns, the amount counts up and coins fly
/// to the gold display. The amount is granted once when its count ends (or at the close, if the player leaves
/// first), and once more when the doubling advert succeeds.
class UIRewardPanel : public UIPanel {
public:
    static constexpr int MAX_GOLD_VFX = 150;
    static constexpr int MIN_GOLD_VFX = 1;
    static constexpr std::string_view REWARD_OPEN_AUDIO_KEY = "Lvl_Complete";
    static constexpr std::string_view REWARD_SHOW_AUDIO_KEY = "Scroll_Roll_Out";
    static constexpr std::string_view CLAIM_KEY = "calendar_reward_claim_button";

    ZarnTools::Event<> OnMainPanelOpened;
    /// True when the doubling advert succeeded; false when the panel closes without it.
    ZarnTools::Event<bool> OnAdWatched;

    void DescribeFields(Engine::Fields& fields) override;

    void SetChangeValueRewardEarned(std::string value) { m_CurrencyToEarn = std::move(value); }
    void SetRewardCurrencyValue(std::string currency) { m_CurrencyToEarn = std::move(currency); }
    const std::string& CurrencyToEarn() const { return m_CurrencyToEarn; }
    void InitializeButtons(bool enableDoubleReward, PanelID sourcePanel);
    virtual void SetButtonLabels() {}

    /// The coin kind for an amount: three coins from 150, two from 75, one from 1, none below.
    static std::optional<SplineVFXType> CoinTypeFor(int amount);
    /// The amount as a whole number within 32 bits, or nothing for any other text.
    static std::optional<int> ParseAmount(std::string_view text);

    bool RewardCollected() const { return m_RewardCollected; }
    bool AmountGranted() const { return m_AmountGranted; }
    bool MainPanelShown() const { return m_MainPanelShown; }
    RVButtonView* DoubleRewardButton() const { return m_DoubleRewardButton.Get(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void SetClaimLabel(std::string_view key);

    Engine::Handle<Engine::Image> m_ShakeableObject;
    Engine::Handle<Engine::Image> m_RewardIcon;
    Engine::Handle<RVButtonView> m_DoubleRewardButton;
    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<Engine::Object> m_PulseButtonObject;

private:
    void Bind();
    void Unbind();
    void HandleClosePressed(UIButton& button);
    void HandleAdSuccess();
    void HandleRewardStep();
    void HandleShakeEnded();
    void StartPulse();
    void GrantAmount();
    void RunCoinFlight();
    void FinishClose();
    static Engine::Vec3 GoldDisplayPosition();

    Engine::Handle<Engine::Object> m_LightObject;
    Engine::Handle<Engine::Object> m_MainPanel;
    Engine::Handle<UILabel> m_CongratsLabel;
    Engine::Handle<UINumberLabel> m_RewardEarned;
    Engine::Handle<UIButton> m_InvisibleCloseButton;
    Engine::Handle<PopupAnimation> m_PopupAnimation;
    std::string m_CurrencyToEarn;
    Engine::Handle<Engine::Tween> m_ShakeTween;
    Engine::Vec3 m_ScrollShakeStrength{1, 1, 1};
    float m_ScrollShakeDuration = 1;
    float m_ScrollShakeDelay = 0.5f;
    Engine::Handle<Engine::Tween> m_PulseTween;
    float m_PulseSizeIncrease = 1.4f;
    float m_PulseDuration = 0.3f;
    float m_PulseDelay = 1;
    Engine::Handle<Engine::Tween> m_RotateTween;
    Engine::Vec3 m_RotateVector{0, 0, 10};
    float m_RotateDuration = 1;
    bool m_RewardCollected = false;
    bool m_AmountGranted = false;
    bool m_MainPanelShown = false;
    bool m_Closing = false;
    Engine::Handle<UISplinePanel> m_SplinePanel;
    Engine::Handle<UIManager> m_UIManager;
    std::string m_TargetPanelString = "Invalid";
};

} // namespace Orvel
