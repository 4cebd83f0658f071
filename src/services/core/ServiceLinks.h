#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/events/Event.h"

namespace Platform {
class Clock;
class AnalyticsService;
class EngineAnalytics;
class LocalNotifications;
class Haptics;
class Reachability;
class RemoteValues;
class HttpClient;
} // namespace Platform

namespace ZarnTools {
class FiniteStateMachine;
}

namespace Orvel {

class AnalyticsReporter;
class CountriesIdentifier;

/// What the services reach of the rest of the game and of the device. The app object and the session fill it in
/// as they create what it names; anything left unset reads as absent, and the services then do without it.
struct ServiceLinks {
    AnalyticsReporter* analytics = nullptr;
    CountriesIdentifier* countries = nullptr;
    /// The application state machine's current state id (3 is the game), -1 without one.
    std::function<int()> applicationState;
    /// The application state machine, and the main hub's menu state machine (none before they exist).
    std::function<ZarnTools::FiniteStateMachine*()> applicationStateMachine;
    std::function<ZarnTools::FiniteStateMachine*()> menuStateMachine;
    /// The current level of the active game's controller, none without a game or controller.
    std::function<std::optional<int>()> currentLevel;
    /// The standard game's progress (levels completed), 0 without player data.
    std::function<int()> standardProgress;

    /// The player's vibration switch, and the event raised after every settings change.
    std::function<bool()> vibrationsEnabled;
    ZarnTools::Event<>* settingsChanged = nullptr;
    /// Whether downloaded background music was applied, and the hand-over of downloaded clips to the music bank.
    std::function<bool()> backgroundMusicDownloaded;
    std::function<void(const std::vector<std::string>&)> applyDownloadedBackgroundMusic;

    Platform::AnalyticsService* analyticsService = nullptr;
    Platform::EngineAnalytics* engineAnalytics = nullptr;
    Platform::LocalNotifications* notifications = nullptr;
    Platform::Haptics* haptics = nullptr;
    Platform::Reachability* reachability = nullptr;
    Platform::RemoteValues* remoteValues = nullptr;

    /// The links of this run; emptied when the process state is reset.
    static ServiceLinks& Get();
};

/// The game's one wall clock (the engine's, or the machine's before an engine runs).
const Platform::Clock& ServicesClock();

/// The text of a shipped file named by its path without extension ("AdsFrequency_0" reads AdsFrequency_0.json).
std::optional<std::string> ReadServiceResource(std::string_view name);

} // namespace Orvel
