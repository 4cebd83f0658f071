/*
 * Runs a game session on a throwaway profile and plays challenge levels in it by taps, the way a
 * player would. Screen state comes from parsing the driver's "look" reply as JSON; buttons and
 * cells are found in that snapshot and tapped at its coordinates. WaitUntil is the polling loop
 * beneath the button presses, the menu steps and the start-up. Start must succeed before the other
 * calls, since they go through the driver it creates. The usual order is then OpenLevelMenu,
 * EnterLevel and PlayLevel, which calls SolveStage for the stages it meets.
 */
#include "journeys/ChallengeDrive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace Orvel {
namespace {

constexpr double CHALLENGE_STEP_SECONDS = 0.25;
/// The level buttons that a challenge menu shows at once; later levels are scrolled up into view.
constexpr std::size_t CHALLENGE_BUTTONS_IN_VIEW = 20;
constexpr double CHALLENGE_RESOLVE_SECONDS = 8;

} // namespace

// Clears whatever an earlier run left under the same name, so that the first Start finds no
// profile directory and treats the player as new. Two drives alive at once need different names,
// or they would share and delete one directory.
ChallengeDrive::ChallengeDrive(const std::string& name, const std::string& remote)
    : m_Profile(std::filesystem::path(::testing::TempDir()) / ("challenge_" + name)), m_Remote(remote) {
    std::filesystem::remove_all(m_Profile);
}

// The session is closed before its directory is deleted. The remote config lies beside the
// profile, not inside it, so it needs a removal of its own.
ChallengeDrive::~ChallengeDrive() {
    m_Driver.reset();
    std::filesystem::remove_all(m_Profile);
    std::filesystem::remove(m_Profile.parent_path() / (m_Profile.filename().string() + "_remote.json"));
}

// Opens a session on the profile and returns true once the hub is showing. Restart comes through
// here too, and then finds the profile in place, so the first-run steps are skipped and the saved
// progress stays.
bool ChallengeDrive::Start() {
    // Must be read before create_directories below, after which the directory exists on every run.
    const bool firstRun = !std::filesystem::exists(m_Profile);
    m_Driver.reset();
    SessionOptions options;
    options.profile = m_Profile;
    options.headless = true;
    options.graphics = false;
    options.audio = false;
    options.virtualNowMicros = 1'773'144'000'000'000;
    options.locale = "en_US";
    std::filesystem::create_directories(m_Profile);
    const std::filesystem::path remote = m_Profile.parent_path() / (m_Profile.filename().string() + "_remote.json");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // session opens with it.
    std::ofstream(remote) << m_Remote;
    options.remoteConfig = remote;
    auto session = GameSession::Open(options);
    if (session == nullptr) {
        return false;
    }
    m_Driver = std::make_unique<DriveSession>(std::move(session));
    if (firstRun) {
        // A player past the hub's tutorial, which would otherwise keep the challenges locked at first.
        m_Driver->Execute(R"(pref achievements {"achievements":[{"achi":4,"date":null,"tier":1}]})");
        if (!Press("", "Play", 20)) {
            return false;
        }
    }
    return WaitUntil([](const nlohmann::json& look) { return look["state"] == "MainHub"; }, 20)["state"] == "MainHub";
}

bool ChallengeDrive::Restart(const std::string& remote) {
    m_Driver->Quit();
    m_Remote = remote;
    return Start();
}

nlohmann::json ChallengeDrive::Look() {
    return nlohmann::json::parse(m_Driver->Execute("look"));
}

void ChallengeDrive::Wait(double seconds) {
    m_Driver->Wait(seconds);
}

void ChallengeDrive::Tap(const nlohmann::json& control) {
    m_Driver->Tap(control["x"].get<float>(), control["y"].get<float>());
}

void ChallengeDrive::Key(const std::string& name) {
    m_Driver->Key(name);
}

// Both names must match exactly. The first match in the look's order wins, and null means none,
// which callers test with is_null.
nlohmann::json ChallengeDrive::FindButton(const nlohmann::json& look, const std::string& panel,
                                          const std::string& name) {
    for (const auto& button : look["buttons"]) {
        if (button["panel"] == panel && button["name"] == name) {
            return button;
        }
    }
    return nullptr;
}

