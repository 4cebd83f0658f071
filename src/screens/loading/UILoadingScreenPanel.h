#pragma once

#include <array>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Orvel {

class ProgressBarView;
class UILabel;

/// The loading screen between the game's states: the title, a tip and a bar that runs for a set time, after which
/// `OnDone` is raised. The bar then waits at 99 % until the opener closes the screen.
class UILoadingScreenPanel : public UIPanel {
public:
    static constexpr std::string_view LOADING_KEY = "loading_screen_loading";
    /// The bar never shows more than this before the screen goes.
    static constexpr float MAX_SHOWN_PROGRESS = 99;

    /// Raised once the loading time has passed.
    ZarnTools::Event<> OnDone;

    void DescribeFields(Engine::Fields& fields) override;

    /// Restarts the wait with this many seconds; the bar goes on from where it stands.
    void SetLoadingScreenTime(float seconds);
    /// Ends the wait without raising `OnDone`.
    void StopDelayedRoutine();

    void Show() override;
    float LoadingTime() const { return m_LoadingTime; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void StartDelayedRoutine();
    Engine::Routine WaitForLoadingTime(float seconds);

    Engine::Handle<UILabel> m_LoadingLabel;
    Engine::Handle<UILabel> m_TipsLabel;
    Engine::Handle<ProgressBarView> m_ProgressBarView;
    Engine::RoutineHandle m_DelayedRoutine;
    bool m_DelayStarted = false;
    float m_TimeProgress = 0;
    float m_LoadingTime = 0;
    std::array<std::string_view, 3> m_Tips{"loading_screen_tip_1", "loading_screen_tip_2", "loading_screen_tip_3"};
};

} // namespace Orvel
