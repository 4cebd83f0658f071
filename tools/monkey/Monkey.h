#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Orvel {
class DriveSession;
}

namespace Orvel::MonkeyTools {

/// How a monkey run is started.
struct MonkeyOptions {
    std::uint64_t seed = 1;
    long actions = 1000;
    /// The profile folder that the run plays on; it is kept, so that a second run can go on where one stopped.
    std::filesystem::path profile;
    /// Called with each action before it runs, for finding where a fault began.
    std::function<void(long index, const std::string& action)> trace;
};

/// What a monkey run saw.
struct MonkeyReport {
    long actions = 0;
    long restarts = 0;
    /// Each fault once, with the action it followed and the actions before it.
    std::vector<std::string> faults;
    /// True when, after the last action, a player could reach the hub and win a level by taps.
    bool recovered = false;
};

/// Plays random actions on one profile: taps on what the screen offers and anywhere, drags, the back key, pauses,
/// network changes, clock jumps and restarts. After each action it checks that nothing was logged as an error that
/// the game does not log by design and that no balance or counter has gone below zero.
MonkeyReport RunMonkey(const MonkeyOptions& options);

/// Finds a negative amount in the stored value of `key`: a JSON number, or a text that is a whole decimal number
/// (large amounts are stored so). The path of the first one within the value, or empty when there is none. Stored
/// numbers that are not amounts (a level of -1 for "none", a time offset) are left out.
std::string NegativeAmountIn(const std::string& key, const std::string& text);

/// True when an error line is one that the game writes on purpose, for a situation that a player can bring about.
bool IsExpectedError(const std::string& line);

/// From wherever the game stands, as a player would: back to the network, back key and closing buttons until the
/// main hub answers. False when the hub never came.
bool ReachHubByTaps(DriveSession& driver);
/// From the hub, plays the level that the play button offers and wins it by taps. False when it was never won.
bool WinLevelByTaps(DriveSession& driver);

/// The first button in a look of a panel by its name, or null.
nlohmann::json FindButton(const nlohmann::json& look, const std::string& panel, const std::string& name);

} // namespace Orvel::MonkeyTools
