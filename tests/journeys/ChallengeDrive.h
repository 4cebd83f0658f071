#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "puzzle/levels/EGameMode.h"
#include "shell/driver/DriveSession.h"

namespace Orvel {

/// A player of the challenges: the whole game on a profile of its own, headless on a virtual clock, played through
/// the driver by taps alone, from the hub's challenge page to a level and back.
class ChallengeDrive {
public:
    /// `remote` is the remote configuration that the game starts with, as JSON text.
    explicit ChallengeDrive(const std::string& name, const std::string& remote = "{}");
    ~ChallengeDrive();

    /// Starts the game (again) on the profile, past consent and the hub's tutorial; false unless the hub opens.
    bool Start();
    /// Quits and starts again on the same profile with another remote configuration.
    bool Restart(const std::string& remote);

    nlohmann::json Look();
    void Wait(double seconds);
    void Tap(const nlohmann::json& control);
    void Key(const std::string& name);
    /// The first control of `panel` named `name` in the look, or null.
    static nlohmann::json FindButton(const nlohmann::json& look, const std::string& panel, const std::string& name);
    /// Waits up to `seconds` for the control and taps it; false when it never showed.
    bool Press(const std::string& panel, const std::string& name, double seconds = 10);
    /// Waits up to `seconds`, a quarter of a second at a time, until `ready` holds for a look; the last look.
    nlohmann::json WaitUntil(const std::function<bool(const nlohmann::json&)>& ready, double seconds);
    static bool HasPanel(const nlohmann::json& look, const std::string& panel);

    /// From the hub, the level menu of a challenge; false when it did not open.
    bool OpenLevelMenu(EGameMode mode);
    /// From the challenge's level menu: taps the level, then the play control of its popup, and waits until the
    /// board takes taps. Counts the looks that showed an advert on the way.
    bool EnterLevel(EGameMode mode, int level, int* advertLooks = nullptr);
    /// Turns every tile of the board in view to its solution, one tap every `gap` seconds; the taps made.
    int SolveStage(double gap = 0.5);
    /// Solves stage after stage until the level ends on a result scroll, the wheel or a message; the stages played.
    std::vector<int> PlayLevel(double seconds = 300);

    /// The panel in which a challenge's level ends.
    static std::string ResultPanel(EGameMode mode);
    static std::string LevelMenu(EGameMode mode);

    DriveSession& Driver() { return *m_Driver; }

private:
    std::filesystem::path m_Profile;
    std::string m_Remote;
    std::unique_ptr<DriveSession> m_Driver;
};

} // namespace Orvel
