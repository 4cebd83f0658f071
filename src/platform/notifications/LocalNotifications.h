#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
};

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    /// When it fires, microseconds since the Unix epoch, in UTC.
    std::int64_t fireTimeUtcMicros = 0;
    std::string smallIcon;
    std::string largeIcon;
    std::string channelId;
};

/// Reminders that the device shows at a set time, even while the game is closed.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    /// Cancels every notification of the game, scheduled or shown.
    virtual void CancelAll() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules one; gives its identifier.
    virtual int Schedule(LocalNotification notification) = 0;
    /// What is scheduled now, in the order scheduled.
    virtual std::vector<LocalNotification> Scheduled() const = 0;
};

/// The desktop form: the schedule is kept in a JSON file in the profile, rewritten at every change.
class NotificationScheduleFile final : public LocalNotifications {
public:
    static constexpr const char* FILE_NAME = "notifications.json";

    explicit NotificationScheduleFile(std::filesystem::path file);

    void CancelAll() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(LocalNotification notification) override;
    std::vector<LocalNotification> Scheduled() const override { return m_Scheduled; }
    const std::vector<NotificationChannel>& Channels() const { return m_Channels; }

private:
    void Read();
    void ReadDocument();
    void Write() const;

    std::filesystem::path m_File;
    std::vector<NotificationChannel> m_Channels;
    std::vector<LocalNotification> m_Scheduled;
    int m_NextId = 1;
};

} // namespace Platform
