#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "progression/inventory/RewardDefinition.h"

namespace Engine {
class Image;
}

namespace Orvel {

class UIButton;

/// A button that grants a reward itself after a completed rewarded video, greyed while no video can be shown.
/// Only an information popup that the game never opens carries it.
class WatchAdButton : public Engine::Component {
public:
    static constexpr std::string_view LABEL_KEY = "shop_watch_ad";

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(RewardDefinition reward);
    void SetInteractable(bool interactable);
    void Uninitialize();
    bool WasBannerVisible() const { return m_PrevBannerVisible; }

protected:
    void OnDestroy() override { Uninitialize(); }

private:
    UIButton* Button();
    void ResolveAvailability();
    void HandlePressed(UIButton& button);
    void HandleResult(int result);

    Engine::SpriteName m_InactiveBg;
    Engine::Handle<Engine::Image> m_WatchAdButtonBg;
    Engine::Handle<UIButton> m_Button;
    RewardDefinition m_RewardForAd;
    Engine::SpriteName m_ActiveBg;
    bool m_PrevBannerVisible = false;
    bool m_Bound = false;
};

} // namespace Orvel
