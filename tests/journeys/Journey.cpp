/*
 * Drives the running game for tests by polling: a look is taken as JSON, a button or cell is
 * picked from it, its reported position is tapped and game time is stepped until the next look.
 * WaitUntil is the loop under nearly all the waits, and the level helpers build on it to solve
 * boards and notice how a level ended. A second set of helpers skips the looks and works on the
 * live controller, frame by frame. Both share one profile folder and one driver, so a run has to
 * be opened before anything looks, taps or waits.
 */
#include "journeys/Journey.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "puzzle/board/OrvelGameBoardElement.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/registry/OrvelManager.h"
#include "shell/app/OrvelApp.h"
#include "shell/games/OrvelGame.h"

namespace Orvel {
namespace {

/// The level buttons that a challenge menu shows at once; later levels are scrolled up into view.
constexpr std::size_t JOURNEY_CHALLENGE_BUTTONS_IN_VIEW = 20;
/// A stage still open this long after its solution was tapped is looked at again.
constexpr double JOURNEY_RESOLVE_SECONDS = 8;

// Sits beside the profile folder, not in it, so wiping the profile leaves it alone: a profile
// `a/journey_X` gives `a/journey_X_remote.json`.
std::filesystem::path JourneyRemoteFile(const std::filesystem::path& profile) {
    return profile.parent_path() / (profile.filename().string() + "_remote.json");
}

} // namespace

// Needs a test to be running, because the folder name is taken from the current test's info.
// Anything left under the same name is removed, so the first run starts without a stored profile.
Journey::Journey() {
    // Named by the test and the process: several runs of the tests may share one temporary folder.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    m_Profile = std::filesystem::path(::testing::TempDir()) / ("journey_" + std::string(test->test_suite_name()) + "_" +
                                                               test->name() + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(m_Profile);
}

Journey::~Journey() {
    // Members are destroyed only after this body, so the session is ended by hand before its
    // folder is deleted under it.
    m_Driver.reset();
    std::filesystem::remove_all(m_Profile);
    std::filesystem::remove(JourneyRemoteFile(m_Profile));
}

// Can be called again within a test: the profile is kept, while the remote configuration is
// rewritten from `start` each time.
bool Journey::Open(const JourneyStart& start) {
    // The old session goes before a new one is opened on the same folder.
    m_Driver.reset();
    SessionOptions options;
    options.profile = m_Profile;
    options.headless = true;
    options.graphics = false;
    options.audio = false;
    options.virtualNowMicros = start.nowMicros;
    options.locale = start.locale;
    options.offline = start.offline;
    // The temporary stream closes at the end of this statement, so the whole text is in the file
    // before the session opens.
    std::ofstream(JourneyRemoteFile(m_Profile)) << start.remote;
    options.remoteConfig = JourneyRemoteFile(m_Profile);
    auto session = GameSession::Open(options);
    if (session == nullptr) {
        ADD_FAILURE() << "the profile could not be had";
        return false;
    }
    m_Driver = std::make_unique<DriveSession>(std::move(session));
    for (const std::string& line : start.prepare) {
        m_Driver->Execute(line);
    }
    return true;
}

bool Journey::OpenToHub(const JourneyStart& start) {
    if (!Open(start)) {
        return false;
    }
    // The condition acts as well as tests: it taps the consent button on each look that still
    // shows the notice, and the wait goes on until the hub's own button is listed.
    const nlohmann::json hub = WaitUntil(
        [&](const nlohmann::json& look) {
            if (look["state"] == "Consent") {
                // The consent notice asks once; its play button goes on with what it proposes.
                if (const nlohmann::json play = FindButton(look, "", "Play"); !play.is_null()) {
                    Tap(play);
                }
            }
            return look["state"] == "MainHub" && !FindButton(look, "CarouselMainMenu", "Play").is_null();
        },
        40);
    return hub["state"] == "MainHub";
}

// Does nothing when no run is open, so a second call has no effect. Afterwards the driver is null
// and a new run must be opened before looking or tapping.
void Journey::Quit() {
    if (m_Driver != nullptr) {
        m_Driver->Execute("quit");
        m_Driver.reset();
    }
}

void Journey::ForgetProfile() {
    m_Driver.reset();
    std::filesystem::remove_all(m_Profile);
}

nlohmann::json Journey::Look() {
    return nlohmann::json::parse(m_Driver->Look());
}

std::string Journey::Pref(const std::string& key) {
    const auto answer = nlohmann::json::parse(m_Driver->Execute("pref " + key));
    // A null value means nothing is stored, which keeps a missing key apart from a stored empty
    // text.
    return answer["value"].is_null() ? "(none)" : answer["value"].get<std::string>();
}

std::vector<nlohmann::json> Journey::Buttons(const nlohmann::json& look, const std::string& panel,
                                             const std::string& name) {
    std::vector<nlohmann::json> found;
    for (const auto& button : look["buttons"]) {
        if ((panel == "*" || button["panel"] == panel) && button["name"] == name) {
            found.push_back(button);
        }
    }
    return found;
}

nlohmann::json Journey::FindButton(const nlohmann::json& look, const std::string& panel, const std::string& name) {
    std::vector<nlohmann::json> found = Buttons(look, panel, name);
    return found.empty() ? nlohmann::json() : found.front();
}

// Rows are told apart by exact `y`. Buttons at (300,100), (50,200) and (100,100) come out as
// (100,100), (300,100), (50,200); those at the same point keep their order.
std::vector<nlohmann::json> Journey::InReadingOrder(std::vector<nlohmann::json> buttons) {
    std::stable_sort(buttons.begin(), buttons.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return a["y"] != b["y"] ? a["y"] < b["y"] : a["x"] < b["x"];
    });
    return buttons;
}

