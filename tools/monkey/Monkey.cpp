/*
 * Drives the game with seeded random input, checks its state after each action and records faults.
 * A run opens a headless session on the profile, then repeats act, remember and check until the
 * actions are used up or the game fails to start. Checks read the JSON look of the screen, the
 * preference store and the error lines caught by a log sink, which is in place before the first
 * session opens. At the end the run must get back to the hub and win a level by taps alone. The
 * helpers for that, and the search for negative amounts in stored values, need no monkey run and
 * can be called by themselves.
 */
#include "monkey/Monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>

#include "platform/log/Log.h"
#include "platform/store/PreferenceStore.h"
#include "shell/app/GameSession.h"
#include "shell/driver/DriveSession.h"

namespace Orvel::MonkeyTools {
namespace {

/// The virtual clock's start: 2026-03-10 12:00 UTC, as the driver's.
constexpr std::int64_t MONKEY_START_MICROS = 1'773'144'000'000'000;
/// How many of the last actions a fault report lists.
constexpr std::size_t MONKEY_TRACE_LENGTH = 24;
/// The languages that the runs take turns in, by seed.
constexpr std::array<const char*, 6> MONKEY_LOCALES = {"en_US", "pl_PL", "de_DE", "ru_RU", "es_ES", "pt_PT"};
/// Steps of a player going back to the hub, and the game time between two of them.
constexpr int MONKEY_RECOVERY_STEPS = 240;
// Together with the 240 steps this gives about a minute of game time (240 x 0.25 s = 60 s). It
// comes out longer when steps wait for an advert or turn pieces on the board.
constexpr double MONKEY_RECOVERY_STEP_SECONDS = 0.25;
/// Actions in a row on a screen where nothing answers a tap before it counts as a dead end.
constexpr long MONKEY_DEAD_END_ACTIONS = 300;
/// A player's pause between two taps on the board, long enough for a piece to finish turning.
constexpr double MONKEY_TAP_PAUSE = 0.3;

/// Stored numbers that are not amounts and may be below zero: indexes and levels where -1 means "none", and
/// offsets of time.
bool MonkeyIsNotAmount(const std::string& key, const std::string& path) {
    static const std::set<std::string> fields = {};
    static const std::set<std::string> keys = {};
    // A key found here exempts its whole record, while a field name exempts that field under each
    // key.
    if (keys.count(key) != 0) {
        return true;
    }
    // Only the last part of the path counts: "/a/b" is looked up as "b". A path without a slash is
    // used whole, which includes the empty path of a value that is not nested.
    const std::size_t slash = path.rfind('/');
    const std::string field = slash == std::string::npos ? path : path.substr(slash + 1);
    return fields.count(field) != 0;
}

// For text shown on screen: leading spaces, a minus, then a digit directly after it. " -5 left"
// counts as negative, but "-" and "- 5" do not, so a dash used as decoration raises no fault.
bool MonkeyIsNegativeNumberText(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    if (i < text.size() && text[i] == '-') {
        ++i;
    } else if (text.compare(i, 3, "\xE2\x88\x92") == 0) { // the minus sign
        // The sign U+2212 takes three bytes in UTF-8, so one step would stop in the middle of it.
        i += 3;
    } else {
        return false;
    }
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// For stored texts, stricter than the label test: a minus and digits to the very end. "-250"
// passes; "-", "-2.5" and "-3 days" do not.
bool MonkeyIsWholeNumberText(const std::string& text) {
    if (text.size() < 2 || text[0] != '-') {
        return false;
    }
    return std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Searches depth first and stops at the first negative amount. The path is optional because an
// empty one is a real result: it means that the value itself, not something inside it, is
// negative.
std::optional<std::string> MonkeyNegativeIn(const std::string& key, const nlohmann::json& value,
                                            const std::string& path) {
    if (value.is_number()) {
        // A double may round a very large integer, but its sign survives, and only the sign
        // matters here.
        return value.get<double>() < 0 && !MonkeyIsNotAmount(key, path) ? std::optional(path) : std::nullopt;
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (MonkeyIsWholeNumberText(text) && !MonkeyIsNotAmount(key, path)) {
            return path;
        }
        // Several records store a document inside a text.
        if (!text.empty() && (text.front() == '{' || text.front() == '[')) {
            // With exceptions turned off, a text that merely starts like JSON gives a discarded
            // value. It is then passed over as ordinary text.
            const auto inner = nlohmann::json::parse(text, nullptr, false);
            if (!inner.is_discarded()) {
                // The path runs on through the nested document: a field "save" holding the text
                // {"gold":-5} is reported as "/save/gold".
                return MonkeyNegativeIn(key, inner, path);
            }
        }
        return std::nullopt;
    }
    if (value.is_object()) {
        for (const auto& [name, item] : value.items()) {
            if (auto found = MonkeyNegativeIn(key, item, std::string(path).append("/").append(name))) {
                return found;
            }
        }
    }
    if (value.is_array()) {
        for (const auto& item : value) {
            // Array positions are left out of the path, so that a field reads the same in every entry.
            if (auto found = MonkeyNegativeIn(key, item, path)) {
                // The mark goes on at the end while the recursion returns, so the exemption test
                // has already seen the plain field name. In {"a":[{"b":-1}]} the test sees "/a/b"
                // and the report says "/a/b[]".
                return *found + "[]";
            }
        }
    }
    return std::nullopt;
}

// Taps where the button stood when the look was taken, so the tap should follow before game time
// moves on and the button with it.
void MonkeyTapButton(DriveSession& driver, const nlohmann::json& button) {
    driver.Tap(button["x"].get<float>(), button["y"].get<float>());
}

// Callers hold the result as const, and reading a missing key of a const JSON value with [] is
// undefined. Each key that they read must therefore be in the look, with null standing for things
// such as no advert. Parsing throws if the text is not JSON.
nlohmann::json MonkeyLook(DriveSession& driver) {
    return nlohmann::json::parse(driver.Look());
}

/// A button that closes or answers what is on top: the way out that a player looks for when the back key does not
/// help.
nlohmann::json MonkeyWayOut(const nlohmann::json& look) {
    static const std::array<const char*, 10> words = {"Close",    "close", "Back",  "back",    "Exit",
                                                      "Continue", "Ok",    "Claim", "Collect", "TryAgain"};
    // Goes from the last button to the first, and the first match on that way wins, whichever word
    // it matched. Words may stand anywhere in the name, with case respected: "m_CloseButton"
    // matches "Close".
    for (auto it = look["buttons"].rbegin(); it != look["buttons"].rend(); ++it) {
        const auto& name = (*it)["name"].get_ref<const std::string&>();
        for (const char* word : words) {
            if (name.find(word) != std::string::npos) {
                return *it;
            }
        }
    }
    return nullptr;
}

/// One run of the monkey: the session, the random source and what has been seen so far.
class MonkeyPlayer {
public:
    explicit MonkeyPlayer(const MonkeyOptions& options) : m_Options(options), m_Random(options.seed) {
        // Log lines go to the trace with index -1, which no action has. Errors are only collected
        // here and are judged later in Check. The sink holds a pointer to this player, so it must
        // be taken out before the player is gone.
        m_PreviousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (m_Options.trace) {
                m_Options.trace(-1, std::string(line));
            }
            if (level == Log::Level::Error) {
                std::lock_guard lock(m_ErrorsLock);
                m_Errors.emplace_back(line);
            }
        });
    }

    ~MonkeyPlayer() {
        // The session closes while the sink is still in place, as closing may log. Only then does
        // the earlier sink return, so that no later line reaches a destroyed player.
        m_Driver.reset();
        Log::SetSink(m_PreviousSink);
    }

    MonkeyReport Run() {
        Open();
        // A restart inside Act can leave no driver, which ends the loop; the report then keeps
        // recovered as false.
        for (long index = 0; index < m_Options.actions && m_Driver != nullptr; ++index) {
            const std::string action = Act();
            // Remembered before the check, so that a fault lists the action that led to it as the
            // last one.
            Remember(index, action);
            const std::string panels = Check(index);
            if (m_Options.trace) {
                m_Options.trace(index, std::string(action).append(" -> ").append(panels));
            }
            ++m_Report.actions;
        }
        if (m_Driver != nullptr) {
            // Winning is tried only once the hub is reached, because WinLevelByTaps starts from
            // its play button.
            m_Report.recovered = ReachHubByTaps(*m_Driver) && WinLevelByTaps(*m_Driver);
            // The way back and the won level can log errors or store bad amounts too, so their
            // outcome is checked like that of an action.
            Check(m_Report.actions);
            if (!m_Report.recovered) {
                Fault(m_Report.actions, "no way back to the hub and a won level; on screen: " + m_Driver->Look());
            }
        }
        m_Driver.reset();
        return m_Report;
    }

private:
    void Open() {
        // The old session must be closed before another opens on the same profile folder.
        m_Driver.reset();
        SessionOptions options;
        options.profile = m_Options.profile;
        options.headless = true;
        options.graphics = false;
        options.audio = false;
        // Each restart gets a seed of its own, yet one that repeats with the run: seed 7 gives 7
        // at the start, 8 after the first restart and 9 after the second.
        options.seed = m_Options.seed + static_cast<std::uint64_t>(m_Report.restarts);
        // Carries the clock jumps so far over a restart; otherwise the game would wake at the
        // starting date again. Time passed by plain waits is not part of the shift.
        options.virtualNowMicros = MONKEY_START_MICROS + m_ClockShift;
        // Follows the run's own seed, not the restarts, so the language stays the same for the
        // whole run. Seed 8 gives 8 % 6 = 2, "de_DE".
        options.locale = MONKEY_LOCALES[m_Options.seed % MONKEY_LOCALES.size()];
        options.offline = m_Offline;
        auto session = GameSession::Open(options);
        if (session == nullptr) {
            // The action count goes up only after an action is checked, so during a restart it
            // equals the index of the action under way, and it is 0 at the first start.
            Fault(m_Report.actions, "the game did not start on its profile");
            return;
        }
        m_Driver = std::make_unique<DriveSession>(std::move(session));
    }

    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_Random); }
    // Gives 0 to count - 1. The count must be at least 1, so callers test a list for being empty
    // before they pick from it.
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_Random); }

    /// Runs one random action and says what it was.
    std::string Act() {
        DriveSession& driver = *m_Driver;
        // Gives 0 to 99 with equal chance, so each limit below is a running percentage: under 40
        // is 40 % of actions, 40 to 54 is 15 %, and so on.
        const int roll = Below(1000) / 10;
        std::string action;
        if (roll < 40) {
            const nlohmann::json look = MonkeyLook(driver);
            const auto& buttons = look["buttons"];
            if (!buttons.empty()) {
                const auto& button = buttons[static_cast<std::size_t>(Below(static_cast<int>(buttons.size())))];
                MonkeyTapButton(driver, button);
                action = "tap " + button["panel"].get<std::string>() + "." + button["name"].get<std::string>();
            } else {
                driver.Wait(0.1);
                action = "wait 0.1 (no button)";
            }
        } else if (roll < 55) {
            const nlohmann::json look = MonkeyLook(driver);
            if (look["board"].is_object() && !look["board"]["cells"].empty()) {
                const auto& cells = look["board"]["cells"];
                const auto& cell = cells[static_cast<std::size_t>(Below(static_cast<int>(cells.size())))];
                driver.Tap(cell["x"].get<float>(), cell["y"].get<float>());
                action = "tap cell " + cell["col"].dump() + "," + cell["row"].dump();
            } else {
                action = TapAnywhere();
            }
        } else if (roll < 63) {
            action = TapAnywhere();
        } else if (roll < 67) {
            // Drawn in separate statements to fix the order of the draws. As arguments of one call
            // their order would be left to the compiler, and the same seed could give another
            // drag.
            const auto x1 = static_cast<float>(Uniform(0, 1080));
            const auto y1 = static_cast<float>(Uniform(0, 1920));
            const auto x2 = static_cast<float>(Uniform(0, 1080));
            const auto y2 = static_cast<float>(Uniform(0, 1920));
            const double seconds = Uniform(0.05, 0.8);
            driver.Drag(x1, y1, x2, y2, seconds);
            action = "drag " + std::to_string(std::lround(x1)) + " " + std::to_string(std::lround(y1)) + " " +
                     std::to_string(std::lround(x2)) + " " + std::to_string(std::lround(y2)) + " " +
                     std::to_string(seconds);
        } else if (roll < 75) {
            driver.Key("back");
            action = "key back";
        } else if (roll < 87) {
            const double seconds = Below(4) == 0 ? Uniform(1, 6) : Uniform(0.05, 1);
            driver.Wait(seconds);
            action = "wait " + std::to_string(seconds);
        } else if (roll < 90) {
            // The phone goes to sleep for a while, its clock running on, and wakes.
            const double away = Below(3) == 0 ? Uniform(60, 3 * 86400) : Uniform(0, 30);
            driver.Execute("pause");
            driver.Execute("clock " + std::to_string(away));
            // The shift is kept in microseconds and must follow each "clock" command, or the next
            // restart would open at the wrong time.
            m_ClockShift += static_cast<std::int64_t>(away * 1e6);
            driver.Wait(0.1);
            driver.Execute("resume");
            action = "pause, " + std::to_string(away) + " s away, resume";
        } else if (roll < 93) {
            // The flag outlives the session: Open hands it on, so a restart while offline starts
            // offline.
            m_Offline = !m_Offline;
            driver.Execute(m_Offline ? "offline" : "online");
            action = m_Offline ? "offline" : "online";
        } else if (roll < 96) {
            // Forward by up to three days, or back by up to one, as a player setting the phone's clock.
            const double jump = Below(3) == 0 ? -Uniform(1, 86400) : Uniform(1, 3 * 86400);
            driver.Execute("clock " + std::to_string(jump));
            m_ClockShift += static_cast<std::int64_t>(jump * 1e6);
            action = "clock " + std::to_string(jump);
        } else if (roll < 98) {
            static const std::array<const char*, 5> texts = {"Mirelda", "Zażółć", "Ёжик 42", "", "a b c d e f g h i j"};
            const char* text = texts[static_cast<std::size_t>(Below(static_cast<int>(texts.size())))];
            driver.Type(text);
            action = std::string("type ") + text;
        } else if (Below(5) == 0) {
            // Counted before Open, which derives the new seed from it. This branch is one in five
            // of the last 2 %, about 4 restarts in 1000 actions.
            ++m_Report.restarts;
            driver.Execute("quit");
            // Open destroys the session that the local reference stands for, so nothing after this
            // call may use it.
            Open();
            action = "restart";
        } else {
            driver.Wait(0.5);
            action = "wait 0.5";
        }
        return action;
    }

    std::string TapAnywhere() {
        const auto x = static_cast<float>(Uniform(0, 1080));
        const auto y = static_cast<float>(Uniform(0, 1920));
        m_Driver->Tap(x, y);
        return "tap " + std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y));
    }

    void Remember(long index, const std::string& action) {
        m_Trace.push_back(std::to_string(index) + ": " + action);
        if (m_Trace.size() > MONKEY_TRACE_LENGTH) {
            m_Trace.pop_front();
        }
    }

    /// Checks what the last action left; the state and panels on screen after it.
    std::string Check(long index) {
        std::vector<std::string> errors;
        {
            std::lock_guard lock(m_ErrorsLock);
            // Takes the whole list in one short step, so that logging is not held up while the
            // faults are written. Each line is also judged just once.
            errors.swap(m_Errors);
        }
        for (const std::string& line : errors) {
            if (!IsExpectedError(line)) {
                Fault(index, "error logged: " + line);
            }
        }
        // Errors come first because they explain a failed start, when there is no screen or store
        // left to look at.
        if (m_Driver == nullptr) {
            return "";
        }
        const nlohmann::json look = MonkeyLook(*m_Driver);
        if (MonkeyIsNegativeNumberText(look["gold"].get<std::string>())) {
            Fault(index, "negative gold: " + look["gold"].get<std::string>());
        }
        for (const auto& label : look["labels"]) {
            const auto& text = label["text"].get_ref<const std::string&>();
            if (MonkeyIsNegativeNumberText(text)) {
                Fault(index, "negative amount shown on " + label["panel"].get<std::string>() + ": " + text);
            }
        }
        CheckSomethingAnswers(index, look);
        if (look["board"].is_object() && look["board"]["taps"].get<int>() < 0) {
            Fault(index, "negative taps on the board");
        }
        Platform::PreferenceStore& store = m_Driver->Session().Store();
        for (const std::string& key : store.Keys()) {
            // An entry that gives no text is read as an integer, so both kinds are compared and
            // searched as text.
            const std::optional<std::string> text = store.GetString(key);
            const std::string value = text ? *text : std::to_string(store.GetInt(key, 0));
            auto& seen = m_Stored[key];
            // Only values that changed since the last check are parsed again. The map lasts over
            // restarts, so a value that the game merely reloads is not searched twice.
            if (seen == value) {
                continue;
            }
            seen = value;
            const std::string path = NegativeAmountIn(key, value);
            if (!path.empty()) {
                Fault(index, std::string("negative amount stored under ").append(key).append(" at ").append(path));
            }
        }
        return look["state"].get<std::string>() + " " + look["panels"].dump();
    }

    /// A screen where nothing answers a tap for a long stretch of actions, no advert playing, is a dead end.
    void CheckSomethingAnswers(long index, const nlohmann::json& look) {
        // An advert has its own way of ending, and a look without a state name is not counted
        // either.
        const bool dead =
            look["buttons"].empty() && look["advert"].is_null() && !look["state"].get<std::string>().empty();
        if (!dead) {
            m_DeadSince = -1;
            return;
        }
        if (m_DeadSince < 0) {
            m_DeadSince = index;
            // Keeps the actions that led into the dead end; by the time it is reported, 300 more
            // have pushed them out of the trace.
            m_DeadTrace = m_Trace;
        }
        // Equality makes this fire once per dead end: one that began at action 50 is reported at
        // 350 and not again at 351. A single screen with a button starts the count anew.
        if (index - m_DeadSince == MONKEY_DEAD_END_ACTIONS) {
            // Fault prints m_Trace, so the saved actions take its place for this one report and
            // the swap after it puts the current ones back.
            std::swap(m_Trace, m_DeadTrace);
            Fault(m_DeadSince, "nothing answers a tap from here on, for " + std::to_string(MONKEY_DEAD_END_ACTIONS) +
                                   " actions; on screen: " + look["state"].get<std::string>() + " " +
                                   look["panels"].dump());
            std::swap(m_Trace, m_DeadTrace);
        }
    }

    void Fault(long index, const std::string& what) {
        // Faults count as the same when their first 160 characters agree, so a repeated one with a
        // different tail, such as a long screen listing, is reported once. The report itself keeps
        // the full text.
        if (!m_FaultsSeen.insert(what.substr(0, 160)).second) {
            return;
        }
        std::string report = "after action " + std::to_string(index) + ": " + what + "\n  actions before it:";
        for (const std::string& line : m_Trace) {
            report += "\n    " + line;
        }
        m_Report.faults.push_back(std::move(report));
    }

    MonkeyOptions m_Options;
    std::mt19937_64 m_Random;
    // Null while no game runs: before Open, after a failed start and at the end of the run.
    std::unique_ptr<DriveSession> m_Driver;
    MonkeyReport m_Report;
    std::deque<std::string> m_Trace;
    std::map<std::string, std::string> m_Stored;
    std::set<std::string> m_FaultsSeen;
    // Guards m_Errors, which the log sink fills and Check empties.
    std::mutex m_ErrorsLock;
    std::vector<std::string> m_Errors;
    Log::Sink m_PreviousSink;
    std::int64_t m_ClockShift = 0;
    // The action at which the present dead end began, or -1 while the screen answers.
    long m_DeadSince = -1;
    std::deque<std::string> m_DeadTrace;
    bool m_Offline = false;
};

} // namespace

