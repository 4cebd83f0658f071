/*
 * Builds one view for each active quest and keeps the page in step with claims, newly scheduled
 * quests and expiries. A claimed view shrinks to nothing, then OnQuestViewChagned leads to
 * HandleChangedView, which either refills that view with m_ScheduledQuest and grows it back or
 * rebuilds the page. m_SizeTweener is shared by all views, so one of them is animated at a time,
 * and OnUpdate catches what the events did not settle. Initialize can be called at any time, as it
 * tears down the previous build first.
 */
#include "screens/quests/UIQuestsPanel.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataLoader.h"
#include "engine/tween/Tween.h"
#include "progression/quests/QuestScheduler.h"
#include "progression/quests/QuestsManager.h"
#include "screens/hub/UIMainHubPanel.h"
#include "screens/quests/OrvelQuestViewComponent.h"
#include "shell/app/OrvelApp.h"
#include "ui/panels/UIManager.h"

namespace Orvel {

void UIQuestsPanel::DescribeFields(Engine::Fields& fields) {
    UICarouselMenuItem::DescribeFields(fields);
    fields.Required("QuestsRoot", m_QuestsRoot);
    fields.Required("QuestView", m_QuestView);
    fields.Optional("QuestChangeDuration", m_QuestChangeDuration);
}

void UIQuestsPanel::Initialize() {
    UnInitialize();
    Build();
}

void UIQuestsPanel::Build() {
    GameplayCore& core = OrvelApp::Instance().GetGlobalGameplayCore();
    m_QuestManager = &core.QuestsManager();
    m_Scheduler = &core.QuestScheduler();
    UIManager* ui = UIManager::Instance();
    // Looked up anew for each build. Without a hub the page still works, but no section press
    // refreshes it.
    m_MainHub =
        Engine::Handle<UIMainHubPanel>(ui != nullptr ? ui->GetPanel<UIMainHubPanel>(PanelID::MainHub) : nullptr);
    Engine::Object* root = m_QuestsRoot.Get();
    Engine::DataLoader* loader = GetRuntime().GetService<Engine::DataLoader>();
    if (root != nullptr && loader != nullptr) {
        for (ZarnTools::Quest* quest : m_QuestManager->GetAllActiveQuests()) {
            Engine::Object* object = loader->Instantiate(m_QuestView.value, root);
            auto* view = object != nullptr ? object->GetComponent<OrvelQuestViewComponent>() : nullptr;
            if (view != nullptr) {
                view->Initialize(quest);
                m_QuestViews.emplace_back(view);
            }
        }
    }
    // Must come after the loop, since it subscribes to each view created there.
    Bind();
    // The delayed call holds a handle because the page may be destroyed before it runs.
    GetRuntime().Tweens().Delay(RESET_POSITION_DELAY, [self = Engine::Handle<UIQuestsPanel>(this)] {
        if (UIQuestsPanel* page = self.Get()) {
            page->ResetPos();
        }
    });
}

void UIQuestsPanel::Bind() {
    OnQuestViewChagned.AddListener({this, &UIQuestsPanel::HandleChangedView});
    m_Scheduler->OnNewQuestScheduled.AddListener({this, &UIQuestsPanel::SetNewScheduledQuest});
    m_QuestManager->OnQuestRewardClaimed.AddListener({this, &UIQuestsPanel::HandleQuestClaimed});
    for (const auto& handle : m_QuestViews) {
        if (OrvelQuestViewComponent* view = handle.Get()) {
            view->OnRewardClaimed.AddListener({this, &UIQuestsPanel::HandleRewardClaim});
        }
    }
    if (UIMainHubPanel* hub = m_MainHub.Get()) {
        hub->OnQuestsSectionPressed.AddListener({this, &UIQuestsPanel::HandlePanelRefreshed});
    }
    m_Bound = true;
}

void UIQuestsPanel::Unbind() {
    // Before the first build the manager and scheduler pointers are not set, so this check also
    // keeps them from being used.
    if (!m_Bound) {
        return;
    }
    OnQuestViewChagned.RemoveListener({this, &UIQuestsPanel::HandleChangedView});
    m_Scheduler->OnNewQuestScheduled.RemoveListener({this, &UIQuestsPanel::SetNewScheduledQuest});
    m_QuestManager->OnQuestRewardClaimed.RemoveListener({this, &UIQuestsPanel::HandleQuestClaimed});
    for (const auto& handle : m_QuestViews) {
        if (OrvelQuestViewComponent* view = handle.Get()) {
            view->OnRewardClaimed.RemoveListener({this, &UIQuestsPanel::HandleRewardClaim});
        }
    }
    if (UIMainHubPanel* hub = m_MainHub.Get()) {
        hub->OnQuestsSectionPressed.RemoveListener({this, &UIQuestsPanel::HandlePanelRefreshed});
    }
    m_Bound = false;
}

void UIQuestsPanel::UnInitialize() {
    // Comes first because it walks m_QuestViews to remove the listeners, and that list is emptied
    // below.
    Unbind();
    if (Engine::Tween* tween = m_SizeTweener.Get()) {
        // The tween's callback uses this page directly, so it must not outlive the page or the
        // views of this build.
        tween->Kill();
    }
    m_SizeTweener = {};
    for (const auto& handle : m_QuestViews) {
        if (OrvelQuestViewComponent* view = handle.Get()) {
            view->UnInitialize();
        }
    }
    m_QuestViews.clear();
    if (Engine::Object* root = m_QuestsRoot.Get()) {
        for (std::size_t i = root->ChildCount(); i-- > 0;) {
            // Hidden at once, so that the layout of the new build does not count the views still to go.
            root->Child(i).SetActive(false);
            root->Child(i).Destroy();
        }
    }
}

void UIQuestsPanel::HandlePanelRefreshed() {
    Initialize();
}

// Returns the list to its top by setting y to 0, leaving x and z alone.
void UIQuestsPanel::ResetPos() {
    if (Engine::Object* root = m_QuestsRoot.Get()) {
        const Engine::Vec3 position = root->LocalPosition();
        root->SetLocalPosition({position.x, 0.0F, position.z});
    }
}

void UIQuestsPanel::HandleQuestClaimed(ZarnTools::Quest& quest) {
    for (const auto& handle : m_QuestViews) {
        if (OrvelQuestViewComponent* view = handle.Get(); view != nullptr && view->ActiveQuest == &quest) {
            view->HandleClaimedElsewhere();
        }
    }
}

// Scales a view to 0 after a claim, or to 1 with `grown` set once it has been refilled. A second
// claim during the shrink kills the first tween, so the first view never reaches
// OnQuestViewChagned and is left for OnUpdate to find.
void UIQuestsPanel::TweenViewScale(OrvelQuestViewComponent& view, float scale, bool grown) {
    if (Engine::Tween* previous = m_SizeTweener.Get()) {
        previous->Kill();
    }
    const Engine::Handle<OrvelQuestViewComponent> claimed(&view);
    Engine::Tween& tween = GetRuntime()
                               .Tweens()
                               .ScaleTo(view.GetObject(), scale, m_QuestChangeDuration)
                               .OnComplete([this, claimed, grown] {
                                   // Cleared before the event because HandleChangedView may start
                                   // the growing tween, whose handle must survive this callback.
                                   m_SizeTweener = {};
                                   if (grown) {
                                       // The scheduled quest counts as placed only once its view
                                       // is fully grown.
                                       m_ScheduledQuest = nullptr;
                                   } else if (OrvelQuestViewComponent* shrunk = claimed.Get()) {
                                       OnQuestViewChagned.Invoke(*shrunk);
                                   }
                               });
    m_SizeTweener = Engine::Handle<Engine::Tween>(tween);
}

void UIQuestsPanel::HandleRewardClaim(OrvelQuestViewComponent& view) {
    TweenViewScale(view, 0.0F, false);
}

void UIQuestsPanel::HandleChangedView(OrvelQuestViewComponent& view) {
    // With no scheduled quest this compares null with null: the claimed view's own ActiveQuest is
    // null, so `shown` is true and the page is rebuilt.
    const bool shown = std::any_of(m_QuestViews.begin(), m_QuestViews.end(), [this](const auto& handle) {
        const OrvelQuestViewComponent* other = handle.Get();
        return other != nullptr && other->ActiveQuest == m_ScheduledQuest;
    });
    if (!m_QuestManager->IsActive(m_ScheduledQuest) || shown) {
        // No new quest to take the place (or it is shown already): the page shows what is running now.
        m_ScheduledQuest = nullptr;
        Initialize();
        return;
    }
    // The shrunken view is reused for the new quest; it is still at scale 0 and grows from there.
    view.Initialize(m_ScheduledQuest);
    TweenViewScale(view, 1.0F, true);
}

void UIQuestsPanel::OnUpdate() {
    // During a tween a claimed view is expected on the page, and a rebuild would cut its animation
    // short.
    if (!m_Bound || m_SizeTweener.Get() != nullptr) {
        return;
    }
    // A quest that left without a claim here (expired), or a claimed view whose change was cut short by another's,
    // must not stay on the page.
    for (const auto& handle : m_QuestViews) {
        const OrvelQuestViewComponent* view = handle.Get();
        // An unclaimed view is stale once its quest is no longer active. A claimed one is stale
        // only when its reward panel has gone too, so the page does not change beneath an open
        // panel.
        const bool stale = view != nullptr && (view->IsClaimed() ? !view->AwaitsRewardPanel()
                                                                 : !m_QuestManager->IsActive(view->ActiveQuest));
        if (stale) {
            Initialize();
            // The rebuild has replaced m_QuestViews, so the loop over it must not continue. One
            // rebuild covers every stale view.
            return;
        }
    }
}

void UIQuestsPanel::OnDestroy() {
    // Takes this page's listeners off the scheduler, manager and hub, which would otherwise go on
    // calling a destroyed page.
    UnInitialize();
}

} // namespace Orvel
