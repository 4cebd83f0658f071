// The monkey: random play on one profile, checked after every action, and the kill test of the driver program.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "monkey/KillRun.h"
#include "monkey/Monkey.h"

// Turns the command line into one of two runs on a single profile folder, random play or repeated
// kills of the driver program, and reports the result. Both branches fill an options struct, make
// one call, print a summary line and then one line per fault. The exit status is 0 only when the
// run met its goal without faults.
int main(int argc, char** argv) {
    CLI::App app{"Plays Orvel at random and checks that it holds"};
    std::uint64_t seed = 1;
    long actions = 1000;
    std::string profile;
    int kills = 0;
    std::string driver;
    int longestLife = 400;
    bool trace = false;
    app.add_option("--seed", seed, "The random seed");
    app.add_option("--actions", actions, "How many random actions to play");
    app.add_option("--profile", profile, "The profile folder (a fresh temporary one when not given)");
    app.add_option("--kills", kills, "Instead of random play, kill the driver program this many times");
    app.add_option("--drive", driver,
                   "The driver program for --kills (orvel-drive beside this program when not given)");
    app.add_option("--longest-life", longestLife, "For --kills: the latest kill after a start, in driver commands");
    app.add_flag("--trace", trace, "Print each action as it runs");
    // On a bad option or --help this macro returns from main, so no folder has been touched yet.
    CLI11_PARSE(app, argc, argv);

    const bool temporary = profile.empty();
    // The process id keeps simultaneous runs with the same seed apart: seed 7 in process 4321
    // gives orvel-monkey-7-4321.
    const std::filesystem::path folder =
        temporary ? std::filesystem::temp_directory_path() /
                        ("orvel-monkey-" + std::to_string(seed) + "-" + std::to_string(::getpid()))
                  : std::filesystem::path(profile);
    // Process ids get reused, so a leftover folder could carry this name. A folder given with
    // --profile is kept, both here and at the end.
    if (temporary) {
        std::filesystem::remove_all(folder);
    }
    int status = 0;
    // Zero or a negative count means random play, where --drive and --longest-life have no effect;
    // a kill run ignores --actions.
    if (kills > 0) {
        Orvel::MonkeyTools::KillOptions options;
        options.seed = seed;
        options.moments = kills;
        options.longestLife = longestLife;
        options.profile = folder;
        // Resolving the running program's own path finds the driver whatever the working directory
        // is.
        options.driver = driver.empty() ? std::filesystem::canonical("/proc/self/exe").parent_path() / "orvel-drive"
                                        : std::filesystem::path(driver);
        if (trace) {
            options.trace = [](int moment, const std::string& note) {
                std::cout << moment << ": " << note << "\n";
            };
        }
        const auto report = Orvel::MonkeyTools::RunKills(options);
        std::cout << "kills " << report.kills << ", starts reaching the hub " << report.restarts << ", levels won "
                  << report.levelsWon << ", faults " << report.faults.size() << "\n";
        for (const std::string& fault : report.faults) {
            std::cout << fault << "\n";
        }
        // Stopping short also fails: 49 kills out of 50 asked gives 1 even with no faults.
        status = report.faults.empty() && report.kills == kills ? 0 : 1;
    } else {
        Orvel::MonkeyTools::MonkeyOptions options;
        options.seed = seed;
        options.actions = actions;
        options.profile = folder;
        if (trace) {
            options.trace = [](long index, const std::string& action) {
                std::cout << index << ": " << action << "\n";
            };
        }
        const auto report = Orvel::MonkeyTools::RunMonkey(options);
        std::cout << "seed " << seed << ": actions " << report.actions << ", restarts " << report.restarts
                  << ", recovered " << (report.recovered ? "yes" : "no") << ", faults " << report.faults.size() << "\n";
        for (const std::string& fault : report.faults) {
            std::cout << fault << "\n";
        }
        status = report.faults.empty() && report.recovered ? 0 : 1;
    }
    if (temporary) {
        std::filesystem::remove_all(folder);
    }
    return status;
}
