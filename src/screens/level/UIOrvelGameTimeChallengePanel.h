#pragma once

#include "engine/core/Handle.h"
#include "screens/level/UIOrvelGamePanelBase.h"

namespace Engine {
class Label;
}

namespace Orvel {

class OrvelGameController_Challenge;

/// The time challenge's level panel: the seconds left, and a bar of the time left of the level's limit.
class UIOrvelGameTimeChallengePanel final : public UIOrvelGamePanelBase {
public:
    void DescribeFields(Engine::Fields& fields) override;

    void HandleGameControllerAssigned(GameController& controller) override;
    void HandleBeforeLevelStart(int level) override { ShowLevelTitle(level); }

    /// The whole seconds shown for `timeLeft`: rounded up, never below zero.
    static int SecondsShown(float timeLeft);
    /// The bar's share of the limit left.
    static float TimeLeftFill(float timeLeft, float maxTime);
    /// Lays each digit out once in the clock's own label and size, so that the seconds ticking by on a still board
    /// find their glyphs drawn and take no memory. The text shown stays.
    static void PrepareClockDigits(Engine::Label& clock);

protected:
    void OnUpdate() override;

    void TakeController(OrvelGameController* controller) override;

private:
    Engine::Handle<UILabel> m_CurrentTimeLabel;
    Engine::Handle<Engine::Image> m_TapProgressImage;
    Engine::Handle<OrvelGameController_Challenge> m_TimeChallController;
    /// Updates seen, up to the one in which the clock's digits are prepared.
    int m_UpdatesSeen = 0;
};

} // namespace Orvel
