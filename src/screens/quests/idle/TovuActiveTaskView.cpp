/*
 * Draws one quest, normally the main active one, as text, bar, reward and button. OnStart finds
 * the manager, takes a quest, draws it and starts listening for newly started quests. From then on
 * OnUpdate compares the manager's main quest with the held one each frame, refreshes the count and
 * redraws, until all quests are completed. TakeQuest sets quest, task and goal together, so a
 * change of quest has to pass through it before Draw. A press on the reward button goes to the
 * manager's claim, which hands the reward back to be added to the inventory.
 */
#include "screens/quests/idle/TovuActiveTaskView.h"

#include "engine/ui/Image.h"
#include "engine/values/CompositeFormat.h"
#include "progression/quests/QuestUtils.h"
#include "progression/quests/QuestsGenerator.h"
#include "progression/quests/QuestsManager.h"
#include "shell/app/OrvelApp.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/icons/CurrencyIconsRegistry.h"
#include "ui/icons/TaskIconsRegistry.h"
#include "ui/numbers/UnitFormatter.h"

namespace Orvel {
namespace {

// A null object is skipped, so Draw can pass on whatever an optional handle or a missing label
// yields.
void ActiveTaskSetActive(Engine::Object* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

void ActiveTaskText(const Engine::Handle<UILabel>& label, std::string_view text) {
    if (UILabel* live = label.Get()) {
        live->SetRawText(text);
    }
}

} // namespace

void TovuActiveTaskView::DescribeFields(Engine::Fields& fields) {
    fields.Required("Description", m_Description);
    fields.Required("ProgressLabel", m_ProgressLabel);
    fields.Optional("ClaimLabel", m_ClaimLabel);
    fields.Required("RewardLabel", m_RewardLabel);
    fields.Required("ProgressFill", m_ProgressFill);
    fields.Optional("TaskIcon", m_TaskIcon);
    fields.Optional("RewardIcon", m_RewardIcon);
    fields.Optional("ReminderMark", m_ReminderMark);
    fields.Required("RewardButton", m_RewardButton);
    fields.Optional("TaskBody", m_TaskBody);
    fields.Optional("IconBorder", m_IconBorder);
    fields.Optional("FoldOutButton", m_FoldOutButton);
    fields.Optional("TaskIcons", m_TaskIcons);
    fields.Optional("RewardIcons", m_RewardIcons);
}

void TovuActiveTaskView::OnStart() {
    m_QuestsManager = &OrvelApp::Instance().GetGlobalGameplayCore().QuestsManager();
    m_QuestDatabase = m_QuestsManager->GetQuestDatabase();
    // The quest has to be taken before the first Draw, which returns at once while m_Quest is
    // null.
    TakeQuest(m_QuestsManager->GetMainActiveQuest());
    m_Progress = 0;
    Draw();
    m_QuestsManager->OnQuestStarted.AddListener({this, &TovuActiveTaskView::HandleQuestStarted});
    // Remembered for OnDestroy, so that a view which never started does not try to remove a
    // listener.
    m_Listening = true;
    if (UIButton* reward = m_RewardButton.Get()) {
        m_RewardListener = reward->OnClick.Connect(*this, [this] { HandleRewardPressed(); });
    }
}

void TovuActiveTaskView::TakeQuest(ZarnTools::Quest* quest) {
    m_Quest = quest;
    m_Task = nullptr;
    if (quest != nullptr) {
        for (const auto& task : quest->QuestData->Tasks) {
            // Progress is a fraction with 1.0 as complete. With tasks at 1.0, 0.4 and 0.0 the
            // second is taken; when none is open, m_Task stays null.
            if (task && task->Progress < 1.0F) {
                m_Task = task.get();
                break;
            }
        }
    }
    m_Goal = QuestUtils::GetTaskGoal(m_Task);
}

void TovuActiveTaskView::HandleQuestStarted(ZarnTools::Quest& quest) {
    // A started quest is shown at once, main or not. If it is not the main one, the next OnUpdate
    // that passes its guard swaps the main quest back in.
    TakeQuest(&quest);
    Draw();
}

void TovuActiveTaskView::OnUpdate() {
    // Nothing is polled before OnStart has set the manager, nor once all quests are completed; the
    // last drawn state then stays.
    if (m_QuestsManager == nullptr || (m_QuestDatabase != nullptr && m_QuestDatabase->AllQueststCompleted())) {
        return;
    }
    ZarnTools::Quest* main = m_QuestsManager->GetMainActiveQuest();
    if (main != m_Quest) {
        TakeQuest(main);
    }
    if (m_Quest != nullptr && m_Task != nullptr) {
        m_Progress = QuestUtils::GetTaskCurrentProgress(m_Task);
    }
    Draw();
}

void TovuActiveTaskView::SetStates(int state) {
    for (const Engine::Handle<UIButton>* handle : {&m_RewardButton, &m_TaskBody, &m_IconBorder, &m_FoldOutButton}) {
        if (UIButton* button = handle->Get()) {
            button->SetVisualState(static_cast<EUIButtonState>(state), false);
        }
    }
}

void TovuActiveTaskView::Draw() {
    if (m_Quest == nullptr) {
        return;
    }
    Engine::Image* fill = m_ProgressFill.Get();
    UILabel* progress = m_ProgressLabel.Get();
    if (fill != nullptr) {
        // The sign test keeps a zero goal out of the division and leaves the bar empty. A count of
        // 30 with a goal of 120 gives 0.25.
        fill->SetFillAmount(m_Goal.Sign() > 0 ? static_cast<float>(m_Progress.ToDouble() / m_Goal.ToDouble()) : 0.0F);
    }
    if (m_QuestDatabase != nullptr && m_QuestDatabase->AllQueststCompleted()) {
        if (UILabel* description = m_Description.Get()) {
            description->SetLocalizationKey(ALL_COMPLETED_KEY);
        }
        if (fill != nullptr) {
            fill->SetFillAmount(1.0F);
        }
        ActiveTaskSetActive(progress != nullptr ? &progress->GetObject() : nullptr, false);
    }
    const QuestDefinition& data = *m_Quest->QuestData;
    UIButton* reward = m_RewardButton.Get();
    if (data.IsDone) {
        // The count is raised to the goal and the bar filled explicitly, because the fill above
        // was worked out from the count held before this branch.
        m_Progress = m_Goal;
        if (fill != nullptr) {
            fill->SetFillAmount(1.0F);
        }
        if (reward != nullptr) {
            reward->SetInteractable(true);
        }
        SetStates(static_cast<int>(EUIButtonState::Selected));
        if (UILabel* description = m_Description.Get()) {
            description->SetLocalizationKey(CLAIM_REWARD_KEY);
        }
        ActiveTaskSetActive(progress != nullptr ? &progress->GetObject() : nullptr, false);
        ActiveTaskText(m_ClaimLabel, CLAIM_TEXT);
    } else {
        if (reward != nullptr) {
            // HandleRewardPressed does not look at IsDone itself; this switch is what ties presses
            // to a finished quest.
            reward->SetInteractable(false);
        }
        ActiveTaskText(m_Description, QuestsGenerator::GetTaskDescription(m_Task).value_or(""));
        SetStates(static_cast<int>(EUIButtonState::Disabled));
        ActiveTaskSetActive(m_ReminderMark.Get(), false);
        ActiveTaskSetActive(progress != nullptr ? &progress->GetObject() : nullptr, true);
        ActiveTaskText(m_ProgressLabel, Engine::FormatText(PROGRESS_FORMAT, m_Progress.ToString(), m_Goal.ToString()));
        ActiveTaskText(m_ClaimLabel, "");
    }
    if (const TaskIconsRegistry* icons = m_TaskIcons.Get(); icons != nullptr && m_Task != nullptr) {
        const auto* statistic = dynamic_cast<const PlayerStatisticsTaskDefinition*>(m_Task);
        // The cast gives null for a task that is not a statistics task, and the zero value then
        // fills the second argument of the icon lookup.
        const EPlayerStatisticType type = statistic != nullptr ? statistic->StatisticType : EPlayerStatisticType{0};
        if (const Engine::SpriteName* icon = icons->GetIcon(m_Task->Type, type); icon != nullptr && m_TaskIcon) {
            m_TaskIcon->SetSprite(icon->value);
        }
    }
    // A reward without currency leaves the label and icon as they were.
    if (data.RewardDefinition.Currency) {
        const auto format = static_cast<EUnitFormat>(OrvelApp::Instance().GetPlayerProfile().GetUnitFormatting());
        ActiveTaskText(m_RewardLabel,
                       UnitFormatter::GetFormattedAmount(data.RewardDefinition.Currency->Amount(), format));
        if (const RewardIconsRegistry* icons = m_RewardIcons.Get(); icons != nullptr && m_RewardIcon) {
            if (const Engine::SpriteName* icon = icons->GetIcon(data.RewardDefinition.Currency->CurrencyType())) {
                m_RewardIcon->SetSprite(icon->value);
            }
        }
    }
}

void TovuActiveTaskView::HandleRewardPressed() {
    // Paid through the manager's claim, so this button too pays a quest only once.
    m_QuestsManager->ClaimQuestReward(m_Quest, [](const RewardDefinition& reward) {
        if (reward.Currency) {
            OrvelApp::Instance().GetInventory().AddCurrency(*reward.Currency);
        }
    });
}

void TovuActiveTaskView::OnDestroy() {
    if (m_Listening && m_QuestsManager != nullptr) {
        m_QuestsManager->OnQuestStarted.RemoveListener({this, &TovuActiveTaskView::HandleQuestStarted});
    }
    // An id of zero means the button was never connected, so there is nothing to disconnect.
    if (UIButton* reward = m_RewardButton.Get(); reward != nullptr && m_RewardListener != 0) {
        reward->OnClick.Disconnect(m_RewardListener);
    }
}

} // namespace Orvel
