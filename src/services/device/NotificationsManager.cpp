/*
 * Replaces the pending reminders with a new set counted from the present moment. Initialize
 * cancels the old ones, registers the channel, then schedules each entry of the reminder table
 * with localized texts and a UTC time. Each step fetches the backend again through Notifications
 * and does nothing when there is none.
 */
#include "services/device/NotificationsManager.h"

#include "platform/clock/Clock.h"
#include "platform/notifications/LocalNotifications.h"
#include "services/core/ServiceLinks.h"
#include "toolkit/localization/LocalizationManager.h"

namespace Orvel {
namespace ReminderTimes {

constexpr std::int64_t MICROS_PER_MINUTE = 60LL * 1000000;
// A day is 86,400,000,000 microseconds, too large for 32 bits, so the product is kept in 64-bit
// arithmetic throughout.
constexpr std::int64_t MICROS_PER_DAY = std::int64_t{24} * 60 * MICROS_PER_MINUTE;

std::string Text(std::string_view key) {
    const LocalizationManager* localization = LocalizationManager::Instance();
    // Without a localization manager the key itself becomes the visible text.
    return localization != nullptr ? localization->GetLocalizedText(key) : std::string(key);
}

} // namespace ReminderTimes

Platform::LocalNotifications* NotificationsManager::Notifications() const {
    // A backend held by this object wins over the shared link. The link is read on each call, so
    // setting or clearing it later takes effect.
    return m_Notifications != nullptr ? m_Notifications : ServiceLinks::Get().notifications;
}

void NotificationsManager::Initialize() {
    if (Notifications() == nullptr) {
        return;
    }
    // Without this, every call would add another full set on top of the reminders still pending.
    ResetPreviouslyScheduledNotifications();
    // Registered ahead of the reminders because each of them names this channel by its id.
    RegisterNotificationChannel();
    for (const Reminder& reminder : REMINDERS) {
        RegisterNotification(reminder.days, reminder.titleKey, reminder.descriptionKey);
    }
}

void NotificationsManager::ResetPreviouslyScheduledNotifications() {
    if (Platform::LocalNotifications* notifications = Notifications()) {
        notifications->CancelAll();
    }
}

void NotificationsManager::RegisterNotificationChannel() {
    Platform::LocalNotifications* notifications = Notifications();
    if (notifications == nullptr) {
        return;
    }
    Platform::NotificationChannel channel;
    channel.id = CHANNEL_ID;
    channel.name = CHANNEL_NAME;
    channel.description = CHANNEL_DESCRIPTION;
    channel.importance = CHANNEL_IMPORTANCE_HIGH;
    notifications->RegisterChannel(channel);
}

int NotificationsManager::RegisterNotification(int numOfDays, std::string_view titleKey,
                                               std::string_view descriptionKey) {
    Platform::LocalNotifications* notifications = Notifications();
    if (notifications == nullptr) {
        // Returning 0 here means that nothing was scheduled.
        return 0;
    }
    // Days ahead on the local calendar are the same span ahead in UTC, so the instant is kept in UTC.
    const std::int64_t unit = m_DevelopmentBuild ? ReminderTimes::MICROS_PER_MINUTE : ReminderTimes::MICROS_PER_DAY;
    Platform::LocalNotification notification;
    notification.title = ReminderTimes::Text(titleKey);
    notification.text = ReminderTimes::Text(descriptionKey);
    // The multiplication is done in 64 bits because the unit is: 2 days add 172,800,000,000
    // microseconds to the current time.
    notification.fireTimeUtcMicros = ServicesClock().UtcNowMicros() + numOfDays * unit;
    notification.smallIcon = SMALL_ICON;
    notification.largeIcon = LARGE_ICON;
    notification.channelId = CHANNEL_ID;
    return notifications->Schedule(std::move(notification));
}

} // namespace Orvel
