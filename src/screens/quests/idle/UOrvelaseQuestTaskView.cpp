/*
 * Fills one line from a task and completes that task when its button is pressed. Show stores the
 * task, connects the button and calls SetupView, which reads the task afresh on each run. A change
 * made to Progress elsewhere therefore appears only after another SetupView.
 */
#include "screens/quests/idle/UOrvelaseQuestTaskView.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/values/CompositeFormat.h"
#include "progression/quests/QuestsGenerator.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"

namespace Orvel {

void UOrvelaseQuestTaskView::DescribeFields(Engine::Fields& fields) {
    fields.Required("Title", m_Title);
    fields.Required("ProgressLabel", m_ProgressLabel);
    fields.Optional("DoneIcon", m_DoneIcon);
    fields.Optional("StateButton", m_StateButton);
}

void UOrvelaseQuestTaskView::Show(TaskDefinition* task) {
    Task = task;
    // The id is nonzero after the first connection, so showing another task on the same line does
    // not connect a second listener.
    if (UIButton* state = m_StateButton.Get(); state != nullptr && m_StateListener == 0) {
        m_StateListener = state->OnClick.Connect(*this, [this] { HandleStatePressed(); });
    }
    SetupView();
}

void UOrvelaseQuestTaskView::SetupView() {
    if (Task == nullptr) {
        return;
    }
    constexpr float PERCENT = 100.0F;
    const bool done = Task->Progress >= 1.0F;
    if (UILabel* title = m_Title.Get()) {
        title->SetRawText(QuestsGenerator::GetTaskDescription(Task).value_or(""));
    }
    if (UILabel* progress = m_ProgressLabel.Get()) {
        progress->GetObject().SetActive(!done);
        // Rounded to the nearest whole percent: a Progress of 0.256 becomes "26 %".
        progress->SetRawText(
            Engine::FormatText(PERCENT_FORMAT, static_cast<int>(std::lround(Task->Progress * PERCENT))));
    }
    if (Engine::Object* icon = m_DoneIcon.Get()) {
        icon->SetActive(done);
    }
}

void UOrvelaseQuestTaskView::HandleStatePressed() {
    if (Task != nullptr) {
        // Writes to the task object itself, so whoever else holds this task sees it complete too.
        Task->Progress = 1.0F;
        SetupView();
    }
}

void UOrvelaseQuestTaskView::OnDestroy() {
    if (UIButton* state = m_StateButton.Get(); state != nullptr && m_StateListener != 0) {
        state->OnClick.Disconnect(m_StateListener);
    }
}

} // namespace Orvel
