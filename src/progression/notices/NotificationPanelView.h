#pragma once

#include "toolkit/events/Event.h"

namespace ZarnTools {
class Quest;
}

namespace Orvel {

struct Notification;

/// What the notice queue asks of the notice panel, which slides one notice object in and out.
class NotificationPanelView {
public:
    virtual ~NotificationPanelView() = default;

    /// Raised when the notice object has slid back out and is hidden.
    ZarnTools::Event<> OnHideNotification;

    virtual bool IsNoticeActive() const = 0;
    virtual void AddNotification(const Notification& notification) = 0;
    /// The progress form of an active quest.
    virtual void AddTrackQuest(ZarnTools::Quest& quest) = 0;
};

} // namespace Orvel
