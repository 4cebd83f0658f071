#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvel::MonkeyTools {

/// How the game is killed: the driver program, the profile it plays on, and how many times.
struct KillOptions {
    std::uint64_t seed = 1;
    int moments = 20;
    std::filesystem::path driver;
    std::filesystem::path profile;
    /// The latest moment of a kill after a start, counted in driver commands (a level takes about a hundred).
    int longestLife = 400;
    /// Told of each kill as it happens.
    std::function<void(int moment, const std::string& note)> trace;
};

/// What the kills showed.
struct KillReport {
    int kills = 0;
    /// Starts after a kill that reached the main hub.
    int restarts = 0;
    /// Levels won and read back as stored over the whole run.
    int levelsWon = 0;
    std::vector<std::string> faults;
};

/// Plays levels in the driver program, a process of its own, and kills it with SIGKILL at a random moment (seeded:
/// while a given command runs, some microseconds after it was sent), `moments` times. Each start after a kill first
/// reads the stored progress, before the game's first frame, and checks that every level that the killed run had read
/// back as won is still won; then it must reach the hub.
KillReport RunKills(const KillOptions& options);

/// The levels won per game in a stored progress document ("uprogress"): game id times 1000 plus the level number.
/// Empty for an empty document; nothing when the text cannot be read.
std::optional<std::vector<int>> WonLevelsIn(const std::string& progress);

} // namespace Orvel::MonkeyTools
