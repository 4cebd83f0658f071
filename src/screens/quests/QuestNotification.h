#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/data/Fields.h"
#include "toolkit/events/Event.h"

namespace Engine {
class Image;
class Tween;
} // namespace Engine

namespace ZarnTools {
class Quest;
}

namespace Orvel {

class UIButton;
class UILabel;
class UIPanel;
struct Notification;
enum class PanelID;

/// The one card of the notice panel: a finished quest or a reached achievement (with a claim button when there is
/// a reward), or the progress of the quest closest to completion. It slides in, grows its check mark and is slid
/// out again by the panel.
class QuestNotification : public Engine::Component {
public:
    /// How fast the check mark hides when the card is filled; shared by every card.
    static constexpr float m_TweenScale = 0.1F;
    static constexpr float CHECKMARK_DELAY = 0.4F;
    static constexpr std::string_view CLAIM_KEY = "calendar_reward_claim_button";

    ZarnTools::Event<> OnCheckmarkScaledUp;

    void DescribeFields(Engine::Fields& fields) override;

    void ShowNotification(const Notification& notification);
    void ShowTrackQuest(ZarnTools::Quest& quest);
    void SetScaleTween();
    void DestroyTweenScale();

    Engine::Handle<Engine::Tween> ScaleTween;
    ZarnTools::Quest* DoneQuest() const { return m_DoneQuest; }
    UIButton* ClaimButton() const { return m_ClaimButton.Get(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetClaimShown(bool shown);
    void ArmClaim();
    void DisarmClaim();
    void HandleClaimPressed();
    void HandleGameOverClosed(PanelID panel);
    void CarryOutClaim();
    void ScaleCheckmark(float scale, float duration, float delay, bool raiseAtEnd);
    void StopWaitingForGameOver();

    Engine::Handle<UILabel> m_QuestTitle;
    Engine::Handle<Engine::Image> m_TitleBackgroundImage;
    Engine::Handle<Engine::Image> m_QuestScroll;
    Engine::Handle<UILabel> m_ContentText;
    Engine::Handle<Engine::Image> m_ProggresQuestBar;
    Engine::Handle<Engine::Object> m_BoxProgressBar;
    Engine::Handle<Engine::Image> m_CheckmarkImage;
    float m_CheckmarkScaleUpDuration = 0.9F;
    Engine::Handle<UIButton> m_ClaimButton;
    ZarnTools::Quest* m_DoneQuest = nullptr;
    Engine::Signal<>::ConnectionId m_ClaimListener = 0;
    Engine::Handle<UIPanel> m_WaitingGameOver;
};

} // namespace Orvel
