#pragma once

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/values/TimeSpan.h"
#include "services/ads/AdsManager.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Image;
class Slider;
} // namespace Engine

namespace Orvel {

class PopupAnimation;
class UIButton;
class UILabel;
enum class ESimplePopupResult;

/// Shows the player's time boost and extends it by a rewarded advert. Nothing in the game opens it.
class UITimeBoostPanel : public UIPanel {
public:
    /// The longest boost, in minutes, which the slider spans.
    static constexpr double MAX_BOOST_MINUTES = 720;

    void DescribeFields(Engine::Fields& fields) override;

    /// The slider's value and the time text for a boost with `left` remaining.
    static float SliderFor(Engine::TimeSpan left) {
        return static_cast<float>(left.TotalMinutes() / MAX_BOOST_MINUTES);
    }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetupAdButton();
    void HandleWatchAdPressed(UIButton& button);
    void HandleAdResult(AdsManager::AdResult result);
    void ShowResultPopup(std::string_view titleKey, std::string_view descriptionKey);
    void HandleResultPopupAnswered(ESimplePopupResult result);
    void HandleClosePressed(UIButton& button);
    void HandleCloseAnimationEnd();

    ZarnTools::Event<> m_OnClosePressed;
    Engine::Handle<UILabel> m_TitleText;
    Engine::Handle<UILabel> m_DescriptionText;
    Engine::Handle<UILabel> m_SecondDescriptionText;
    Engine::SpriteName m_InactiveBg;
    Engine::SpriteName m_ActiveBg;
    Engine::Handle<Engine::Image> m_WatchAdButtonBg;
    Engine::Handle<UIButton> m_WatchAdButton;
    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<PopupAnimation> m_PopupAnimation;
    Engine::Handle<UILabel> m_RemainingTimeText;
    Engine::Handle<Engine::Slider> m_RemainingTimeSlider;
};

} // namespace Orvel
