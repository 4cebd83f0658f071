#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "puzzle/controllers/OrvelGameController.h"
#include "shell/driver/DriveSession.h"

namespace Orvel {

/// A player on a profile of their own who plays by taps alone, through the driver: they read the screen with
/// `look` and tap what it shows. Only the board's solution, which a player would work out, is read from the game.
class JourneyPlayer {
public:
    /// `remote` is the remote configuration that the game starts with, as JSON text.
    explicit JourneyPlayer(const std::string& name, std::string remote = "{}");
    ~JourneyPlayer();

    /// Opens the game on the profile; `prepare` lines (driver commands) run before the first frame.
    void Open(const std::vector<std::string>& prepare = {});
    /// Closes the game as a player who quits, saving; the profile stays for the next `Open`.
    void Quit();
    /// Opens the game and accepts the consent notice when it asks; true once the hub's play button answers.
    bool OpenToHub(const std::vector<std::string>& prepare = {});

    nlohmann::json Look();
    /// The first button of a panel by its name, or null.
    nlohmann::json Button(const std::string& panel, const std::string& name);
    bool HasPanel(const std::string& panel);
    std::string State() { return Look()["state"]; }
    /// Taps a button of the last look by its panel and name; false when it is not there to tap.
    bool TapButton(const std::string& panel, const std::string& name);
    void Tap(float x, float y) { m_Driver->Tap(x, y); }
    void Wait(double seconds) { m_Driver->Wait(seconds); }
    void Frame() { m_Driver->Wait(1.0 / 60); }
    void Back() { m_Driver->Key("back"); }

    /// Waits for the application state, at most `seconds`; true when it was reached.
    bool WaitForState(const std::string& state, double seconds = 20);
    /// Waits for a panel to show, at most `seconds`; true when it did.
    bool WaitForPanel(const std::string& panel, double seconds = 20);
    /// Waits until the level on screen takes taps, at most `seconds`.
    bool WaitForInput(double seconds = 20);

    /// The controller of the level being played, or none.
    OrvelGameController* Controller() const;
    /// Where a cell's piece shows on the screen.
    Engine::Vec2 CellOnScreen(Vec2Int cell) const;
    /// The turns that a cell still needs to reach its solution.
    int TurnsNeeded(Vec2Int cell) const;
    /// Taps every tile of the board round to its solution.
    void SolveByTaps();

    DriveSession& Driver() { return *m_Driver; }
    const std::filesystem::path& Profile() const { return m_Profile; }

private:
    std::filesystem::path RemoteFile() const;

    std::filesystem::path m_Profile;
    std::string m_Remote;
    std::unique_ptr<DriveSession> m_Driver;
};

} // namespace Orvel
