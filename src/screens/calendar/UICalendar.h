#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "progression/calendar/CalendarManager.h"
#include "shell/menus/MenuScreens.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class DataLoader;
class Object;
class RectTransform;
} // namespace Engine

namespace Orvel {

class UIButton;
class UILabel;
class UICalendarDayItem;

/// The fifteen-day gift calendar: rows of five day cells, two claim buttons that pulse while today's gift is ready,
/// and a countdown while it is not. A claim opens the gold reward panel; the calendar closes itself shortly after.
class UICalendar final : public UIPanel, public CalendarView {
public:
    static constexpr int CELLS_PER_ROW = 5;

    /// Raised just before the calendar closes itself.
    ZarnTools::Event<> OnBack;
    /// Offered to the shop's calendar category; the calendar itself never raises it.
    ZarnTools::Event<const CalendarDayData&> OnCalendarDayItem;
    /// Raised once for every claimed day.
    ZarnTools::Event<> OnDailyRewardCollected;

    void DescribeFields(Engine::Fields& fields) override;

    /// Builds the cells from the calendar's days; once per panel.
    void Initialize() override;
    void HandleBackPressed();
    UICalendarDayItem* GetAciveDay() const { return m_ActiveDay.Get(); }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildCells();
    Engine::Object* CreateRow(Engine::DataLoader& loader);
    void ShowClaimView();
    void SetClaimButtonsShown(bool shown);
    void StartPulse();
    void StopPulse();
    void StopTimers();
    void Claim(bool fromClaimButton);
    void HandleClaimPressed(UIButton& button);
    void HandleCellClicked(UICalendarDayItem& cell);
    void HandleClosePressed(UIButton& button);
    void BindActiveCell();
    Engine::Routine CountdownRoutine();
    Engine::Routine RestartCountdownRoutine();
    Engine::Routine DelayedCloseRoutine();

    Engine::Handle<UIButton> m_CloseButton;
    Engine::Handle<UIButton> m_ClaimButton;
    Engine::Handle<UIButton> m_ClaimCurrentRewardButton;
    Engine::Handle<UILabel> m_TimeRemainingLabel;
    Engine::Handle<Engine::RectTransform> m_RowsRoot;
    Engine::TemplateName m_CellTemplate;
    Engine::TemplateName m_RowTemplate;
    float m_DayItemSpawnDelay = 0.05f;
    Engine::Handle<UILabel> m_DailyRewardTitle;
    float m_PulseSizeIncrease = 1.1f;
    float m_PulseDuration = 0.3f;
    float m_PulseDelay = 1;
    std::vector<Engine::Handle<UICalendarDayItem>> m_CalendarDayItems;
    std::vector<Engine::Handle<Engine::Object>> m_Rows;
    Engine::Handle<UICalendarDayItem> m_ActiveDay;
    Engine::RoutineHandle m_CountdownRoutine;
    Engine::RoutineHandle m_RestartCountdownRoutine;
    Engine::RoutineHandle m_DelayedCloseRoutine;
    Engine::Handle<Engine::Tween> m_PulseTween;
    bool m_Built = false;
    bool m_ButtonsBound = false;
    bool m_ActiveCellBound = false;
};

} // namespace Orvel
