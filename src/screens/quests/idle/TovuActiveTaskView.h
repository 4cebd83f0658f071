#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "engine/values/BigInt.h"

namespace Engine {
class Image;
}

namespace ZarnTools {
class Quest;
}

namespace Orvel {

class QuestDatabase;
class QuestsManager;
class RewardIconsRegistry;
class TaskDefinition;
class TaskIconsRegistry;
class UIButton;
class UILabel;

/// The main active quest at a glance: its first open task with a count and a bar, its reward, and a reward button
/// once the quest is done. It follows the quest every frame and takes each newly started quest. Nothing in the game
/// places it; it works wherever a layout does.
class TovuActiveTaskView : public Engine::Component {
public:
    static constexpr std::string_view ALL_COMPLETED_KEY = "all_quests_completed_desc";
    static constexpr std::string_view CLAIM_REWARD_KEY = "quest_claim_reward";
    static constexpr std::string_view CLAIM_TEXT = "CLAIM!";
    static constexpr std::string_view PROGRESS_FORMAT = "{0}/{1}";

    void DescribeFields(Engine::Fields& fields) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void TakeQuest(ZarnTools::Quest* quest);
    void HandleQuestStarted(ZarnTools::Quest& quest);
    void HandleRewardPressed();
    void Draw();
    void SetStates(int state);

    Engine::Handle<UILabel> m_Description;
    Engine::Handle<UILabel> m_ProgressLabel;
    Engine::Handle<UILabel> m_ClaimLabel;
    Engine::Handle<UILabel> m_RewardLabel;
    Engine::Handle<Engine::Image> m_ProgressFill;
    Engine::Handle<Engine::Image> m_TaskIcon;
    Engine::Handle<Engine::Image> m_RewardIcon;
    Engine::Handle<Engine::Object> m_ReminderMark;
    Engine::Handle<UIButton> m_RewardButton;
    Engine::Handle<UIButton> m_TaskBody;
    Engine::Handle<UIButton> m_IconBorder;
    Engine::Handle<UIButton> m_FoldOutButton;
    Engine::Handle<TaskIconsRegistry> m_TaskIcons;
    Engine::Handle<RewardIconsRegistry> m_RewardIcons;

    QuestsManager* m_QuestsManager = nullptr;
    const QuestDatabase* m_QuestDatabase = nullptr;
    ZarnTools::Quest* m_Quest = nullptr;
    TaskDefinition* m_Task = nullptr;
    Engine::BigInt m_Goal;
    Engine::BigInt m_Progress;
    Engine::Signal<>::ConnectionId m_RewardListener = 0;
    bool m_Listening = false;
};

} // namespace Orvel
