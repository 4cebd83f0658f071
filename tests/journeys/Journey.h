#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "puzzle/board/PuzzleTypes.h"
#include "puzzle/levels/EGameMode.h"
#include "shell/driver/DriveSession.h"
#include "shell/driver/GameEntry.h"

namespace Orvel {

class OrvelGame;
class OrvelGameController;

/// How a run of the game starts: the device it finds and what is stored before its first frame.
struct JourneyStart {
    /// The remote configuration, as JSON text.
    std::string remote = "{}";
    std::string locale = "en_US";
    /// The wall clock at the start, microseconds since the epoch (UTC).
    std::int64_t nowMicros = 1'773'144'000'000'000;
    bool offline = false;
    /// Driver commands run before the first frame, such as `pref KEY TEXT`.
    std::vector<std::string> prepare;
};

/// The game as a player meets it, on a profile of its own that lives as long as the test: every run is played by
/// taps through the driver, every button found in what `look` reports and tapped where it shows. A few shortcuts
/// reach into the running game for what a player could not see, and say so.
class Journey : public ::testing::Test {
protected:
    /// Stored before the first frame: the hub's tutorial is behind the player, the sections open from the start.
    static constexpr const char* PAST_TUTORIAL =
        R"(pref achievements {"achievements":[{"achi":4,"date":null,"tier":1}]})";
    /// How often the waits look again, in game seconds.
    static constexpr double STEP = 0.1;

    Journey();
    ~Journey() override;

    // --- Runs of the game -------------------------------------------------------------------------------------
    /// Opens a run on the profile; a run still open quits first. False when the profile could not be had.
    bool Open(const JourneyStart& start = {});
    /// Opens a run, accepts the consent notice when it asks and waits until the hub's game page answers.
    bool OpenToHub(const JourneyStart& start = {});
    /// Quits the run as the game does, saving; the profile stays for the next run.
    void Quit();
    /// Forgets the profile: the next run starts as a new player.
    void ForgetProfile();

    // --- What is on screen ------------------------------------------------------------------------------------
    nlohmann::json Look();
    std::string State() { return Look()["state"]; }
    /// The gold that the hub's or the level's counter shows.
    long long Gold() { return std::stoll(Look()["gold"].get<std::string>()); }
    /// The stored text of a preference, or "(none)".
    std::string Pref(const std::string& key);
    /// The buttons of a panel by their name, in the order of the look; panel "*" is any panel.
    static std::vector<nlohmann::json> Buttons(const nlohmann::json& look, const std::string& panel,
                                               const std::string& name);
    /// The first of them, or null.
    static nlohmann::json FindButton(const nlohmann::json& look, const std::string& panel, const std::string& name);
    /// Buttons top to bottom, and left to right on a row.
    static std::vector<nlohmann::json> InReadingOrder(std::vector<nlohmann::json> buttons);
    static bool HasPanel(const nlohmann::json& look, const std::string& panel);
    bool HasPanel(const std::string& panel) { return HasPanel(Look(), panel); }
    /// The visible texts of a panel, in the order of the look.
    static std::vector<std::string> Labels(const nlohmann::json& look, const std::string& panel);
    static bool HasLabel(const nlohmann::json& look, const std::string& panel, const std::string& text);

    // --- Acting -----------------------------------------------------------------------------------------------
    std::string Execute(const std::string& command) { return m_Driver->Execute(command); }
    void Wait(double seconds) { m_Driver->Wait(seconds); }
    void Frame() { m_Driver->Wait(1.0 / 60); }
    void Tap(const nlohmann::json& control) { m_Driver->Tap(control["x"].get<float>(), control["y"].get<float>()); }
    void Tap(float x, float y) { m_Driver->Tap(x, y); }
    void Back() { m_Driver->Key("back"); }

    // --- Waiting ----------------------------------------------------------------------------------------------
    /// Runs the game `STEP` at a time until `ready` holds for a look, at most `seconds`; the last look.
    nlohmann::json WaitUntil(const std::function<bool(const nlohmann::json&)>& ready, double seconds = 20);
    /// The same, true when `ready` came to hold.
    bool Eventually(const std::function<bool(const nlohmann::json&)>& ready, double seconds = 20) {
        return ready(WaitUntil(ready, seconds));
    }
    /// Waits until the button answers a tap; null when it never did.
    nlohmann::json WaitForButton(const std::string& panel, const std::string& name, double seconds = 30);
    /// Waits for the button and taps it; false when it never answered.
    bool Press(const std::string& panel, const std::string& name, double seconds = 30);
    bool WaitForPanel(const std::string& panel, double seconds = 20);
    bool WaitForState(const std::string& state, double seconds = 30);

    // --- Playing levels by what the board report shows --------------------------------------------------------
    /// Waits until the board takes taps, answering nothing on the way; false when it never did.
    bool WaitForInput(double seconds = 20);
    /// Answers the level's tutorial dialogs and waits until the board takes taps; the board, or null.
    nlohmann::json ReadyBoard(double seconds = 30);
    /// Taps every cell of the board in view round to its solution, `gap` seconds after each tap; the taps made.
    int SolveBoard(double gap = 0.3);
    /// Taps the first tile that turns, as a player trying it out; the taps made.
    int TapFirstCell(double gap = 0.3);
    /// Waits until the level has ended on one of its end panels that takes a tap; that panel, or empty.
    std::string WaitForLevelEnd(double seconds = 30);
    /// Solves stage after stage until the level ends on an end panel or a message; the stages played.
    std::vector<int> PlayStages(double seconds = 300);

    // --- The challenges' menus --------------------------------------------------------------------------------
    static std::string ChallengeMenu(EGameMode mode);
    static std::string ChallengeResult(EGameMode mode);
    /// From the hub, a challenge's level menu; false when it did not open.
    bool OpenChallengeMenu(EGameMode mode);
    /// From a challenge's level menu: the level's button, its popup's play control, and the board taking taps.
    /// Counts the looks that showed an advert on the way.
    bool EnterChallengeLevel(EGameMode mode, int level, int* advertLooks = nullptr);

    // --- Shortcuts into the running game, for what a player cannot see -----------------------------------------
    DriveSession& Driver() { return *m_Driver; }
    /// The controller of the level being played, or none.
    OrvelGameController* Controller() const;
    OrvelGame* Game() const;
    /// Where a cell's piece shows on the screen.
    Engine::Vec2 CellOnScreen(Vec2Int cell) const;
    void TapCell(Vec2Int cell);
    /// Opens a run and goes from the hub straight into level `level` of the standard game.
    bool EnterGame(int level = 1, const JourneyStart& start = {});
    /// Builds a stage on the scene in play (its own first-start path, without the slide); true once it takes taps.
    bool StartStage(EGameMode mode, int level, int stage);
    /// The taps that take the board from where it stands to the stored solution, and tapping them.
    std::vector<GameEntry::CellTaps> SolutionFromHere() const;
    void Play(const std::vector<GameEntry::CellTaps>& taps);
    /// Waits until the stage is completed; false after `seconds` without.
    bool WaitForCompletion(double seconds = 30);
    /// The cells holding a piece that the player may turn.
    std::vector<Vec2Int> TappableCells() const;

    std::filesystem::path m_Profile;
    std::unique_ptr<DriveSession> m_Driver;
};

} // namespace Orvel