bool ChallengeDrive::HasPanel(const nlohmann::json& look, const std::string& panel) {
    const auto& panels = look["panels"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

// True means that the button was found and tapped, not that the tap had its effect; callers wait
// for the result themselves.
bool ChallengeDrive::Press(const std::string& panel, const std::string& name, double seconds) {
    const nlohmann::json look =
        WaitUntil([&](const nlohmann::json& each) { return !FindButton(each, panel, name).is_null(); }, seconds);
    const nlohmann::json button = FindButton(look, panel, name);
    if (button.is_null()) {
        return false;
    }
    Tap(button);
    return true;
}

// Returns the look that satisfied the condition or, when time runs out, the last one taken, so
// callers must check the result again. The condition runs exactly once per look, which lets
// callers count or tap inside it.
nlohmann::json ChallengeDrive::WaitUntil(const std::function<bool(const nlohmann::json&)>& ready, double seconds) {
    nlohmann::json look = Look();
    for (double waited = 0; !ready(look) && waited < seconds; waited += CHALLENGE_STEP_SECONDS) {
        Wait(CHALLENGE_STEP_SECONDS);
        look = Look();
    }
    return look;
}

std::string ChallengeDrive::ResultPanel(EGameMode mode) {
    return mode == EGameMode::TimeChallenge ? "GameOverTimeChallenge" : "GameOverTapChallenge";
}

std::string ChallengeDrive::LevelMenu(EGameMode mode) {
    return mode == EGameMode::TimeChallenge ? "TimeChallengeLevelMenu" : "TapChallengeLevelMenu";
}

bool ChallengeDrive::OpenLevelMenu(EGameMode mode) {
    if (!Press("MainHub", "m_ChallengeModeButton") ||
        !Press("CarouselMainMenu", mode == EGameMode::TimeChallenge ? "Time" : "Tap")) {
        return false;
    }
    return !FindButton(WaitUntil(
                           [&](const nlohmann::json& look) {
                               return !FindButton(look, LevelMenu(mode), "ChallengeLevelButton").is_null();
                           },
                           5),
                       LevelMenu(mode), "ChallengeLevelButton")
                .is_null();
}

// Buttons carry no level number here, so a level is picked by its position among the menu's
// buttons and confirmed on the board at the end.
bool ChallengeDrive::EnterLevel(EGameMode mode, int level, int* advertLooks) {
    const std::string menu = LevelMenu(mode);
    const std::string info = mode == EGameMode::TimeChallenge ? "TimeChallengeInfoPanel" : "TapChallengeInfoPanel";
    auto levelButtons = [&](const nlohmann::json& look) {
        std::vector<nlohmann::json> buttons;
        for (const auto& button : look["buttons"]) {
            if (button["panel"] == menu && button["name"] == "ChallengeLevelButton") {
                buttons.push_back(button);
            }
        }
        return buttons;
    };
    nlohmann::json look = WaitUntil(
        [&](const nlohmann::json& each) { return levelButtons(each).size() >= CHALLENGE_BUTTONS_IN_VIEW; }, 5);
    std::vector<nlohmann::json> buttons = levelButtons(look);
    std::size_t index = static_cast<std::size_t>(level - 1);
    if (index >= CHALLENGE_BUTTONS_IN_VIEW && !buttons.empty()) {
        // The later levels come up from below: the list is dragged up by a row at a time until they show.
        const nlohmann::json& first = buttons.front();
        const nlohmann::json& last = buttons.back();
        // Dragging from the last button up to the height of the first moves the list by about what
        // is in view.
        m_Driver->Drag(last["x"].get<float>(), last["y"].get<float>(), last["x"].get<float>(), first["y"].get<float>(),
                       0.6);
        Wait(1.5);
        buttons = levelButtons(Look());
        // After the scroll, positions are counted from the end of the list. For tap level 22 the
        // index is 21, 24 - 21 = 3, and the third button from the end is taken.
        index = buttons.size() - (static_cast<std::size_t>(mode == EGameMode::TapChallenge ? 24 : 20) - index);
    }
    // Also catches the subtraction above when too few buttons are listed: the unsigned result
    // wraps to a huge value and fails here.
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
            // Counts the looks during which an advert was up, not the adverts: one that stays for
            // several polls adds one for each.
            adverts += each["advert"].is_null() ? 0 : 1;
            return each["board"].is_object() && each["board"]["input"].get<bool>();
        },
        30);
    if (advertLooks != nullptr) {
        *advertLooks = adverts;
    }
    return look["board"].is_object() && look["board"]["level"] == level;
}

// Works from a single look, tapping each cell until its turns match its solution, and returns the
// number of taps. Zero means no board, or nothing left to turn. Cells with a negative solution are
// left alone.
int ChallengeDrive::SolveStage(double gap) {
    const nlohmann::json board = Look()["board"];
    if (!board.is_object()) {
        return 0;
    }
    int taps = 0;
    for (const auto& cell : board["cells"]) {
        const int solution = cell["solution"].get<int>();
        if (solution < 0) {
            continue;
        }
        // The standing turns count the piece's symmetry, so the difference is the taps still needed.
        const int needed = ((solution - cell["turns"].get<int>()) % 4 + 4) % 4;
        for (int i = 0; i < needed; ++i) {
            Tap(cell);
            Wait(gap);
            ++taps;
        }
    }
    return taps;
}

// Returns the stage numbers in the order they were met, and an empty list if no board ever took
// taps. The limit counts polling steps; the time SolveStage spends tapping is not charged to it.
std::vector<int> ChallengeDrive::PlayLevel(double seconds) {
    std::vector<int> stages;
    double sinceSolve = 0;
    for (double waited = 0; waited < seconds; waited += CHALLENGE_STEP_SECONDS, sinceSolve += CHALLENGE_STEP_SECONDS) {
        const nlohmann::json look = Look();
        if (HasPanel(look, "GameOverTimeChallenge") || HasPanel(look, "GameOverTapChallenge") ||
            HasPanel(look, "SpinningWheel") || HasPanel(look, "SimplePopup") || look["state"] != "Game") {
            break;
        }
        const nlohmann::json& board = look["board"];
        const bool playable = board.is_object() && board["input"].get<bool>() && !board["won"].get<bool>();
        // Only a change from the last recorded stage counts as new, so solving the same stage
        // again adds no second entry.
        const bool newStage = playable && (stages.empty() || stages.back() != board["stage"].get<int>());
        // A stage still open long after its solution was tapped is looked at again.
        if (newStage || (playable && sinceSolve > CHALLENGE_RESOLVE_SECONDS)) {
            if (newStage) {
                stages.push_back(board["stage"].get<int>());
            }
            SolveStage();
            sinceSolve = 0;
            continue;
        }
        Wait(CHALLENGE_STEP_SECONDS);
    }
    return stages;
}

} // namespace Orvel
