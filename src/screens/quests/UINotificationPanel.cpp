/*
 * Moves the notice card through one cycle: slide in, grow the check mark, stay, slide out, hide.
 * Each stage starts the next: the end of the slide in calls SetScaleTween on the card, the card's
 * OnCheckmarkScaledUp calls ReturnQuestNotification, and the end of the slide out hides the card
 * and raises OnHideNotification. m_MoveTween holds the one slide in progress. With the default
 * times a full cycle takes 0.9 + 0.4 + 0.9 + 0.7 + 0.9 = 3.8.
 */
#include "screens/quests/UINotificationPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "screens/quests/QuestNotification.h"

namespace Orvel {
namespace {

// The card is laid out by its rectangle, so it moves by its anchored position.
float NoticeX(const Engine::Object& card) {
    const auto* rect = card.GetComponent<Engine::RectTransform>();
    return rect != nullptr ? rect->AnchoredPosition().x : card.LocalPosition().x;
}

// Changes x alone and keeps the other coordinates. It must choose between rectangle and local
// position just as NoticeX does, since the slide reads its start through one and writes through
// the other.
void SetNoticeX(Engine::Object& card, float x) {
    if (auto* rect = card.GetComponent<Engine::RectTransform>()) {
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        return;
    }
    const Engine::Vec3 position = card.LocalPosition();
    card.SetLocalPosition({x, position.y, position.z});
}

} // namespace

void UINotificationPanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("Notification", m_Notification);
    fields.Optional("NotificationShowUpDuration", m_NotificationShowUpDuration);
    fields.Optional("NotificationDefaultRootXPos", m_NotificationDefaultRootXPos);
    fields.Optional("NotificationDestinationXPos", m_NotificationDestinationXPos);
    fields.Optional("NotificationStayDuration", m_NotificationStayDuration);
}

void UINotificationPanel::OnCreate() {
    UIPanel::OnCreate();
    if (QuestNotification* notice = m_Notification.Get()) {
        // This connection brings the card back: without it a notice would slide in and stay.
        notice->OnCheckmarkScaledUp.AddListener({this, &UINotificationPanel::ReturnQuestNotification});
        m_Listening = true;
        Engine::Object& card = notice->GetObject();
        // The first slide starts from wherever the card stands, so it is parked at its resting x
        // before being hidden.
        SetNoticeX(card, m_NotificationDefaultRootXPos);
        card.SetActive(false);
    }
}

void UINotificationPanel::OnDestroy() {
    StopMove();
    if (QuestNotification* notice = m_Notification.Get(); notice != nullptr && m_Listening) {
        notice->OnCheckmarkScaledUp.RemoveListener({this, &UINotificationPanel::ReturnQuestNotification});
    }
    m_Listening = false;
    UIPanel::OnDestroy();
}

// True from the moment a notice is added until its slide out has completed, including the time the
// card stands still.
bool UINotificationPanel::IsNoticeActive() const {
    const QuestNotification* notice = m_Notification.Get();
    return notice != nullptr && notice->GetObject().IsActiveSelf();
}

void UINotificationPanel::AddNotification(const Notification& notification) {
    if (QuestNotification* notice = m_Notification.Get()) {
        notice->GetObject().SetActive(true);
        // The card is filled before the slide starts, because filling shrinks or hides the check
        // mark that grows at the slide's end.
        notice->ShowNotification(notification);
        SetMoveTween();
    }
}

void UINotificationPanel::AddTrackQuest(ZarnTools::Quest& quest) {
    if (QuestNotification* notice = m_Notification.Get()) {
        notice->GetObject().SetActive(true);
        notice->ShowTrackQuest(quest);
        SetMoveTween();
    }
}

void UINotificationPanel::SetMoveTween() {
    MoveNotice(m_NotificationDestinationXPos, m_NotificationShowUpDuration, 0.0F, m_NotificationEaseIN, false);
}

// The stay is the delay of this tween: the card waits 0.7 by default, then slides out.
void UINotificationPanel::ReturnQuestNotification() {
    MoveNotice(m_NotificationDefaultRootXPos, m_NotificationShowUpDuration, m_NotificationStayDuration,
               m_NotificationEaseOUT, true);
}

void UINotificationPanel::MoveNotice(float x, float duration, float delay, Engine::Ease ease, bool hideAtEnd) {
    // A notice added during the slide out cancels that slide, and with it the hiding at its end;
    // the card then moves in again from its current x.
    StopMove();
    QuestNotification* notice = m_Notification.Get();
    if (notice == nullptr) {
        return;
    }
    // The tween works through a handle, so a card destroyed during the slide is skipped instead of
    // being reached through a dangling pointer.
    const Engine::Handle<Engine::Object> card(notice->GetObject());
    Engine::Tween& move = GetRuntime()
                              .Tweens()
                              .To<float>([card] { return card ? NoticeX(*card) : 0.0F; },
                                         [card](const float& at) {
                                             if (Engine::Object* o = card.Get()) {
                                                 SetNoticeX(*o, at);
                                             }
                                         },
                                         x, duration)
                              .SetDelay(delay)
                              .SetEase(ease)
                              .SetTarget(*this)
                              .OnComplete([this, card, hideAtEnd] {
                                  // Cleared first because OnHideNotification may lead a listener
                                  // to add the next notice, whose new tween handle would otherwise
                                  // be lost here.
                                  m_MoveTween = {};
                                  if (!hideAtEnd) {
                                      if (QuestNotification* shown = m_Notification.Get()) {
                                          shown->SetScaleTween();
                                      }
                                      return;
                                  }
                                  if (Engine::Object* o = card.Get()) {
                                      // Hidden before the event is raised, so listeners already
                                      // find IsNoticeActive false.
                                      o->SetActive(false);
                                  }
                                  OnHideNotification.Invoke();
                              });
    m_MoveTween = Engine::Handle<Engine::Tween>(move);
}

void UINotificationPanel::StopMove() {
    if (Engine::Tween* move = m_MoveTween.Get()) {
        move->Kill();
    }
    m_MoveTween = {};
}

} // namespace Orvel
