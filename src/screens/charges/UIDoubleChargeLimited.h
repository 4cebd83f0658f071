#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"

namespace Engine {
class Image;
class Tween;
} // namespace Engine

namespace Orvel {

class UIButton;
class UILabel;

/// The short-lived offer of the level's HUD: two hints for one rewarded advert. It drains by frames, not seconds,
/// and removes itself when empty or once its advert has paid.
class UIDoubleChargeLimited : public Engine::Component {
public:
    static constexpr std::string_view DOUBLE_CHARGE_TITLE = "x2";
    static constexpr std::string_view DOUBLE_HINT_LOG_KEY = "double_hint";
    static constexpr float PROGRESS_PER_FRAME = 0.1f;
    static constexpr int HINTS_GIVEN = 2;

    ZarnTools::Event<UIDoubleChargeLimited&> OnLimitedDoubleChargeClicked;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize();
    float ButtonProgress() const { return m_ButtonProgress; }

protected:
    void OnStart() override { Initialize(); }
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void HandleClicked(UIButton& button);
    void HandleAdResult(int result);
    void RemoveOffer();

    Engine::Handle<UIButton> m_DoubleChargesItem;
    float m_ButtonVisibilityDuration = 20;
    Engine::Handle<Engine::Image> m_ProgressImage;
    Engine::Handle<UILabel> m_DescriptionLabel;
    Engine::Handle<Engine::Image> m_ChargesIcon;
    float m_TweeningDuration = 0.5f;
    float m_EndTweenScale = 2;
    Engine::Handle<Engine::Tween> m_PulseTween;
    float m_ButtonProgress = 0;
    bool m_Initialized = false;
    bool m_Removed = false;
    bool m_AwaitingAd = false;
};

} // namespace Orvel
