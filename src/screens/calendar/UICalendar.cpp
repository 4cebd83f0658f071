/*
 * Builds the day cells, switches between a countdown and the claim buttons, and carries out a
 * claim. Initialize creates the cells once and remembers today's unopened one as the active day,
 * on which claiming and the close log depend. Each enable asks the calendar manager for the time
 * left and starts either the countdown or the pulse; disabling stops both. A press on a claim
 * button and a tap on the cell end in the same Claim, which forgets the active day, starts two
 * delayed routines and hands over to the cell.
 */
#include "screens/calendar/UICalendar.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/values/CompositeFormat.h"
#include "progression/quests/TaskEventBinders.h"
#include "screens/calendar/UICalendarDayItem.h"
#include "services/analytics/AnalyticsReporter.h"
#include "shell/app/OrvelApp.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace Orvel {
namespace CalendarPanelRules {

constexpr std::string_view CLAIM_KEY = "calendar_reward_claim_button";
constexpr std::string_view TITLE_KEY = "shop_daily_category_title";
constexpr std::string_view TIME_PREFIX_KEY = "time_remaining_desc";
// Used when less than a whole hour is left: 5 minutes 7 seconds reads 05:07. The long form puts a
// localized prefix and the hours in front.
constexpr std::string_view SHORT_TIME_FORMAT = "{0:00}:{1:00}";
constexpr std::string_view LONG_TIME_FORMAT = "{0} {1:00}:{2:00}:{3:00}";
/// Cells fade in by groups of this many, one show delay step apart.
constexpr int CELLS_PER_SHOW_STEP = 4;
constexpr double COUNTDOWN_STEP_SECONDS = 1;
// After a claim the countdown comes back at 1 second and the panel closes at 3, so the new waiting
// time shows for about two seconds.
constexpr double COUNTDOWN_RESTART_SECONDS = 1;
constexpr double CLOSE_AFTER_CLAIM_SECONDS = 3;

void SetButtonShown(const Engine::Handle<UIButton>& button, bool shown) {
    if (UIButton* live = button.Get()) {
        shown ? live->Show() : live->Hide();
    }
}

} // namespace CalendarPanelRules

void UICalendar::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("CloseButton", m_CloseButton);
    fields.Required("ClaimButton", m_ClaimButton);
    fields.Required("ClaimCurrentRewardButton", m_ClaimCurrentRewardButton);
    fields.Required("TimeRemainingLabel", m_TimeRemainingLabel);
    fields.Required("RowsRoot", m_RowsRoot);
    fields.Required("CellTemplate", m_CellTemplate);
    fields.Required("RowTemplate", m_RowTemplate);
    fields.Optional("DayItemSpawnDelay", m_DayItemSpawnDelay);
    fields.Optional("DailyRewardTitle", m_DailyRewardTitle);
    fields.Optional("PulseSizeIncrease", m_PulseSizeIncrease);
    fields.Optional("PulseDuration", m_PulseDuration);
    fields.Optional("PulseDelay", m_PulseDelay);
}

void UICalendar::Initialize() {
    if (m_Built) {
        return;
    }
    m_Built = true;
    BuildCells();
    for (const Engine::Handle<UICalendarDayItem>& cell : m_CalendarDayItems) {
        if (UICalendarDayItem* live = cell.Get()) {
            live->Show(false);
        }
    }
    // Today's amount is copied from the text of the active cell's label, so the cells have to be
    // built and filled before this step.
    if (UICalendarDayItem* active = m_ActiveDay.Get()) {
        if (UIButton* claim = m_ClaimCurrentRewardButton.Get()) {
            if (UILabel* label = claim->Label()) {
                label->SetRawText(active->GetRewardAmount());
            }
        }
    }
    if (UIButton* claim = m_ClaimButton.Get()) {
        if (UILabel* label = claim->Label()) {
            label->SetLocalizationKey(CalendarPanelRules::CLAIM_KEY);
        }
    }
    // A calendar built after its first frame binds today's cell now.
    if (HasStarted()) {
        BindActiveCell();
    }
}

