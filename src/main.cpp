// Orvel: a pipe puzzle for a portrait screen.
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/window/Window.h"
#include "shell/app/GameSession.h"

int main(int argc, char** argv) {
    CLI::App app{"Orvel, a pipe puzzle"};
    std::string profile;
    app.add_option("--profile", profile, "Keep the player's data in this folder instead of the user's data folder");
    // Returns from main by itself after --help or a bad argument, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    if (!Platform::HasDisplay()) {
        std::cerr << "Orvel needs a display to open its window, and none was found.\n";
        return 1;
    }
    Orvel::SessionOptions options;
    // Left unset without the option, so that the session's own default stands.
    if (!profile.empty()) {
        options.profile = profile;
    }
    auto session = Orvel::GameSession::Open(options);
    if (!session) {
        return 1;
    }
    session->Run();
    // Reached only once Run has returned.
    session->Quit();
    return 0;
}
