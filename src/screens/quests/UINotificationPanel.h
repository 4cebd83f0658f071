#pragma once

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/tween/Ease.h"
#include "progression/notices/NotificationPanelView.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Tween;
}

namespace Orvel {

class QuestNotification;

/// Slides the one notice card in from the left edge, lets it grow its check mark, and slides it back out; the
/// card is hidden between notices, and the panel itself takes no touches but the card's.
class UINotificationPanel : public UIPanel, public NotificationPanelView {
public:
    void DescribeFields(Engine::Fields& fields) override;

    bool IsNoticeActive() const override;
    void AddNotification(const Notification& notification) override;
    void AddTrackQuest(ZarnTools::Quest& quest) override;
    QuestNotification* Notice() const { return m_Notification.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetMoveTween();
    void ReturnQuestNotification();
    void MoveNotice(float x, float duration, float delay, Engine::Ease ease, bool hideAtEnd);
    void StopMove();

    Engine::Handle<QuestNotification> m_Notification;
    float m_NotificationShowUpDuration = 0.9F;
    float m_NotificationDefaultRootXPos = -710.0F;
    float m_NotificationDestinationXPos = -360.0F;
    float m_NotificationStayDuration = 0.7F;
    Engine::Ease m_NotificationEaseIN = Engine::Ease::InCubic;
    Engine::Ease m_NotificationEaseOUT = Engine::Ease::InOutCubic;
    Engine::Handle<Engine::Tween> m_MoveTween;
    bool m_Listening = false;
};

} // namespace Orvel
