/*
 * Shows a loading label, a random tip and a timed progress bar. Two clocks run side by side: a
 * routine that waits for the loading time and raises OnDone, and m_TimeProgress, which OnUpdate
 * adds up to move the bar. The wait begins with SetLoadingScreenTime or, failing that, with the
 * first update.
 */
#include "screens/loading/UILoadingScreenPanel.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "toolkit/core/CoroutineExtensions.h"
#include "ui/controls/UILabel.h"
#include "ui/numbers/ProgressBarView.h"

namespace Orvel {
namespace LoadingScreenDetail {
constexpr float PER_CENT = 100;
} // namespace LoadingScreenDetail

void UILoadingScreenPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("LoadingLabel", m_LoadingLabel);
    fields.Required("TipsLabel", m_TipsLabel);
    fields.Required("ProgressBarView", m_ProgressBarView);
    fields.Optional("LoadingTime", m_LoadingTime);
}

void UILoadingScreenPanel::Show() {
    UIPanel::Show();
}

void UILoadingScreenPanel::OnStart() {
    UIPanel::OnStart();
    if (UILabel* loading = m_LoadingLabel.Get()) {
        loading->SetLocalizationKey(LOADING_KEY);
    }
    if (UILabel* tip = m_TipsLabel.Get()) {
        // The index must lie between 0 and 2 for the three tips, so this relies on Range leaving
        // out its upper bound.
        const int index = GetRuntime().GetRandom().Range(0, static_cast<int>(m_Tips.size()));
        tip->SetLocalizationKey(m_Tips[static_cast<std::size_t>(index)]);
    }
}

void UILoadingScreenPanel::SetLoadingScreenTime(float seconds) {
    // The old wait has to end first, or it would still raise OnDone at its own time.
    StopDelayedRoutine();
    m_LoadingTime = seconds;
    StartDelayedRoutine();
}

void UILoadingScreenPanel::StopDelayedRoutine() {
    CoroutineExtensions::KillCoroutine(*this, m_DelayedRoutine);
}

void UILoadingScreenPanel::StartDelayedRoutine() {
    // Stays true after a stop, so OnUpdate does not bring back a wait that was ended on purpose.
    m_DelayStarted = true;
    m_DelayedRoutine = StartRoutine(WaitForLoadingTime(m_LoadingTime));
}

Engine::Routine UILoadingScreenPanel::WaitForLoadingTime(float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    // Cleared before the event: a listener may start a new wait, whose handle would be lost if
    // this came afterwards.
    m_DelayedRoutine = {};
    OnDone.Invoke();
}

void UILoadingScreenPanel::OnUpdate() {
    if (!m_DelayStarted) {
        StartDelayedRoutine();
    }
    // With a time of 4, 1 second gives 0.25 and the bar shows 25; at 4 seconds 100 is cut to 99. A
    // time of 0 counts as a full share, which avoids the division and also shows 99.
    const float share = m_LoadingTime > 0 ? m_TimeProgress / m_LoadingTime : 1.0f;
    if (ProgressBarView* bar = m_ProgressBarView.Get()) {
        bar->SetProgress(std::clamp(share * LoadingScreenDetail::PER_CENT, 0.0f, MAX_SHOWN_PROGRESS));
    }
    m_TimeProgress += GetRuntime().GetTime().DeltaTime();
}

void UILoadingScreenPanel::OnDestroy() {
    StopDelayedRoutine();
}

} // namespace Orvel