// Gives null when the rows root is gone or the template cannot be instantiated; BuildCells then
// stops and keeps the cells made so far.
Engine::Object* UICalendar::CreateRow(Engine::DataLoader& loader) {
    Engine::RectTransform* root = m_RowsRoot.Get();
    Engine::Object* row = root != nullptr ? loader.Instantiate(m_RowTemplate.value, &root->GetObject()) : nullptr;
    if (row != nullptr) {
        m_Rows.emplace_back(*row);
    }
    return row;
}

void UICalendar::BuildCells() {
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    if (loader == nullptr) {
        return;
    }
    const std::vector<CalendarDayData>& days = OrvelApp::Instance().GetCalendarManager().CalendarDays();
    Engine::Object* row = CreateRow(*loader);
    int inRow = 0;
    for (std::size_t i = 0; i < days.size() && row != nullptr; ++i) {
        // A full row makes way for the next one: with five cells per row, index 5 opens the second
        // row and index 10 the third.
        if (inRow == CELLS_PER_ROW) {
            row = CreateRow(*loader);
            inRow = 0;
            if (row == nullptr) {
                break;
            }
        }
        Engine::Object* object = loader->Instantiate(m_CellTemplate.value, row);
        UICalendarDayItem* cell = object != nullptr ? object->GetComponent<UICalendarDayItem>() : nullptr;
        if (cell == nullptr) {
            break;
        }
        ++inRow;
        const CalendarDayData& day = days[i];
        cell->Initialize(day);
        // Cells appear in steps of a few at a time.
        const int showStep = static_cast<int>(i) / CalendarPanelRules::CELLS_PER_SHOW_STEP;
        // The integer division gives neighbours the same delay: indices 0 to 3 wait 0, and index 9
        // gives 9 / 4 = 2 steps, so 0.1 s with the default 0.05.
        cell->SetShowDelay(m_DayItemSpawnDelay * static_cast<float>(showStep));
        m_CalendarDayItems.emplace_back(*cell);
        cell->OnClicked.AddListener(ZarnTools::Callback<UICalendarDayItem&>(this, &UICalendar::HandleCellClicked));
        // A current day that is already opened leaves the active day empty, so there is nothing to
        // claim and no show is logged.
        if (day.CurrentDay && !day.Opened) {
            m_ActiveDay = cell;
            OrvelApp::Instance().GetAnalytics().LogCalendarShow(day.Day);
        }
    }
}

void UICalendar::OnStart() {
    // The flag keeps a repeated start from adding the handlers twice, and tells OnDestroy whether
    // there are any to remove.
    if (!m_ButtonsBound) {
        m_ButtonsBound = true;
        if (UIButton* close = m_CloseButton.Get()) {
            close->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UICalendar::HandleClosePressed));
        }
        for (UIButton* claim : {m_ClaimButton.Get(), m_ClaimCurrentRewardButton.Get()}) {
            if (claim != nullptr) {
                claim->OnPressed.AddListener(ZarnTools::Callback<UIButton&>(this, &UICalendar::HandleClaimPressed));
            }
        }
    }
    BindActiveCell();
    if (UILabel* title = m_DailyRewardTitle.Get()) {
        title->SetLocalizationKey(CalendarPanelRules::TITLE_KEY);
    }
}

// Called from both Initialize and OnStart, as either may come first. Without an active day the
// flag stays false, so a call made once the cells exist can still bind.
void UICalendar::BindActiveCell() {
    UICalendarDayItem* active = m_ActiveDay.Get();
    if (active == nullptr || m_ActiveCellBound) {
        return;
    }
    m_ActiveCellBound = true;
    // Bound twice, the claim still runs once: the first call forgets the active day.
    active->OnClicked.AddListener(ZarnTools::Callback<UICalendarDayItem&>(this, &UICalendar::HandleCellClicked));
}

void UICalendar::OnEnable() {
    ShowClaimView();
}