// The player lives only for this call, so the earlier log sink is back when it returns. Runs must
// not overlap, as each puts its own sink in place.
MonkeyReport RunMonkey(const MonkeyOptions& options) {
    MonkeyPlayer player(options);
    return player.Run();
}

std::string NegativeAmountIn(const std::string& key, const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        // Some whole numbers are not valid JSON, such as "-05" with its leading zero, and are
        // caught here by their text alone.
        return MonkeyIsWholeNumberText(text) && !MonkeyIsNotAmount(key, "") ? "/" : "";
    }
    const std::optional<std::string> path = MonkeyNegativeIn(key, json, "");
    // Since an empty answer means that nothing was found, a negative value at the top is given as
    // "/".
    return !path ? "" : path->empty() ? "/" : *path;
}

bool IsExpectedError(const std::string& line) {
    // A first start finds no progress and no advert counts; asset delivery is off in this build of the game; a state
    // machine asked for the state it is in refuses and says so (two menu buttons tapped in one frame do that).
    static const std::array<const char*, 4> expected = {"Failed to load GameProgressDefinitions!",
                                                        "Couldn't load Watched ads data", "Asset delivery disabled",
                                                        "FSM ERROR: ReEnter the same state !"};
    // The line must begin with one of the texts; what follows is free, so details added at the end
    // still match. The same words further inside a line do not excuse it.
    return std::any_of(expected.begin(), expected.end(), [&](const char* start) { return line.rfind(start, 0) == 0; });
}

