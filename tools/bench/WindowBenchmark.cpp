/*
 * Runs the built game and the floor program as separate processes on a private Xvfb display and
 * turns the probe's counts into start times, memory and frame rates. Run is the way in: it starts
 * the display, then measures starts, the hub and power saving in turn. The steps share m_Display,
 * m_Scratch and m_Programs, so StartDisplay has to succeed before any of them. For the hub and
 * power saving, a headless session in this process first prepares the profile that the windowed
 * game then opens. Each rate comes from two counts taken a few seconds apart, after the window has
 * had time to settle.
 */
#include "WindowBenchmark.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <thread>

#include "ProbedProgram.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "progression/settings/Settings.h"
#include "shell/app/GameSession.h"
#include "shell/driver/DriveSession.h"
#include "shell/driver/GameEntry.h"

// Passed to posix_spawnp, so that Xvfb inherits the benchmark's environment.
extern char** environ;

namespace Orvel {
namespace {

/// The display is tall enough for the game's window at its first size.
constexpr const char* WINDOW_SCREEN = "1400x2200x24";
constexpr const char* WINDOW_SIZE = "540 960";
// The longest waits for a first frame and for the hub; running out of either ends the whole
// benchmark with an error.
constexpr double WINDOW_FIRST_PICTURE_SECONDS = 60.0;
constexpr double WINDOW_HUB_SECONDS = 60.0;
/// Time on a screen before it is measured, and the length of a count of frames.
constexpr double WINDOW_SETTLE_SECONDS = 2.0;
// At 60 frames a second this counts about 180 frames, so one frame more or less at an edge moves
// the rate by a third of a frame.
constexpr double WINDOW_COUNT_SECONDS = 3.0;
/// The game's analytics line that tells that it has reached the hub.
constexpr const char* WINDOW_HUB_EVENT = "application_state_entered_MainHub";
// Looked up in m_Programs, so the probe and both programs must lie in one folder.
constexpr const char* WINDOW_PROBE = "liborvel-present-probe.so";
constexpr const char* WINDOW_FLOOR = "orvel-bench-floor";
constexpr const char* WINDOW_GAME = "orvel";

void WindowSleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// Frames presented a second between two counts.
double WindowRate(const ProbeCount& from, const ProbeCount& to) {
    // The length comes from the counts' own times, not from the planned sleep, so a sleep that
    // overruns does not raise the rate: 180 presents over 3,000,000,000 ns give 60.
    const double seconds = static_cast<double>(to.nanoseconds - from.nanoseconds) / 1e9;
    return seconds > 0.0 ? static_cast<double>(to.presents - from.presents) / seconds : 0.0;
}

// A file that is not there yet reads as one without lines and gives false, so the caller can poll
// before the game has made its log.
bool WindowFileHas(const std::filesystem::path& file, const std::string& text) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

/// Waits until the game tells in its profile that it has reached the hub.
bool WindowWaitForHub(const std::filesystem::path& profile) {
    // The steady clock ignores changes to the system time, so the limit stays at 60 real seconds.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(WINDOW_HUB_SECONDS);
    while (std::chrono::steady_clock::now() < until) {
        if (WindowFileHas(profile / "analytics.log", WINDOW_HUB_EVENT)) {
            return true;
        }
        // Each look reads the log from its start; the pause keeps that from taking much processor
        // time from the game.
        WindowSleep(0.05);
    }
    return false;
}

} // namespace

// Runs one xdotool command through the shell and returns what it printed, without trailing
// newlines and spaces. DISPLAY is set for that command alone. The shell reads `arguments` as they
// stand, so a pattern with a $ needs its own quotes. Errors go to /dev/null: a command that fails
// without printing gives an empty string, which MeasureHub takes as no window.
std::string WindowBenchmark::XTool(const std::string& arguments) const {
    std::string output;
    const std::string command = fmt::format("DISPLAY={} xdotool {} 2>/dev/null", m_Display, arguments);
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
            output += buffer.data();
        }
        // Waits for the command to end, so the request has been made before the caller starts its
        // settling time.
        pclose(pipe);
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) {
        output.pop_back();
    }
    return output;
}