bool Journey::HasPanel(const nlohmann::json& look, const std::string& panel) {
    const auto& panels = look["panels"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

std::vector<std::string> Journey::Labels(const nlohmann::json& look, const std::string& panel) {
    std::vector<std::string> texts;
    for (const auto& label : look["labels"]) {
        if (label["panel"] == panel) {
            texts.push_back(label["text"]);
        }
    }
    return texts;
}

bool Journey::HasLabel(const nlohmann::json& look, const std::string& panel, const std::string& text) {
    const std::vector<std::string> texts = Labels(look, panel);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Each look is tested once, and the last one is tested before the time limit is checked, so even
// `seconds` of 0 gives one look and one test. Only the steps taken here count as waited; game time
// that `ready` spends itself does not. The look comes back either way, so callers test it again to
// tell success from running out of time.
nlohmann::json Journey::WaitUntil(const std::function<bool(const nlohmann::json&)>& ready, double seconds) {
    nlohmann::json look = Look();
    for (double waited = 0; !ready(look) && waited < seconds; waited += STEP) {
        Wait(STEP);
        look = Look();
    }
    return look;
}

nlohmann::json Journey::WaitForButton(const std::string& panel, const std::string& name, double seconds) {
    nlohmann::json button;
    WaitUntil(
        [&](const nlohmann::json& look) {
            // Kept from the look that satisfied the wait, so the position tapped later is the one
            // just seen; after a timeout it is null.
            button = FindButton(look, panel, name);
            return !button.is_null();
        },
        seconds);
    return button;
}

bool Journey::Press(const std::string& panel, const std::string& name, double seconds) {
    const nlohmann::json button = WaitForButton(panel, name, seconds);
    if (button.is_null()) {
        return false;
    }
    Tap(button);
    return true;
}

bool Journey::WaitForPanel(const std::string& panel, double seconds) {
    return HasPanel(WaitUntil([&](const nlohmann::json& look) { return HasPanel(look, panel); }, seconds), panel);
}

bool Journey::WaitForState(const std::string& state, double seconds) {
    return WaitUntil([&](const nlohmann::json& look) { return look["state"] == state; }, seconds)["state"] == state;
}

bool Journey::WaitForInput(double seconds) {
    const auto takesTaps = [](const nlohmann::json& look) {
        // The object check must come first: reading a key from a null board would throw.
        return look["board"].is_object() && look["board"]["input"].get<bool>();
    };
    return takesTaps(WaitUntil(takesTaps, seconds));
}

nlohmann::json Journey::ReadyBoard(double seconds) {
    const nlohmann::json look = WaitUntil(
        [&](const nlohmann::json& each) {
            // A tutorial talks first, or shows where to tap; its continue button answers it.
            if (const nlohmann::json next = FindButton(each, "TutorialDialog", "m_ContinueButton"); !next.is_null()) {
                // Answering a dialog never ends the wait, even if the board already takes taps; a
                // later look must show the dialog gone.
                Tap(next);
                return false;
            }
            return each["board"].is_object() && each["board"]["input"].get<bool>();
        },
        seconds);
    if (!look["board"].is_object() || !look["board"]["input"].get<bool>()) {
        ADD_FAILURE() << "the board never took taps; on screen: " << look.dump();
        return nullptr;
    }
    return look["board"];
}

// Works from a single look, so positions and turns are those from before the first tap. Returns 0
// when there is no board or it already stands solved.
int Journey::SolveBoard(double gap) {
    const nlohmann::json board = Look()["board"];
    if (!board.is_object()) {
        return 0;
    }
    int taps = 0;
    for (const auto& cell : board["cells"]) {
        const int solution = cell["solution"].get<int>();
        // A negative solution marks a cell that has no turn to reach, so it is left untapped.
        if (solution < 0) {
            continue;
        }
        // The report gives the turns at which a cell stands against its solution's, so this is the fewest taps.
        const int needed = ((solution - cell["turns"].get<int>()) % 4 + 4) % 4;
        // The remainder is made positive first, since C++ keeps the sign: solution 1 with turns 3
        // gives -2, then 2 taps; solution 3 with turns 1 also gives 2.
        for (int i = 0; i < needed; ++i) {
            Tap(cell);
            Wait(gap);
            ++taps;
        }
    }
    return taps;
}

int Journey::TapFirstCell(double gap) {
    const nlohmann::json board = Look()["board"];
    if (!board.is_object()) {
        return 0;
    }
    for (const auto& cell : board["cells"]) {
        if (cell["solution"].get<int>() >= 0) {
            Tap(cell);
            Wait(gap);
            return 1;
        }
    }
    return 0;
}

// An end panel counts only once one of its own buttons is listed too, so the caller can tap it
// straight away. If several qualify in one look, the first in the list below wins.
std::string Journey::WaitForLevelEnd(double seconds) {
    std::string ended;
    const nlohmann::json look = WaitUntil(
        [&](const nlohmann::json& each) {
            for (const char* panel : {"GameOver", "SpinningWheel", "GameOverTimeChallenge", "GameOverTapChallenge"}) {
                if (HasPanel(each, panel) &&
                    std::any_of(each["buttons"].begin(), each["buttons"].end(),
                                [&](const nlohmann::json& button) { return button["panel"] == panel; })) {
                    ended = panel;
                    return true;
                }
            }
            return false;
        },
        seconds);
    if (ended.empty()) {
        ADD_FAILURE() << "the level never ended; on screen: " << look.dump();
    }
    return ended;
}

// Has to start inside a level, as any state other than `Game` ends it at once. `seconds` counts
// passes of the loop, not the time spent tapping in SolveBoard.
std::vector<int> Journey::PlayStages(double seconds) {
    std::vector<int> stages;
    double sinceSolve = 0;
    for (double waited = 0; waited < seconds; waited += STEP, sinceSolve += STEP) {
        const nlohmann::json look = Look();
        if (HasPanel(look, "GameOver") || HasPanel(look, "GameOverTimeChallenge") ||
            HasPanel(look, "GameOverTapChallenge") || HasPanel(look, "SpinningWheel") ||
            HasPanel(look, "SimplePopup") || look["state"] != "Game") {
            break;
        }
        const nlohmann::json& board = look["board"];
        const bool playable = board.is_object() && board["input"].get<bool>() && !board["won"].get<bool>();
        // Only the last stage noted is compared, so a stage seen on many looks in a row is listed
        // once.
        const bool newStage = playable && (stages.empty() || stages.back() != board["stage"].get<int>());
        // An unwon stage that still takes taps after the pause is solved afresh from its current
        // turns, without being listed again.
        if (newStage || (playable && sinceSolve > JOURNEY_RESOLVE_SECONDS)) {
            if (newStage) {
                stages.push_back(board["stage"].get<int>());
            }
            SolveBoard(0.5);
            sinceSolve = 0;
            continue;
        }
        if (const nlohmann::json next = FindButton(look, "TutorialDialog", "m_ContinueButton"); !next.is_null()) {
            Tap(next);
        }
        Wait(STEP);
    }
    return stages;
}

std::string Journey::ChallengeMenu(EGameMode mode) {
    return mode == EGameMode::TimeChallenge ? "TimeChallengeLevelMenu" : "TapChallengeLevelMenu";
}

std::string Journey::ChallengeResult(EGameMode mode) {
    return mode == EGameMode::TimeChallenge ? "GameOverTimeChallenge" : "GameOverTapChallenge";
}

// Each press waits for its button, so the second is tried only after the first was found and
// tapped. Success means a level button is listed, not that the whole list has arrived.
bool Journey::OpenChallengeMenu(EGameMode mode) {
    if (!Press("MainHub", "m_ChallengeModeButton", 10) ||
        !Press("CarouselMainMenu", mode == EGameMode::TimeChallenge ? "Time" : "Tap", 10)) {
        return false;
    }
    return !WaitForButton(ChallengeMenu(mode), "ChallengeLevelButton", 5).is_null();
}

// Levels count from 1 and are matched to buttons by their order in the look. Fails when the button
// or the play control is missing, or when the board that opens reports another level.
bool Journey::EnterChallengeLevel(EGameMode mode, int level, int* advertLooks) {
    const std::string menu = ChallengeMenu(mode);
    const std::string info = mode == EGameMode::TimeChallenge ? "TimeChallengeInfoPanel" : "TapChallengeInfoPanel";
    nlohmann::json look = WaitUntil(
        [&](const nlohmann::json& each) {
            return Buttons(each, menu, "ChallengeLevelButton").size() >= JOURNEY_CHALLENGE_BUTTONS_IN_VIEW;
        },
        5);
    std::vector<nlohmann::json> buttons = Buttons(look, menu, "ChallengeLevelButton");
    std::size_t index = static_cast<std::size_t>(level - 1);
    if (index >= JOURNEY_CHALLENGE_BUTTONS_IN_VIEW && !buttons.empty()) {
        // The later levels come up from below: the list is dragged up until they show.
        const nlohmann::json& first = buttons.front();
        const nlohmann::json& last = buttons.back();
        // Dragging from the last button to the height of the first keeps `x` fixed, so the list
        // moves straight up by the height in view.
        m_Driver->Drag(last["x"].get<float>(), last["y"].get<float>(), last["x"].get<float>(), first["y"].get<float>(),
                       0.6);
        // Gives the list time to settle before positions are read again.
        Wait(1.5);
        buttons = Buttons(Look(), menu, "ChallengeLevelButton");
        const std::size_t levels = mode == EGameMode::TapChallenge ? 24 : 20;
        // After the drag the list is taken to show its end, so the index counts back from there:
        // tap level 22 has index 21, and with 20 buttons listed it becomes 20 - (24 - 21) = 17.
        index = buttons.size() - (levels - index);
    }
    if (index >= buttons.size()) {
        return false;
    }
    Tap(buttons[index]);
    if (!Press(info, "Play", 5)) {
        return false;
    }
    int adverts = 0;
    look = WaitUntil(
        [&](const nlohmann::json& each) {
            // Counts looks, not adverts: one advert staying up for a second of steps adds about
            // ten.
            adverts += each["advert"].is_null() ? 0 : 1;
            return each["board"].is_object() && each["board"]["input"].get<bool>();
        },
        30);
    if (advertLooks != nullptr) {
        *advertLooks = adverts;
    }
    return look["board"].is_object() && look["board"]["level"] == level;
}

// Null when no game is active. The helpers below use the result without checking, so they need a
// level in play.
OrvelGameController* Journey::Controller() const {
    const OrvelGame* game = Game();
    return game != nullptr ? game->GameController() : nullptr;
}

OrvelGame* Journey::Game() const {
    return OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance.get();
}

Engine::Vec2 Journey::CellOnScreen(Vec2Int cell) const {
    return GameEntry::CellOnScreen(*Controller(), cell);
}

// The position is worked out anew for each tap, from the controller as it stands.
void Journey::TapCell(Vec2Int cell) {
    const Engine::Vec2 screen = CellOnScreen(cell);
    m_Driver->Tap(screen.x, screen.y);
}

// Stops at the first step that fails. The level is entered through game data, not through the
// hub's buttons.
bool Journey::EnterGame(int level, const JourneyStart& start) {
    return Open(start) && GameEntry::ReachHub(*m_Driver) &&
           GameEntry::EnterGame(*m_Driver, std::make_shared<OrvelGameData>(EGameMode::Level, 1, level, 0));
}

// Changes the data of the game in play, so the mode stays set for whatever follows.
bool Journey::StartStage(EGameMode mode, int level, int stage) {
    OrvelGameData* data = Game()->GameData();
    data->Mode = mode;
    data->GameID = GameEntry::GameIdOf(mode);
    // A wheel or won panel of the stage before is left as leaving the level leaves it.
    Controller()->CloseEndOfLevelPanels();
    Game()->ProceedToNextLevel(level, stage);
    Controller()->StartNewGame(true);
    for (int frame = 0; frame < GameEntry::ENTRY_READY_FRAMES; ++frame) {
        // Tested before each frame, so a board that is ready at once costs no game time.
        if (!Controller()->BlockInput) {
            return true;
        }
        Frame();
    }
    return false;
}

std::vector<GameEntry::CellTaps> Journey::SolutionFromHere() const {
    return GameEntry::SolutionFromHere(*Controller());
}

// Adds no pause between taps, unlike SolveBoard; the list must have been made for the board as it
// stands now.
void Journey::Play(const std::vector<GameEntry::CellTaps>& taps) {
    for (const GameEntry::CellTaps& each : taps) {
        for (int i = 0; i < each.taps; ++i) {
            TapCell(each.cell);
        }
    }
}

bool Journey::WaitForCompletion(double seconds) {
    // Counts frames of a sixtieth of a second, so 30 seconds are 1800 frames. The check after the
    // loop covers what the last frame finished.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (Controller()->LevelWasFinished) {
            return true;
        }
        Frame();
    }
    return Controller()->LevelWasFinished;
}

std::vector<Vec2Int> Journey::TappableCells() const {
    std::vector<Vec2Int> cells;
    for (const OrvelGameBoardElement* element : Controller()->LoadedLevel()->OrvelInLevel()) {
        // Drops a cell only when it equals the one just added, so a cell with several turning
        // pieces is listed once as long as they follow each other: A, A, B gives A, B.
        if (element->IsTappable() && (cells.empty() || cells.back() != element->MyPos())) {
            cells.push_back(element->MyPos());
        }
    }
    return cells;
}

} // namespace Orvel
