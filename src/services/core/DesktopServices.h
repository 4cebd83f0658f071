#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace Platform {
class Clock;
class HttpClient;
class RemoteValues;
class AnalyticsLogFile;
class NotificationScheduleFile;
class Haptics;
class DesktopReachability;
} // namespace Platform

namespace Orvel {

/// The online services' desktop forms for one run: it reads the settings file, makes each backend (HTTP, remote
/// values, the analytics file, the reminder schedule, rumble, reachability) and links them for the game.
class DesktopServices {
public:
    struct Options {
        std::filesystem::path profileFolder;
        /// The folder of the game's program, the second place the settings file may be.
        std::filesystem::path programFolder;
        const Platform::Clock* clock = nullptr;
        /// A JSON file of remote values that is active from the start (the driver's).
        std::optional<std::filesystem::path> remoteValuesFile;
        /// Whether the device is told it is offline (the driver's switch).
        std::function<bool()> offline;
        /// Rumble on a game controller; off for runs without a window.
        bool haptics = true;
    };

    explicit DesktopServices(Options options);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    Platform::AnalyticsLogFile& Analytics() { return *m_Analytics; }
    Platform::RemoteValues& RemoteValues() { return *m_RemoteValues; }

private:
    std::shared_ptr<Platform::HttpClient> m_Http;
    std::unique_ptr<Platform::RemoteValues> m_RemoteValues;
    std::unique_ptr<Platform::AnalyticsLogFile> m_Analytics;
    std::unique_ptr<Platform::NotificationScheduleFile> m_Notifications;
    std::unique_ptr<Platform::Haptics> m_Haptics;
    std::unique_ptr<Platform::DesktopReachability> m_Reachability;
};

} // namespace Orvel