bool WindowBenchmark::StartDisplay(std::string& error) {
    int fds[2];
    if (pipe(fds) != 0) {
        error = "no pipe for the X server";
        return false;
    }
    // The server picks a free display and writes its number to the pipe.
    const std::string displayFd = std::to_string(fds[1]);
    std::vector<std::string> arguments = {"Xvfb", "-displayfd",  displayFd,   "-screen",
                                          "0",    WINDOW_SCREEN, "-nolisten", "tcp"};
    // argv points into the strings of `arguments`, so that vector must stay unchanged and alive
    // until the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const int failed = posix_spawnp(&m_Xvfb, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its write end. With it open, a server that dies early would not
    // end the pipe, and the poll below would wait out its full 10 seconds.
    close(fds[1]);
    if (failed != 0) {
        close(fds[0]);
        // Keeps StopDisplay from signalling a process that was never started.
        m_Xvfb = -1;
        error = "Xvfb could not be started";
        return false;
    }
    std::string number;
    pollfd wait{.fd = fds[0], .events = POLLIN, .revents = 0};
    // The number can arrive in pieces, so it is gathered up to the newline. The 10 seconds bound
    // each wait, not the whole loop. A timeout, an error or the end of the pipe leaves no newline,
    // which is the failure tested below.
    while (number.find('\n') == std::string::npos && poll(&wait, 1, 10'000) > 0) {
        char buffer[32];
        const ssize_t got = read(fds[0], buffer, sizeof(buffer));
        if (got <= 0) {
            break;
        }
        number.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        error = "Xvfb never told its display";
        return false;
    }
    // "99\n" becomes ":99".
    m_Display = ":" + number.substr(0, number.find('\n'));
    return true;
}

// Does nothing when no server was started. Otherwise it waits for the server to end, which also
// reaps the child.
void WindowBenchmark::StopDisplay() {
    if (m_Xvfb > 0) {
        kill(m_Xvfb, SIGTERM);
        int status = 0;
        waitpid(m_Xvfb, &status, 0);
        m_Xvfb = -1;
    }
}

// Plays a headless session up to the hub, ends it, and then edits the files it left. Whatever was
// in the folder before is deleted first.
bool WindowBenchmark::PrepareProfile(const std::filesystem::path& folder, bool powerSaving, std::string& error) {
    std::filesystem::remove_all(folder);
    {
        // The session lives in this block only, so it is destroyed before the preference store
        // below opens the same profile.
        SessionOptions options;
        options.profile = folder;
        options.headless = true;
        options.graphics = false;
        options.audio = false;
        options.locale = "en_US";
        auto session = GameSession::Open(options);
        if (!session) {
            error = "the profile could not be made";
            return false;
        }
        DriveSession driver(std::move(session));
        if (!GameEntry::ReachHub(driver)) {
            error = "the profile never reached the hub";
            return false;
        }
        driver.Wait(WINDOW_SETTLE_SECONDS);
        driver.Quit();
    }
    if (powerSaving) {
        Platform::SqlitePreferenceStore store(folder / Platform::SqlitePreferenceStore::FILE_NAME);
        store.SetString(std::string(Settings::POWER_SAVING_MODE_KEY), "True");
        store.Save();
    }
    // The next start tells its own arrival on the hub.
    std::filesystem::remove(folder / "analytics.log");
    return true;
}

// Each round starts the floor and then the game, so a slow spell of the machine tends to touch
// both series and not just one.
bool WindowBenchmark::MeasureStarts(int starts, WindowFigures& figures, std::string& error) {
    const std::filesystem::path probe = m_Programs / WINDOW_PROBE;
    for (int i = 0; i < starts; ++i) {
        {
            // This block ends the floor's object before the game is started, so the two are not
            // measured side by side.
            ProbedProgram floor;
            if (!floor.Start({(m_Programs / WINDOW_FLOOR).string()}, m_Display, probe)) {
                error = "the floor program could not be started";
                return false;
            }
            const std::optional<double> first = floor.WaitFirstPicture(WINDOW_FIRST_PICTURE_SECONDS);
            if (!first) {
                error = "the floor program never presented a frame";
                return false;
            }
            figures.floorStartSeconds.push_back(*first);
            WindowSleep(WINDOW_SETTLE_SECONDS);
            // The highest value of all rounds counts as the floor's memory.
            figures.floorResidentMiB = std::max(figures.floorResidentMiB, floor.ResidentMiB());
            if (i == 0) {
                const std::optional<ProbeCount> before = floor.Count();
                WindowSleep(WINDOW_COUNT_SECONDS);
                const std::optional<ProbeCount> after = floor.Count();
                // A silent probe gives 0 here and no error, unlike in MeasureHub: no budget rests
                // on the floor's frame rate.
                figures.floorFramesPerSecond = before && after ? WindowRate(*before, *after) : 0.0;
            }
        }
        // A fresh profile every time: the very first start of the game.
        const std::filesystem::path profile = m_Scratch / fmt::format("fresh-{}", i);
        std::filesystem::remove_all(profile);
        ProbedProgram game;
        if (!game.Start({(m_Programs / WINDOW_GAME).string(), "--profile", profile.string()}, m_Display, probe)) {
            error = "the game could not be started";
            return false;
        }
        const std::optional<double> first = game.WaitFirstPicture(WINDOW_FIRST_PICTURE_SECONDS);
        if (!first) {
            error = "the game never presented a frame";
            return false;
        }
        figures.gameStartSeconds.push_back(*first);
        game.Stop();
    }
    return true;
}

// Takes three pairs of counts, in the resized window, with it unmapped and with it mapped again. A
// settling time stands before each pair, so frames drawn during the change itself are left out.
bool WindowBenchmark::MeasureHub(WindowFigures& figures, std::string& error) {
    const std::filesystem::path profile = m_Scratch / "hub";
    if (!PrepareProfile(profile, false, error)) {
        return false;
    }
    ProbedProgram game;
    if (!game.Start({(m_Programs / WINDOW_GAME).string(), "--profile", profile.string()}, m_Display,
                    m_Programs / WINDOW_PROBE) ||
        !game.WaitFirstPicture(WINDOW_FIRST_PICTURE_SECONDS) || !WindowWaitForHub(profile)) {
        error = "the game never reached the hub in its window";
        return false;
    }
    WindowSleep(WINDOW_SETTLE_SECONDS);
    // Read before the resize, so the figure belongs to the window at its first size.
    figures.gameHubResidentMiB = game.ResidentMiB();

    // The pattern is anchored at both ends, so the title "Orvel floor" would not match. With
    // --sync, xdotool waits until a window is found.
    const std::string window = XTool("search --sync --name '^Orvel$'");
    if (window.empty()) {
        error = "the game's window is not on the display";
        return false;
    }
    XTool(fmt::format("windowsize {} {}", window, WINDOW_SIZE));
    WindowSleep(WINDOW_SETTLE_SECONDS);
    const std::optional<ProbeCount> before = game.Count();
    WindowSleep(WINDOW_COUNT_SECONDS);
    const std::optional<ProbeCount> after = game.Count();
    // Unmapped is what a window manager makes of a minimised window.
    XTool(fmt::format("windowunmap {}", window));
    WindowSleep(WINDOW_SETTLE_SECONDS);
    const std::optional<ProbeCount> hidden = game.Count();
    WindowSleep(WINDOW_COUNT_SECONDS);
    const std::optional<ProbeCount> stillHidden = game.Count();
    XTool(fmt::format("windowmap {}", window));
    WindowSleep(WINDOW_SETTLE_SECONDS);
    const std::optional<ProbeCount> shown = game.Count();
    WindowSleep(WINDOW_COUNT_SECONDS);
    const std::optional<ProbeCount> stillShown = game.Count();
    if (!before || !after || !hidden || !stillHidden || !shown || !stillShown) {
        error = "the present probe did not answer";
        return false;
    }
    figures.hubFramesPerSecond = WindowRate(*before, *after);
    // Draw calls are divided by presents and not by time: 3,600 draws over 180 presents make 20 a
    // frame.
    const std::uint64_t presents = after->presents - before->presents;
    figures.hubDrawsPerFrame =
        presents > 0 ? static_cast<double>(after->draws - before->draws) / static_cast<double>(presents) : 0.0;
    figures.minimisedSeconds = static_cast<double>(stillHidden->nanoseconds - hidden->nanoseconds) / 1e9;
    figures.minimisedPresents = stillHidden->presents - hidden->presents;
    figures.minimisedDraws = stillHidden->draws - hidden->draws;
    figures.restoredFramesPerSecond = WindowRate(*shown, *stillShown);
    return true;
}

// Goes as MeasureHub does up to the hub, but with power saving written into the profile; the
// window keeps its first size.
bool WindowBenchmark::MeasurePowerSaving(WindowFigures& figures, std::string& error) {
    const std::filesystem::path profile = m_Scratch / "power-saving";
    if (!PrepareProfile(profile, true, error)) {
        return false;
    }
    ProbedProgram game;
    if (!game.Start({(m_Programs / WINDOW_GAME).string(), "--profile", profile.string()}, m_Display,
                    m_Programs / WINDOW_PROBE) ||
        !game.WaitFirstPicture(WINDOW_FIRST_PICTURE_SECONDS) || !WindowWaitForHub(profile)) {
        error = "the game never reached the hub in power saving";
        return false;
    }
    WindowSleep(WINDOW_SETTLE_SECONDS);
    const std::optional<ProbeCount> before = game.Count();
    WindowSleep(WINDOW_COUNT_SECONDS);
    const std::optional<ProbeCount> after = game.Count();
    if (!before || !after) {
        error = "the present probe did not answer";
        return false;
    }
    figures.powerSavingFramesPerSecond = WindowRate(*before, *after);
    return true;
}

// After a false result `figures` may be partly filled, so it is to be used only when this returns
// true.
bool WindowBenchmark::Run(int starts, WindowFigures& figures, std::string& error) {
    // The process number keeps two benchmarks that run at once out of each other's folder.
    m_Scratch = std::filesystem::temp_directory_path() / fmt::format("orvel-bench-window-{}", getpid());
    std::filesystem::remove_all(m_Scratch);
    std::filesystem::create_directories(m_Scratch);
    bool ok = StartDisplay(error);
    // Once a step has failed the later ones are skipped, so `error` keeps the text of the first
    // failure.
    ok = ok && MeasureStarts(starts, figures, error);
    ok = ok && MeasureHub(figures, error);
    ok = ok && MeasurePowerSaving(figures, error);
    // Reached after a failure too, which also ends a server that started but never told its
    // display.
    StopDisplay();
    std::filesystem::remove_all(m_Scratch);
    return ok;
}

} // namespace Orvel