// Running routines are stopped first, so that enabling again cannot leave two countdowns writing
// to one label. A time left of exactly zero counts as ready and shows the buttons.
void UICalendar::ShowClaimView() {
    StopTimers();
    if (OrvelApp::Instance().GetCalendarManager().GetTimeToNextReward() > Engine::TimeSpan()) {
        SetClaimButtonsShown(false);
        if (UILabel* label = m_TimeRemainingLabel.Get()) {
            label->GetObject().SetActive(true);
        }
        m_CountdownRoutine = StartRoutine(CountdownRoutine());
    } else {
        if (UILabel* label = m_TimeRemainingLabel.Get()) {
            label->GetObject().SetActive(false);
        }
        SetClaimButtonsShown(true);
        StartPulse();
    }
}

void UICalendar::SetClaimButtonsShown(bool shown) {
    CalendarPanelRules::SetButtonShown(m_ClaimButton, shown);
    CalendarPanelRules::SetButtonShown(m_ClaimCurrentRewardButton, shown);
}

Engine::Routine UICalendar::CountdownRoutine() {
    const CalendarManager& calendar = OrvelApp::Instance().GetCalendarManager();
    for (;;) {
        // Read again on each pass rather than counted down, so late frames add no drift.
        const Engine::TimeSpan left = calendar.GetTimeToNextReward();
        UILabel* label = m_TimeRemainingLabel.Get();
        if (left <= Engine::TimeSpan()) {
            SetClaimButtonsShown(true);
            if (label != nullptr) {
                label->GetObject().SetActive(false);
            }
            break;
        }
        // The whole hours, so that a full day still to run does not read as none.
        const int hours = static_cast<int>(std::floor(left.TotalHours()));
        if (label != nullptr) {
            // 59 minutes 59 seconds floors to 0 hours and reads 59:59; 1 hour 1 minute 5 seconds
            // reads as the prefix and 01:01:05. Without a localization manager the key itself
            // serves as the prefix.
            const std::string text =
                hours <= 0 ? Engine::FormatText(CalendarPanelRules::SHORT_TIME_FORMAT, left.Minutes(), left.Seconds())
                           : Engine::FormatText(CalendarPanelRules::LONG_TIME_FORMAT,
                                                LocalizationManager::Instance() != nullptr
                                                    ? LocalizationManager::Instance()->GetLocalizedText(
                                                          CalendarPanelRules::TIME_PREFIX_KEY)
                                                    : std::string(CalendarPanelRules::TIME_PREFIX_KEY),
                                                hours, left.Minutes(), left.Seconds());
            label->SetRawText(text);
            label->GetObject().SetActive(true);
        }
        co_await Engine::Wait::Seconds(CalendarPanelRules::COUNTDOWN_STEP_SECONDS);
        // If the time has run out during the wait, the next pass shows the buttons again at once,
        // before any further wait.
        SetClaimButtonsShown(false);
    }
    m_CountdownRoutine = {};
}

// Stopping first puts the button back to scale 1, where the new tween starts. PulseSizeIncrease is
// the scale to reach, not an amount to add: by default the button grows from 1 to 1.1 in 0.3 s
// after a 1 s delay, then swings back and forth until StopPulse.
void UICalendar::StartPulse() {
    StopPulse();
    UIButton* button = m_ClaimCurrentRewardButton.Get();
    if (button == nullptr) {
        return;
    }
    const float size = m_PulseSizeIncrease;
    Engine::Tween& tween = GetRuntime()
                               .Tweens()
                               .ScaleTo(button->GetObject(), size, m_PulseDuration)
                               .SetDelay(m_PulseDelay)
                               .SetLoops(-1, Engine::LoopType::Yoyo);
    m_PulseTween = Engine::Handle<Engine::Tween>(tween);
}

void UICalendar::StopPulse() {
    if (Engine::Tween* pulse = m_PulseTween.Get()) {
        pulse->Kill(false);
    }
    m_PulseTween.Reset();
    // A killed tween can leave the button partly enlarged, so its scale is put back by hand.
    if (UIButton* button = m_ClaimCurrentRewardButton.Get()) {
        button->GetObject().SetLocalScale({1, 1, 1});
    }
}

