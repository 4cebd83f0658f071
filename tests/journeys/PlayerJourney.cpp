/*
 * Plays the game for tests purely through driver commands and their JSON answers, so even the
 * board's solution comes from the `look` report and not from game objects. `Start` opens a session
 * on the test's profile, and a `Start` after `Quit` goes on with the same files. Most waits poll
 * in fixed steps and, on running out of time, record a test failure that includes the screen's
 * report, then return an empty result so the caller can stop. `WaitForState` differs: it records
 * nothing and leaves the judgement to its caller. The board methods first go through `ReadyBoard`,
 * which answers tutorials until taps are taken.
 */
#include "journeys/PlayerJourney.h"

#include <unistd.h>

#include <algorithm>

namespace Orvel {
namespace {

/// How often the journeys look again while they wait, in game seconds.
constexpr double PLAYER_JOURNEY_STEP = 0.25;
/// A player's pause between two taps on the board, long enough for a piece to finish turning.
constexpr double PLAYER_JOURNEY_TAP_PAUSE = 0.3;

} // namespace

PlayerJourney::PlayerJourney() {
    // The folder is named after the running test, so an object of this class can only be made
    // while a test is running; outside one there is no current test info.
    m_Profile = std::filesystem::path(::testing::TempDir()) /
                ("player_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                 std::to_string(getpid()));
    std::filesystem::remove_all(m_Profile);
}

PlayerJourney::~PlayerJourney() {
    m_Driver.reset();
    std::filesystem::remove_all(m_Profile);
}

void PlayerJourney::Start(bool offline) {
    // Ends a session that is still open before another one uses the same profile.
    m_Driver.reset();
    SessionOptions options;
    options.profile = m_Profile;
    options.headless = true;
    options.graphics = false;
    options.audio = false;
    options.virtualNowMicros = 1'773'144'000'000'000;
    options.locale = "en_US";
    options.offline = offline;
    auto session = GameSession::Open(options);
    ASSERT_NE(session, nullptr);
    m_Driver = std::make_unique<DriveSession>(std::move(session));
}

void PlayerJourney::Quit() {
    m_Driver->Execute("quit");
    m_Driver.reset();
}

nlohmann::json PlayerJourney::Look() {
    return nlohmann::json::parse(m_Driver->Execute("look"));
}

void PlayerJourney::Wait(double seconds) {
    m_Driver->Wait(seconds);
}

void PlayerJourney::Tap(const nlohmann::json& button) {
    m_Driver->Tap(button["x"].get<float>(), button["y"].get<float>());
}

std::string PlayerJourney::Pref(const std::string& key) {
    const auto answer = nlohmann::json::parse(m_Driver->Execute("pref " + key));
    // A key without a value gives "(none)", which keeps it apart from one stored as empty text.
    return answer["value"].is_null() ? "(none)" : answer["value"].get<std::string>();
}

nlohmann::json PlayerJourney::FindButton(const nlohmann::json& look, const std::string& panel,
                                         const std::string& name) {
    for (const auto& button : look["buttons"]) {
        if (button["panel"] == panel && button["name"] == name) {
            return button;
        }
    }
    return nullptr;
}

nlohmann::json PlayerJourney::WaitForButton(const std::string& panel, const std::string& name, double seconds) {
    // The limit itself is included: one second means looks at 0, 0.25, 0.5, 0.75 and 1, and zero
    // still looks once.
    for (double waited = 0; waited <= seconds; waited += PLAYER_JOURNEY_STEP) {
        nlohmann::json button = FindButton(Look(), panel, name);
        if (!button.is_null()) {
            return button;
        }
        Wait(PLAYER_JOURNEY_STEP);
    }
    // This marks the test as failed but does not stop it, so callers still have to handle the
    // null.
    ADD_FAILURE() << panel << " " << name << " never answered; on screen: " << Look().dump();
    return nullptr;
}

bool PlayerJourney::TapWhenShown(const std::string& panel, const std::string& name, double seconds) {
    const nlohmann::json button = WaitForButton(panel, name, seconds);
    if (button.is_null()) {
        return false;
    }
    Tap(button);
    return true;
}

std::string PlayerJourney::WaitForState(const std::string& state, double seconds) {
    std::string now;
    for (double waited = 0; waited <= seconds; waited += PLAYER_JOURNEY_STEP) {
        now = Look()["state"];
        if (now == state) {
            break;
        }
        Wait(PLAYER_JOURNEY_STEP);
    }
    // Returns the last state seen, reached or not, so a comparison in the test can print where the
    // game stood instead.
    return now;
}

void PlayerJourney::AcceptConsent() {
    TapWhenShown("", "Play");
}

nlohmann::json PlayerJourney::ReadyBoard(double seconds) {
    for (double waited = 0; waited <= seconds; waited += PLAYER_JOURNEY_STEP) {
        const nlohmann::json look = Look();
        // A tutorial talks first, or shows where to tap; its continue button answers it.
        const nlohmann::json next = FindButton(look, "TutorialDialog", "m_ContinueButton");
        if (!next.is_null()) {
            // One tap per look: a dialog with several lines is answered step by step, and the
            // board is not returned while its button shows.
            Tap(next);
        } else if (look["board"].is_object() && look["board"]["input"].get<bool>()) {
            return look["board"];
        }
        Wait(PLAYER_JOURNEY_STEP);
    }
    ADD_FAILURE() << "the board never took taps; on screen: " << Look().dump();
    return nullptr;
}

int PlayerJourney::TapToSolution() {
    // Positions and turns all come from this single report, taken before the first tap.
    const nlohmann::json board = ReadyBoard();
    if (board.is_null()) {
        // Zero also comes back for a board that needs no taps, but here `ReadyBoard` has already
        // recorded a failure.
        return 0;
    }
    int taps = 0;
    for (const auto& cell : board["cells"]) {
        const int solution = cell["solution"].get<int>();
        // Negative means that the cell has no solution to turn to.
        if (solution < 0) {
            continue;
        }
        // The report gives the turns at which a cell stands against its solution's, so this is the fewest taps.
        const int needed = ((solution - cell["turns"].get<int>()) % 4 + 4) % 4;
        // With solution 0 and 3 turns made, -3 % 4 is -3, and adding 4 gives one tap. Without that
        // addition the count would be negative and the cell skipped.
        for (int i = 0; i < needed; ++i) {
            m_Driver->Tap(cell["x"].get<float>(), cell["y"].get<float>());
            Wait(PLAYER_JOURNEY_TAP_PAUSE);
            ++taps;
        }
    }
    return taps;
}

int PlayerJourney::TapFirstCell() {
    const nlohmann::json board = ReadyBoard();
    if (board.is_null()) {
        return 0;
    }
    for (const auto& cell : board["cells"]) {
        // Takes the first cell that has a solution, even if it already stands right, so the tap
        // may turn it away.
        if (cell["solution"].get<int>() >= 0) {
            m_Driver->Tap(cell["x"].get<float>(), cell["y"].get<float>());
            Wait(PLAYER_JOURNEY_TAP_PAUSE);
            return 1;
        }
    }
    return 0;
}

std::string PlayerJourney::WaitForLevelEnd(double seconds) {
    for (double waited = 0; waited <= seconds; waited += PLAYER_JOURNEY_STEP) {
        const nlohmann::json look = Look();
        for (const char* panel : {"GameOver", "SpinningWheel"}) {
            const auto& open = look["panels"];
            // An open panel is not enough: it must also show a button, so that the caller has
            // something to tap. If both panels qualify, GameOver is the one returned.
            if (std::find(open.begin(), open.end(), panel) != open.end() &&
                std::any_of(look["buttons"].begin(), look["buttons"].end(),
                            [&](const nlohmann::json& button) { return button["panel"] == panel; })) {
                return panel;
            }
        }
        Wait(PLAYER_JOURNEY_STEP);
    }
    ADD_FAILURE() << "the level never ended; on screen: " << Look().dump();
    return {};
}

} // namespace Orvel
