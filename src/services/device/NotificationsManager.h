#pragma once

#include <array>
#include <string_view>

namespace Platform {
class LocalNotifications;
}

namespace Orvel {

/// Schedules three reminders, one, three and seven days ahead, at every start; a new start moves them on.
class NotificationsManager {
public:
    static constexpr std::string_view CHANNEL_ID = "channel_id";
    static constexpr std::string_view CHANNEL_NAME = "Default Channel";
    static constexpr std::string_view CHANNEL_DESCRIPTION = "Generic notifications";
    static constexpr int CHANNEL_IMPORTANCE_HIGH = 4;
    static constexpr std::string_view SMALL_ICON = "icon_small";
    static constexpr std::string_view LARGE_ICON = "icon_big";

    struct Reminder {
        int days;
        std::string_view titleKey;
        std::string_view descriptionKey;
    };
    static constexpr std::array<Reminder, 3> REMINDERS{{
        {1, "notification_title_daily", "notification_desc_daily"},
        {3, "notification_title_threedays", "notification_desc_threedays"},
        {7, "notification_title_weekly", "notification_desc_weekly"},
    }};

    /// Uses the given notifications; the run's when none is given.
    explicit NotificationsManager(Platform::LocalNotifications* notifications = nullptr)
        : m_Notifications(notifications) {}

    void Initialize();
    /// Schedules one reminder at local now plus the days (minutes in a development build); gives its id.
    int RegisterNotification(int numOfDays, std::string_view titleKey, std::string_view descriptionKey);
    void ResetPreviouslyScheduledNotifications();
    void RegisterNotificationChannel();

    /// Counts the days ahead as minutes, so that reminders can be seen quickly.
    void SetDevelopmentBuild(bool development) { m_DevelopmentBuild = development; }

private:
    Platform::LocalNotifications* Notifications() const;

    Platform::LocalNotifications* m_Notifications;
    bool m_DevelopmentBuild = false;
};

} // namespace Orvel
