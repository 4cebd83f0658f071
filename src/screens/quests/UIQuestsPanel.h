#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "shell/menus/MenuScreens.h"
#include "toolkit/events/Event.h"
#include "ui/carousel/UICarouselMenuItem.h"

namespace Engine {
class Tween;
}

namespace ZarnTools {
class Quest;
}

namespace Orvel {

class OrvelQuestViewComponent;
class QuestsManager;
class QuestScheduler;
class UIMainHubPanel;

/// The hub's quests page: one view per active quest, in the order they were started. A claimed view shrinks away
/// and grows back with the quest the scheduler started in its place. Every build starts from nothing, so the
/// carousel may initialise the page as often as it likes.
class UIQuestsPanel : public UICarouselMenuItem, public QuestsPageView {
public:
    static constexpr float RESET_POSITION_DELAY = 0.1F;

    /// Raised when a claimed view has shrunk; the page itself answers it.
    ZarnTools::Event<OrvelQuestViewComponent&> OnQuestViewChagned;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize() override;
    void UnInitialize() override;
    void ResetPos();
    void HandleRewardClaim(OrvelQuestViewComponent& view);
    void HandleChangedView(OrvelQuestViewComponent& view);
    void SetNewScheduledQuest(ZarnTools::Quest& quest) { m_ScheduledQuest = &quest; }
    void HandlePanelRefreshed();

    const std::vector<Engine::Handle<OrvelQuestViewComponent>>& QuestViews() const { return m_QuestViews; }

protected:
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void Build();
    void Bind();
    void Unbind();
    void HandleQuestClaimed(ZarnTools::Quest& quest);
    void TweenViewScale(OrvelQuestViewComponent& view, float scale, bool grown);

    float m_QuestChangeDuration = 0.5F;
    Engine::Handle<Engine::Object> m_QuestsRoot;
    Engine::TemplateName m_QuestView;
    std::vector<Engine::Handle<OrvelQuestViewComponent>> m_QuestViews;
    QuestsManager* m_QuestManager = nullptr;
    QuestScheduler* m_Scheduler = nullptr;
    Engine::Handle<UIMainHubPanel> m_MainHub;
    ZarnTools::Quest* m_ScheduledQuest = nullptr;
    Engine::Handle<Engine::Tween> m_SizeTweener;
    bool m_Bound = false;
};

} // namespace Orvel