// Both names must match exactly. The null result is a JSON value, so callers test it with is_null
// before tapping.
nlohmann::json FindButton(const nlohmann::json& look, const std::string& panel, const std::string& name) {
    for (const auto& button : look["buttons"]) {
        if (button["panel"] == panel && button["name"] == name) {
            return button;
        }
    }
    return nullptr;
}

bool ReachHubByTaps(DriveSession& driver) {
    // The phone wakes and finds its network again.
    driver.Execute("resume");
    driver.Execute("online");
    // The play button from the look before, or null. Comparing whole buttons includes their
    // position, so two equal looks a quarter of a second apart mean that it stands still.
    nlohmann::json lastPlay;
    for (int step = 0; step < MONKEY_RECOVERY_STEPS; ++step) {
        const nlohmann::json look = MonkeyLook(driver);
        if (!look["advert"].is_null()) {
            // An advert is waited out, without taps or the back key, but it still uses up a step,
            // so an endless one cannot hang the loop.
            driver.Wait(1);
            continue;
        }
        // The play button counts once it stands still: while the carousel turns, the game page's button passes the
        // screen on the way to another page, and its menu no longer listens to it.
        const nlohmann::json play = FindButton(look, "CarouselMainMenu", "Play");
        if (look["state"] == "MainHub" && !play.is_null()) {
            if (play == lastPlay) {
                return true;
            }
            lastPlay = play;
            driver.Wait(MONKEY_RECOVERY_STEP_SECONDS);
            continue;
        }
        // Any other screen breaks the series: the button must again be seen twice in a row.
        lastPlay = nullptr;
        nlohmann::json button = look["state"] == "Consent" ? FindButton(look, "", "Play") : nlohmann::json();
        if (button.is_null() && look["state"] == "MainHub" && step % 3 == 0) {
            // The hub shows another of its pages: its game page has the play button.
            button = FindButton(look, "MainHub", "m_GameSectionButton");
        }
        if (button.is_null()) {
            button = FindButton(look, "TutorialDialog", "m_ContinueButton");
        }
        // Steps alternate so that one useless answer cannot block the way. On a hub page without
        // the play button, and with no tutorial, step 0 tries the game section, step 1 a closing
        // button, step 2 the back key and step 3 the game section again.
        if (button.is_null() && step % 2 == 1) {
            button = MonkeyWayOut(look);
        }
        if (!button.is_null()) {
            MonkeyTapButton(driver, button);
        } else {
            driver.Key("back");
        }
        driver.Wait(MONKEY_RECOVERY_STEP_SECONDS);
    }
    return false;
}

