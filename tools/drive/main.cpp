// The driver: the same game as build/orvel, with no window, no sound device and a virtual clock, played by
// commands on standard input, one JSON answer per line on standard output.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "engine/values/DateTime.h"
#include "platform/log/Log.h"
#include "shell/driver/DriveSession.h"

// Returns 2 for a malformed --now and 1 when the session cannot be opened. Bad options end inside
// CLI11_PARSE, which returns the parser's own code.
int main(int argc, char** argv) {
    CLI::App app{"Plays Orvel by script"};
    std::string profile;
    int height = 1920;
    std::uint64_t seed = 1;
    std::string now = "2026-03-10T12:00:00Z";
    std::string locale = "en_US";
    std::string remote;
    bool offline = false;
    std::string scene;
    app.add_option("--profile", profile, "The profile folder")->required();
    app.add_option("--height", height, "The screen's height, 1920 to 2400")->check(CLI::Range(1920, 2400));
    app.add_option("--seed", seed, "The random seed");
    app.add_option("--now", now, "The virtual clock's start, in UTC");
    app.add_option("--locale", locale, "The device's language and region");
    app.add_option("--remote", remote, "A JSON file of remote configuration values");
    app.add_flag("--offline", offline, "Start without a network");
    app.add_option("--scene", scene, "Start in this scene instead of the game's first one (for tests of the engine)");
    CLI11_PARSE(app, argc, argv);

    // Parsed before GameSession::Open, so a bad time ends the run before any session exists.
    const auto start = Engine::DateTime::TryParse(now);
    if (!start) {
        std::cerr << "--now: not a date and time: " << now << "\n";
        return 2;
    }
    Orvel::SessionOptions options;
    options.profile = profile;
    options.screenHeight = height;
    options.seed = seed;
    options.virtualNowMicros = start->UnixMicroseconds();
    options.locale = locale;
    // Set only when a file was named, so that otherwise the option keeps its default instead of
    // becoming an empty path.
    if (!remote.empty()) {
        options.remoteConfig = remote;
    }
    options.offline = offline;
    options.headless = true;
    if (!scene.empty()) {
        options.firstScene = scene;
    }
    options.audio = false;
    auto session = Orvel::GameSession::Open(options);
    if (!session) {
        return 1;
    }
    Orvel::DriveSession driver(std::move(session));
    std::string line;
    // HasQuit is tested first, so that after a quit the loop does not wait for another line.
    // std::endl flushes each answer, which a caller needs if it reads one before sending the next
    // command.
    while (!driver.HasQuit() && std::getline(std::cin, line)) {
        std::cout << driver.Execute(line) << std::endl;
    }
    // Also reached when the input simply ends, so a script without a quit command is closed the
    // same way.
    driver.Quit();
    return 0;
}
