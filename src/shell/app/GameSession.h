#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/Host.h"
#include "platform/store/ProfileLock.h"

namespace Platform {
class PreferenceStore;
class VirtualClock;
class DesktopDeviceInfo;
} // namespace Platform

namespace ZarnTools {
class ToolkitServices;
}

namespace Orvel {

class DesktopServices;
class HostFrameRateTarget;
class GameDriverReporter;

/// How one run of the game is started: by the player's window, or by the driver and journey tests.
struct SessionOptions {
    /// The profile folder; the user's data folder when unset.
    std::optional<std::filesystem::path> profile;
    int screenHeight = 1920;
    std::uint64_t seed = 1;
    /// A virtual clock starting at this instant (microseconds since the epoch, UTC); the machine's clock otherwise.
    std::optional<std::int64_t> virtualNowMicros;
    /// The device's language and region, such as "en_US"; the environment's when empty.
    std::string locale;
    /// A JSON file of remote configuration values, active from the start.
    std::optional<std::filesystem::path> remoteConfig;
    bool offline = false;
    /// No window on the desktop (the driver); `graphics` still draws offscreen for screenshots.
    bool headless = false;
    bool graphics = true;
    bool audio = true;
    /// The first scene to load: the consent scene, which hands over to the global scene.
    std::string firstScene = "ConsentScene";
};

/// One run of the game on one profile: it takes the profile, opens the store and the host, registers every
/// component type and loads the first scene on the first frame.
class GameSession {
public:
    /// Mirelda's hat, rasterised with the sprites.
    static constexpr const char* WINDOW_ICON = "Sprites/mirelda/window_icon.png";
    static constexpr const char* WINDOW_TITLE = "Orvel";
    /// The folder under the user's data folder that holds the profile when none is given.
    static constexpr const char* PROFILE_FOLDER = "orvel";

    /// Null when the profile cannot be had (another game holds it, or its folder cannot be made); the reason is
    /// logged.
    static std::unique_ptr<GameSession> Open(SessionOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine::Host& GetHost() { return *m_Host; }
    Engine::Runtime& GetRuntime() { return m_Host->GetRuntime(); }
    Platform::PreferenceStore& Store() { return *m_Store; }
    /// The driver's clock, when the session runs on one.
    Platform::VirtualClock* VirtualClock() { return m_VirtualClock.get(); }
    const SessionOptions& Options() const { return m_Options; }
    const std::filesystem::path& ProfileFolder() const { return m_ProfileFolder; }
    bool IsOffline() const { return m_Offline; }
    void SetOffline(bool offline) { m_Offline = offline; }

    /// One frame of 1/60 s (the driver), loading the first scene on the very first one.
    void Frame(float seconds = 1.0f / 60.0f);
    /// Runs in real time until the window closes.
    void Run();
    /// Quits as the game does: the game saves, the store is written.
    void Quit();

private:
    GameSession(SessionOptions options, std::filesystem::path folder, Platform::ProfileLock lock);
    void RegisterComponents();
    void StartIfNeeded();

    SessionOptions m_Options;
    std::filesystem::path m_ProfileFolder;
    Platform::ProfileLock m_Lock;
    std::unique_ptr<Platform::PreferenceStore> m_Store;
    std::unique_ptr<Platform::VirtualClock> m_VirtualClock;
    std::unique_ptr<Platform::DesktopDeviceInfo> m_Device;
    std::unique_ptr<Engine::Host> m_Host;
    std::unique_ptr<ZarnTools::ToolkitServices> m_ToolkitServices;
    std::unique_ptr<DesktopServices> m_Services;
    std::unique_ptr<HostFrameRateTarget> m_FrameRateTarget;
    std::unique_ptr<GameDriverReporter> m_DriverReporter;
    bool m_Started = false;
    bool m_Offline = false;
    bool m_Quit = false;
};

} // namespace Orvel