bool WinLevelByTaps(DriveSession& driver) {
    const nlohmann::json hub = MonkeyLook(driver);
    const nlohmann::json play = FindButton(hub, "CarouselMainMenu", "Play");
    // Gives up at once when the hub's play button is not on screen; getting there is the task of
    // ReachHubByTaps.
    if (play.is_null()) {
        return false;
    }
    MonkeyTapButton(driver, play);
    for (int step = 0; step < MONKEY_RECOVERY_STEPS; ++step) {
        const nlohmann::json look = MonkeyLook(driver);
        const nlohmann::json& board = look["board"];
        // Tested first in each step, so a win is noticed in the look after the last turn, whatever
        // else is on screen.
        if (board.is_object() && board["won"].get<bool>()) {
            return true;
        }
        if (const nlohmann::json next = FindButton(look, "TutorialDialog", "m_ContinueButton"); !next.is_null()) {
            MonkeyTapButton(driver, next);
        } else if (const nlohmann::json again = FindButton(look, "CarouselMainMenu", "Play");
                   look["state"] == "MainHub" && step % 8 == 7 && !again.is_null()) {
            // Still on the hub two seconds after the tap: a player taps play once more.
            MonkeyTapButton(driver, again);
        } else if (look["advert"].is_null() && board.is_object() && board["input"].get<bool>()) {
            for (const auto& cell : board["cells"]) {
                const int solution = cell["solution"].get<int>();
                // A negative solution marks a cell that needs no particular turn.
                if (solution < 0) {
                    continue;
                }
                // Quarter turns still missing, 0 to 3. The remainder of a negative number is
                // negative in C++, hence the added 4: solution 1 at 3 turns gives -2, then 2, so
                // two taps. At 5 turns it gives 0 and the cell is left alone.
                const int needed = ((solution - cell["turns"].get<int>()) % 4 + 4) % 4;
                for (int i = 0; i < needed; ++i) {
                    driver.Tap(cell["x"].get<float>(), cell["y"].get<float>());
                    driver.Wait(MONKEY_TAP_PAUSE);
                }
            }
        }
        // Lets the game act on the taps before the next look. If the board is still not won, the
        // missing turns are worked out afresh from that look.
        driver.Wait(MONKEY_RECOVERY_STEP_SECONDS);
    }
    return false;
}

} // namespace Orvel::MonkeyTools
