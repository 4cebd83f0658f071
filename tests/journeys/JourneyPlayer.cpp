/*
 * Plays the game headless for tests: a driver session is opened on a private profile, its `look`
 * report is parsed as JSON, and taps go to the coordinates found there. The waiting methods all
 * work by polling, taking a look, then letting the game run one short step before the next.
 * Solving a board goes another way, reading the stored solution and the camera from the live
 * controller and turning them into taps. `Open` or `OpenToHub` has to succeed before anything that
 * looks, taps or waits, because these use the driver without checking it. The profile outlives
 * `Quit`, so a later `Open` continues on it until the destructor deletes it.
 */
#include "journeys/JourneyPlayer.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Camera.h"
#include "puzzle/hints/HintSystem.h"
#include "puzzle/registry/OrvelManager.h"
#include "shell/app/OrvelApp.h"
#include "shell/games/OrvelGame.h"

namespace Orvel {
namespace {

// Game seconds between two looks. The loops add up what they asked the driver to wait, not real
// time, so a limit of 20 means about 400 looks.
constexpr double JOURNEY_STEP_SECONDS = 0.05;

} // namespace

JourneyPlayer::JourneyPlayer(const std::string& name, std::string remote)
    // Named by the process too: several runs of the tests may share one temporary folder.
    : m_Profile(std::filesystem::path(::testing::TempDir()) /
                ("journeyplayer_" + name + "_" + std::to_string(getpid()))),
      m_Remote(std::move(remote)) {
    // A process number can come round again, so a folder left by an earlier run is cleared to
    // start from an empty profile.
    std::filesystem::remove_all(m_Profile);
}

JourneyPlayer::~JourneyPlayer() {
    // The session is closed before its profile is deleted, so that nothing it writes while closing
    // is left behind.
    m_Driver.reset();
    std::filesystem::remove_all(m_Profile);
    std::filesystem::remove(RemoteFile());
}

std::filesystem::path JourneyPlayer::RemoteFile() const {
    // The file lies beside the profile folder, not in it, so clearing the profile does not remove
    // it and the destructor deletes it separately.
    return m_Profile.parent_path() / (m_Profile.filename().string() + "_remote.json");
}

void JourneyPlayer::Open(const std::vector<std::string>& prepare) {
    // A session still open on this profile ends before the next one starts on the same files.
    m_Driver.reset();
    SessionOptions options;
    options.profile = m_Profile;
    options.headless = true;
    options.graphics = false;
    options.audio = false;
    // Each opening starts at this same virtual time, whatever the real clock says.
    options.virtualNowMicros = 1'773'144'000'000'000;
    options.locale = "en_US";
    // The unnamed stream is flushed and closed at the end of this statement, so the file is
    // complete before the session opens.
    std::ofstream(RemoteFile()) << m_Remote;
    options.remoteConfig = RemoteFile();
    auto session = GameSession::Open(options);
    // The fatal assertion returns from the function it stands in, which is why `Open` returns void
    // and reports no result.
    ASSERT_NE(session, nullptr);
    m_Driver = std::make_unique<DriveSession>(std::move(session));
    for (const std::string& line : prepare) {
        m_Driver->Execute(line);
    }
}

void JourneyPlayer::Quit() {
    m_Driver->Execute("quit");
    m_Driver.reset();
}

bool JourneyPlayer::OpenToHub(const std::vector<std::string>& prepare) {
    Open(prepare);
    // Hub and consent are both judged from one look per step, for at most 30 game seconds. After a
    // consent tap the loop just goes on until the hub's button appears.
    for (double waited = 0; waited < 30; waited += JOURNEY_STEP_SECONDS) {
        const nlohmann::json look = Look();
        // The hub is reached once its game page answers.
        for (const auto& button : look["buttons"]) {
            if (look["state"] == "MainHub" && button["panel"] == "CarouselMainMenu" && button["name"] == "Play") {
                return true;
            }
        }
        // The consent notice asks once; its play button goes on with what it proposes.
        for (const auto& button : look["buttons"]) {
            if (look["state"] == "Consent" && button["name"] == "Play") {
                Tap(button["x"].get<float>(), button["y"].get<float>());
                break;
            }
        }
        Wait(JOURNEY_STEP_SECONDS);
    }
    return false;
}

nlohmann::json JourneyPlayer::Look() {
    return nlohmann::json::parse(m_Driver->Look());
}

nlohmann::json JourneyPlayer::Button(const std::string& panel, const std::string& name) {
    const nlohmann::json look = Look();
    for (const auto& button : look["buttons"]) {
        if (button["panel"] == panel && button["name"] == name) {
            return button;
        }
    }
    // Becomes a JSON null, which callers test with `is_null()` before they read coordinates.
    return nullptr;
}

bool JourneyPlayer::HasPanel(const std::string& panel) {
    // Copied, because the report that `Look` returns is gone once this statement ends.
    const nlohmann::json panels = Look()["panels"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

bool JourneyPlayer::TapButton(const std::string& panel, const std::string& name) {
    const nlohmann::json button = Button(panel, name);
    if (button.is_null()) {
        return false;
    }
    Tap(button["x"].get<float>(), button["y"].get<float>());
    return true;
}

bool JourneyPlayer::WaitForState(const std::string& state, double seconds) {
    for (double waited = 0; waited < seconds; waited += JOURNEY_STEP_SECONDS) {
        if (State() == state) {
            return true;
        }
        Wait(JOURNEY_STEP_SECONDS);
    }
    // One more look after the last step, so a state reached during that step still counts, and a
    // limit of zero still checks once.
    return State() == state;
}

bool JourneyPlayer::WaitForPanel(const std::string& panel, double seconds) {
    for (double waited = 0; waited < seconds; waited += JOURNEY_STEP_SECONDS) {
        if (HasPanel(panel)) {
            return true;
        }
        Wait(JOURNEY_STEP_SECONDS);
    }
    return HasPanel(panel);
}

bool JourneyPlayer::WaitForInput(double seconds) {
    for (double waited = 0; waited < seconds; waited += JOURNEY_STEP_SECONDS) {
        const nlohmann::json board = Look()["board"];
        // Without a board the entry is not an object, so its type is tested before `input` is
        // read.
        if (board.is_object() && board["input"].get<bool>()) {
            return true;
        }
        Wait(JOURNEY_STEP_SECONDS);
    }
    return false;
}

OrvelGameController* JourneyPlayer::Controller() const {
    const std::shared_ptr<OrvelGame>& game = OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
    // Null while no game is active. `CellOnScreen`, `TurnsNeeded` and `SolveByTaps` dereference
    // the result, so they need a running level.
    return game != nullptr ? game->GameController() : nullptr;
}

Engine::Vec2 JourneyPlayer::CellOnScreen(Vec2Int cell) const {
    const OrvelGameController& controller = *Controller();
    return controller.RenderCamera()->WorldToScreen(controller.LoadedLevel()->GetPipePosition(cell).XY());
}

int JourneyPlayer::TurnsNeeded(Vec2Int cell) const {
    const OrvelGameController& controller = *Controller();
    const std::vector<int>& solutions = controller.LoadedLevel()->LevelSolutions();
    // Solutions are stored row by row: cell (2, 1) is at index BOARD_COLUMNS + 2.
    const int solution = solutions[static_cast<std::size_t>(cell.y * BOARD_COLUMNS + cell.x)];
    // A negative entry marks a cell without a solution to reach, so it asks for no taps.
    return solution < 0 ? 0
                        : controller.GetHintSystem()->GetElementRotationsRequired(*controller.GetOrvelGameBoard(), cell,
                                                                                  solution);
}

void JourneyPlayer::SolveByTaps() {
    const std::size_t cells = Controller()->LoadedLevel()->LevelSolutions().size();
    for (std::size_t i = 0; i < cells; ++i) {
        // The reverse of the index in `TurnsNeeded`: BOARD_COLUMNS + 2 gives back cell (2, 1).
        const Vec2Int cell{static_cast<int>(i) % BOARD_COLUMNS, static_cast<int>(i) / BOARD_COLUMNS};
        // The turns are counted once, before the cell's first tap, and not read again while it is
        // being tapped.
        for (int turns = TurnsNeeded(cell); turns > 0; --turns) {
            const Engine::Vec2 at = CellOnScreen(cell);
            Tap(at.x, at.y);
        }
    }
}

} // namespace Orvel