// Also cancels a pending close, so a panel disabled within three seconds of a claim gets no OnBack
// from DelayedCloseRoutine.
void UICalendar::StopTimers() {
    StopRoutine(m_CountdownRoutine);
    StopRoutine(m_RestartCountdownRoutine);
    StopRoutine(m_DelayedCloseRoutine);
}

void UICalendar::HandleClaimPressed(UIButton& /*button*/) {
    Claim(true);
}

void UICalendar::HandleCellClicked(UICalendarDayItem& cell) {
    // Today's cell claims exactly when the claim buttons would: once the countdown has run out.
    if (&cell != m_ActiveDay.Get() || !OrvelApp::Instance().GetCalendarManager().CanObtainNewReward()) {
        return;
    }
    Claim(false);
}

// With fromClaimButton set, readiness is checked here; for a tap on the cell HandleCellClicked has
// already done so. The pulse and the buttons stop showing even when nothing can be claimed.
void UICalendar::Claim(bool fromClaimButton) {
    StopPulse();
    SetClaimButtonsShown(false);
    UICalendarDayItem* cell = m_ActiveDay.Get();
    if (cell == nullptr || (fromClaimButton && !OrvelApp::Instance().GetCalendarManager().CanObtainNewReward())) {
        return;
    }
    // Listeners run before the cell asks the manager to mark the day opened, so they cannot count
    // on seeing that change yet.
    OnDailyRewardCollected.Invoke();
    QuestEventSources::Get().OnDailyRewardCollected.Invoke();
    // Forgetting the active day stops a second press or tap from claiming again; the local pointer
    // keeps the cell for the last step.
    m_ActiveDay.Reset();

    StopRoutine(m_RestartCountdownRoutine);
    m_RestartCountdownRoutine = StartRoutine(RestartCountdownRoutine());
    StopRoutine(m_DelayedCloseRoutine);
    m_DelayedCloseRoutine = StartRoutine(DelayedCloseRoutine());

    cell->ClaimReward();
}

Engine::Routine UICalendar::RestartCountdownRoutine() {
    co_await Engine::Wait::Seconds(CalendarPanelRules::COUNTDOWN_RESTART_SECONDS);
    m_RestartCountdownRoutine = {};
    StopRoutine(m_CountdownRoutine);
    m_CountdownRoutine = StartRoutine(CountdownRoutine());
}

Engine::Routine UICalendar::DelayedCloseRoutine() {
    co_await Engine::Wait::Seconds(CalendarPanelRules::CLOSE_AFTER_CLAIM_SECONDS);
    // Cleared before Close: if closing disables the panel, StopTimers would otherwise be asked to
    // stop the very routine that is running it.
    m_DelayedCloseRoutine = {};
    StopRoutine(m_CountdownRoutine);
    OnBack.Invoke();
    Close();
}

void UICalendar::HandleClosePressed(UIButton& /*button*/) {
    // A close is logged only while there is an active day; Claim empties it, so closing after a
    // claim logs nothing.
    if (UICalendarDayItem* active = m_ActiveDay.Get()) {
        OrvelApp::Instance().GetAnalytics().LogCalendarClose(active->GetCalendarDayData().Day);
    }
    HandleBackPressed();
}

void UICalendar::HandleBackPressed() {
    OnBack.Invoke();
    Close();
}

void UICalendar::OnDisable() {
    StopTimers();
    StopPulse();
}

void UICalendar::OnDestroy() {
    StopTimers();
    StopPulse();
    if (m_ButtonsBound) {
        if (UIButton* close = m_CloseButton.Get()) {
            close->OnPressed.RemoveAllListeners();
        }
        for (UIButton* claim : {m_ClaimButton.Get(), m_ClaimCurrentRewardButton.Get()}) {
            if (claim != nullptr) {
                claim->OnPressed.RemoveListener(ZarnTools::Callback<UIButton&>(this, &UICalendar::HandleClaimPressed));
            }
        }
    }
    UIPanel::OnDestroy();
}

} // namespace Orvel
