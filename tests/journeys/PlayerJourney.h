#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "shell/driver/DriveSession.h"

namespace Orvel {

/// The game as a player meets it, on a profile of its own, played by taps through the driver: every button is
/// found in what `look` reports and tapped where it shows.
class PlayerJourney : public ::testing::Test {
protected:
    PlayerJourney();
    ~PlayerJourney() override;

    /// Opens a run of the game on the profile; the previous run quits first.
    void Start(bool offline = false);
    /// Quits the run, saving as the game does.
    void Quit();

    nlohmann::json Look();
    std::string Execute(const std::string& command) { return m_Driver->Execute(command); }
    void Wait(double seconds);
    void Tap(const nlohmann::json& button);
    /// The stored text of a preference, or "(none)".
    std::string Pref(const std::string& key);

    /// The first button of a panel by its name in a look, or null.
    static nlohmann::json FindButton(const nlohmann::json& look, const std::string& panel, const std::string& name);
    /// Waits until the button answers a tap, at most `seconds` of game time; null if it never does.
    nlohmann::json WaitForButton(const std::string& panel, const std::string& name, double seconds = 30);
    /// Waits for the button and taps it; false when it never answered.
    bool TapWhenShown(const std::string& panel, const std::string& name, double seconds = 30);
    /// Waits until the application is in `state`; the state it was in at the end.
    std::string WaitForState(const std::string& state, double seconds = 30);
    /// Accepts the consent notice of a new profile as it proposes.
    void AcceptConsent();

    /// Answers the level's tutorial dialogs and waits until the board takes taps; the board, or null.
    nlohmann::json ReadyBoard(double seconds = 30);
    /// Taps every cell of the board round to its solution; the taps made.
    int TapToSolution();
    /// Taps the first tile of the board that turns, as a player trying it out; the taps made.
    int TapFirstCell();
    /// Waits until the level is won and its end panel (won scroll or wheel) is up; the panel's name, or empty.
    std::string WaitForLevelEnd(double seconds = 30);

    std::filesystem::path m_Profile;
    std::unique_ptr<DriveSession> m_Driver;
};

} // namespace Orvel
