#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "engine/math/Math.h"
#include "toolkit/events/Event.h"

namespace Engine {
class Image;
class Tween;
} // namespace Engine

namespace ZarnTools {
class Quest;
}

namespace Orvel {

class QuestsManager;
class RewardIconsRegistry;
class UIButton;
class UILabel;
class UIOrvelQuestRewardPanel;
class UIProgressStepController;

/// One quest on the hub's quests page: its look, its first task with a marked progress bar and its reward, or, once
/// done, a shaking chest with a claim button. After a claim the view lets go of its quest, which leaves the active
/// list at the next tick; the page then refills the view.
class OrvelQuestViewComponent : public Engine::Component {
public:
    static constexpr float CHEST_TILT_DEGREES = 12.0F;

    ZarnTools::Event<OrvelQuestViewComponent&> OnRewardClaimed;
    /// The quest shown; null once its reward has been claimed.
    ZarnTools::Quest* ActiveQuest = nullptr;

    void DescribeFields(Engine::Fields& fields) override;

    void Initialize(ZarnTools::Quest* quest);
    void UnInitialize();
    void OpenQuestRewardPanel();
    void HandleCurrencyGainAfterAD(bool watchedFullAd);
    /// The quest was claimed elsewhere (its notice): the view lets go of it as after its own claim.
    void HandleClaimedElsewhere();
    bool IsClaimed() const { return m_Claimed; }
    /// Claimed, and its reward panel still showing.
    bool AwaitsRewardPanel() const { return m_QuestRewardPanel.Get() != nullptr; }

protected:
    void OnDestroy() override;

private:
    void SetupContentView(const ZarnTools::Quest& quest);
    void SetupCompletionView(const ZarnTools::Quest& quest);
    void StartChestShake();
    void StopChestShake();
    void BindClaimButton();
    void UnbindClaimButton();
    void ReleaseRewardPanel();
    QuestsManager* Quests() const;

    Engine::Handle<Engine::Object> m_TaskContentObject;
    Engine::Handle<Engine::Image> m_ComponentTaskImage;
    Engine::Handle<Engine::Image> m_ComponentBackgroundImage;
    Engine::Handle<Engine::Image> m_ComponentForegroundImage;
    Engine::Handle<Engine::Image> m_ComponentTitleImage;
    Engine::Handle<Engine::Image> m_ComponentIcon;
    Engine::Handle<UIProgressStepController> m_ProgressStepController;
    Engine::Handle<UILabel> m_Title;
    Engine::Handle<UILabel> m_TaskDescription;
    Engine::Handle<Engine::Image> m_ProgressFillImage;
    Engine::Handle<UILabel> m_RewardLabel;
    Engine::Handle<UILabel> m_RewardValueLabel;
    Engine::Handle<Engine::Image> m_RewardCurrency;
    Engine::Handle<RewardIconsRegistry> m_RewardRegistry;
    Engine::Handle<Engine::Object> m_QuestCompletionObject;
    Engine::Handle<UILabel> m_QuestCompletionTitle;
    Engine::Handle<Engine::Image> m_QuestCompletionTitleColor;
    Engine::Handle<Engine::Image> m_QuestCompletionBackgroundColor;
    Engine::Handle<Engine::Object> m_ChestObject;
    Engine::Handle<UIButton> m_ClaimRewardButton;
    Engine::Vec3 m_RotateThreshold{0, 0, CHEST_TILT_DEGREES};
    float m_ShakeDuration = 0.6F;
    Engine::Handle<Engine::Tween> m_RotateSequence;
    Engine::Handle<UIOrvelQuestRewardPanel> m_QuestRewardPanel;
    Engine::Signal<>::ConnectionId m_ClaimListener = 0;
    bool m_Claimed = false;
    /// A claim of this view's own is under way; the manager's claim event is its own then.
    bool m_Claiming = false;
};

} // namespace Orvel
