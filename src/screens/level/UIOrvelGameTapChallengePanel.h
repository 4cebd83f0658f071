#pragma once

#include "engine/core/Handle.h"
#include "screens/level/UIOrvelGamePanelBase.h"

namespace Orvel {

class OrvelGameController_TapChallenge;

/// The tap challenge's level panel: the taps made so far, and a bar of the taps left before the level is lost.
class UIOrvelGameTapChallengePanel final : public UIOrvelGamePanelBase {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void BindEvents() override;
    void UnBindEvents() override;
    void HandleGameControllerAssigned(GameController& controller) override;
    void HandleBeforeLevelStart(int level) override { ShowLevelTitle(level); }

    void SetRequiredTaps();
    /// The bar's share of taps left; a full bar while the limit is not yet known.
    static float TapsLeftFill(int taps, int maxTaps);

protected:
    void OnUpdate() override;

    void TakeController(OrvelGameController* controller) override;

private:
    Engine::Handle<UILabel> m_CurrentTapsLabel;
    Engine::Handle<Engine::Image> m_TapProgressImage;
    /// The level's tap limit; 0 until the controller has reported it.
    int maxTaps = 0;
    Engine::Handle<OrvelGameController_TapChallenge> tapController;
    bool m_TapsBound = false;
};

} // namespace Orvel
