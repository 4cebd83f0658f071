/*
 * Brings one run of the game up on a locked profile folder, steps it frame by frame or in real
 * time, and takes it down again. Open claims the folder before the constructor builds the store,
 * host, device and services, which are then published through the runtime and a few process-wide
 * setters. Frame and Run both load the first scene if that has not been tried yet. Quit is the
 * common way down, whether called directly or by the destructor.
 */
#include "shell/app/GameSession.h"

#include "platform/clock/VirtualClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/log/Log.h"
#include "platform/store/ProfileFolder.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "services/core/DesktopServices.h"
#include "shell/app/AppLinks.h"
#include "shell/app/ComponentTypes.h"
#include "shell/driver/GameDriverReporter.h"
#include "toolkit/core/Statics.h"
#include "toolkit/core/ToolkitServices.h"
#include "toolkit/save/SaveManager.h"
#include "toolkit/time/TimeManagement.h"

namespace Orvel {

std::unique_ptr<GameSession> GameSession::Open(SessionOptions options) {
    const auto folder = Platform::ResolveProfileFolder(options.profile, PROFILE_FOLDER);
    if (!folder) {
        return nullptr;
    }
    auto lock = Platform::ProfileLock::Acquire(*folder);
    if (!lock) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it. The lock moves into the
    // session, where it is declared before the store and so destroyed after it.
    return std::unique_ptr<GameSession>(new GameSession(std::move(options), *folder, std::move(*lock)));
}

// m_Offline reads m_Options, not the parameter, which has been moved from by then; this relies on
// m_Options being declared before it.
GameSession::GameSession(SessionOptions options, std::filesystem::path folder, Platform::ProfileLock lock)
    : m_Options(std::move(options)), m_ProfileFolder(std::move(folder)), m_Lock(std::move(lock)),
      m_Offline(m_Options.offline) {
    m_Store =
        std::make_unique<Platform::SqlitePreferenceStore>(m_ProfileFolder / Platform::SqlitePreferenceStore::FILE_NAME);
    Engine::HostOptions host;
    host.screenHeight = m_Options.screenHeight;
    host.seed = m_Options.seed;
    host.headless = m_Options.headless;
    host.headlessScale = 1.0f;
    host.drawOnlyOnRequest = m_Options.headless;
    host.graphics = m_Options.graphics;
    host.audio = m_Options.audio;
    // The host gets a bare pointer, so the virtual clock is made before it and, by declaration
    // order, destroyed after it.
    if (m_Options.virtualNowMicros) {
        m_VirtualClock = std::make_unique<Platform::VirtualClock>(*m_Options.virtualNowMicros);
        host.clock = m_VirtualClock.get();
    }
    host.assets = Engine::AssetPaths::ForProgram(std::filesystem::canonical("/proc/self/exe").parent_path());
    host.title = WINDOW_TITLE;
    host.icon = WINDOW_ICON;
    // The interface draws on every screen and the board's pictures together in each level: each batches on pages of
    // its own, and the hub holds none of the board's.
    host.firstSpriteGroups = {{"ui/"}, {"pieces/", "level/", "effects/", "skins/"}};
    m_Host = std::make_unique<Engine::Host>(std::move(host));
    m_Device = std::make_unique<Platform::DesktopDeviceInfo>(
        [locale = m_Options.locale](const char* name) -> std::optional<std::string> {
            // A given locale hides the whole environment: with "en_US", a lookup of LANG yields
            // en_US and one of LC_ALL yields nothing. Without it the real variables answer.
            if (!locale.empty()) {
                return std::string(name) == "LANG" ? std::optional<std::string>(locale) : std::nullopt;
            }
            const char* value = std::getenv(name);
            return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        });

    Engine::Runtime& runtime = m_Host->GetRuntime();
    runtime.SetService<Platform::PreferenceStore>(m_Store.get());
    runtime.SetService<Platform::DeviceInfo>(m_Device.get());
    runtime.SetService<Engine::Host>(m_Host.get());
    m_FrameRateTarget = std::make_unique<HostFrameRateTarget>(*m_Host);
    runtime.SetService<IFrameRateTarget>(m_FrameRateTarget.get());
    m_ToolkitServices = std::make_unique<ZarnTools::ToolkitServices>();
    m_ToolkitServices->Loader = &m_Host->Loader();
    m_ToolkitServices->Paths = &m_Host->Assets();
    m_ToolkitServices->Device = m_Device.get();
    runtime.AddSystem(*m_ToolkitServices);
    ZarnTools::SaveManager::Get().SetStore(m_Store.get());
    Platform::Clock* clock = &m_Host->Clock();
    Orvel::TimeManagement::SetClock([clock] { return clock->UtcNowMicros(); });
    DesktopServices::Options services;
    services.profileFolder = m_ProfileFolder;
    services.programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
    services.clock = clock;
    services.remoteValuesFile = m_Options.remoteConfig;
    // The flag is read on every call, so SetOffline also reaches services that are already built.
    services.offline = [this] {
        return m_Offline;
    };
    services.haptics = !m_Options.headless;
    m_Services = std::make_unique<DesktopServices>(std::move(services));
    m_DriverReporter = std::make_unique<GameDriverReporter>();
    runtime.SetService<DriverReporter>(m_DriverReporter.get());
    RegisterComponents();
}

GameSession::~GameSession() {
    Quit();
}

void GameSession::RegisterComponents() {
    RegisterAllComponentTypes(m_Host->Registry());
}

void GameSession::StartIfNeeded() {
    if (m_Started) {
        return;
    }
    // Set before the check, so a missing scene is logged once and not on every frame.
    m_Started = true;
    if (!m_Host->Loader().HasScene(m_Options.firstScene)) {
        Log::Error("The first scene '{}' does not exist", m_Options.firstScene);
        return;
    }
    m_Host->GetRuntime().LoadSceneAdditive(m_Options.firstScene);
}

void GameSession::Frame(float seconds) {
    StartIfNeeded();
    // The clock moves before the host's frame, which thus runs at the new time. Fractions of a
    // microsecond are cut: 1/60 s becomes 16666.
    if (m_VirtualClock) {
        m_VirtualClock->Advance(static_cast<std::int64_t>(static_cast<double>(seconds) * 1e6));
    }
    m_Host->Frame(seconds);
}

void GameSession::Run() {
    StartIfNeeded();
    m_Host->Run();
}

void GameSession::Quit() {
    // An explicit Quit is followed by another from the destructor; the flag makes that one do
    // nothing.
    if (m_Quit) {
        return;
    }
    m_Quit = true;
    // The store is saved after the shutdown, so that values the game writes to it while shutting
    // down are included.
    m_Host->Shutdown();
    m_Store->Save();
    m_Services.reset();
    // Every once-per-process state goes with the engine, so that the game can be started again in one process.
    ZarnTools::ResetStatics();
}

} // namespace Orvel
