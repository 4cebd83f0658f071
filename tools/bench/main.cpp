// The benchmark: measures the real game against its budgets and prints each figure, then PASS or FAIL for each
// budget. Start-up and memory against a floor program of the same libraries, the game's CPU time per frame, draw
// calls and allocations on every screen, the frame rate in a window, minimised and in power saving, and how fast
// the driver plays the campaign.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <iostream>

#include "BoardBenchmark.h"
#include "CampaignBenchmark.h"
#include "ScreenBenchmark.h"
#include "WindowBenchmark.h"
#include "platform/window/Window.h"
#include "shell/app/GameSession.h"
#include "shell/driver/DriveSession.h"
#include "shell/driver/GameEntry.h"

namespace {

/// The budgets that the figures are held to.
constexpr double BUDGET_START_RATIO = 2.0;
// A difference in MiB between the game on the hub and the floor, not a ratio as for the start.
constexpr double BUDGET_HUB_MEMORY_ABOVE_FLOOR_MIB = 80.0;
// Held against the mean over a screen's frames, and over the largest level's frames while playing
// without a GPU.
constexpr double BUDGET_FRAME_CPU_MS = 1.0;
// Held against the longest single frame of a moment, not against a mean.
constexpr double BUDGET_MOMENT_CPU_MS = 8.0;
// Held against the highest count that a screen reports, so one heavy frame is enough to fail.
constexpr int BUDGET_DRAW_CALLS = 30;
// Held against the median of the builds; the slowest one is printed but not judged.
constexpr double BUDGET_ASSEMBLY_MS = 3.0;
// With the tolerance below, 59 and more pass.
constexpr double BUDGET_FRAMES_PER_SECOND = 60.0;
// Held from both sides: with the tolerance, 14 to 16 pass, so a mode that runs too fast fails as
// well as one that runs too slowly.
constexpr double BUDGET_POWER_SAVING_FRAMES_PER_SECOND = 15.0;
/// A count of frames over a few seconds of real time is off by a frame or so at either end.
constexpr double BUDGET_FRAME_RATE_TOLERANCE = 1.0;
// Game seconds played in one wall second.
constexpr double BUDGET_CAMPAIGN_SPEED = 200.0;
/// Starts of each program, of which the median counts.
constexpr int BENCH_STARTS = 5;
/// The campaign: twenty standard levels past the tutorials.
constexpr int BENCH_CAMPAIGN_FIRST_LEVEL = 60;
// With the first level at 60, this is levels 60 to 79.
constexpr int BENCH_CAMPAIGN_LEVELS = 20;
// Each run made by OpenDriver starts its virtual clock at this same instant, so the time of day of
// the real machine does not enter the figures through it.
constexpr std::int64_t BENCH_NOW_MICROS = 1'773'144'000'000'000;

/// The verdicts of one run, printed together at its end.
class BenchBudgets {
public:
    // Only records the verdict; nothing is shown before Print. The verdict rests on `within` alone
    // and `figure` is just text, so the caller must build both from the same values. A description
    // of more than 58 characters is not cut but pushes its figure to the right.
    void Check(const std::string& what, bool within, const std::string& figure) {
        m_Lines.push_back(fmt::format("  {}  {:<58} {}", within ? "PASS" : "FAIL", what, figure));
        m_Failed += within ? 0 : 1;
    }
    void Print() const {
        std::cout << "\nBudgets\n";
        for (const std::string& line : m_Lines) {
            std::cout << line << "\n";
        }
        std::cout << fmt::format("{} of {} budgets met\n", m_Lines.size() - m_Failed, m_Lines.size());
    }
    // Also true when nothing was checked, which is why main looks at the groups' own results as
    // well.
    bool AllMet() const { return m_Failed == 0; }

private:
    std::vector<std::string> m_Lines;
    // Grows by at most one for each line added, so the subtraction in Print cannot go below zero.
    std::size_t m_Failed = 0;
};

// Sorts its own copy, so the caller's values keep the order of the starts for printing. Five
// values give index 2, the middle one; an even count gives the upper of the two middle ones. An
// empty list gives 0, which RunWindow's ratio turns into a failed budget.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The process number and the group's name together keep groups, and benchmarks that run at once,
// in folders of their own.
std::filesystem::path BenchProfile(const char* name) {
    return std::filesystem::temp_directory_path() / fmt::format("orvel-bench-{}-{}", name, static_cast<long>(getpid()));
}

/// A run of the game in this process on a fresh profile, on the driver's virtual clock.
std::unique_ptr<Orvel::DriveSession> OpenDriver(const std::filesystem::path& profile, int height, bool graphics,
                                                bool audio) {
    // Has to come before the session opens, or saved progress from an earlier folder of the same
    // name would be loaded.
    std::filesystem::remove_all(profile);
    Orvel::SessionOptions options;
    options.profile = profile;
    options.screenHeight = height;
    options.virtualNowMicros = BENCH_NOW_MICROS;
    options.locale = "en_US";
    options.headless = true;
    options.graphics = graphics;
    options.audio = audio;
    auto session = Orvel::GameSession::Open(options);
    // The driver takes over the session. A null result means that the session did not open, and
    // callers test for it before they use the driver.
    return session ? std::make_unique<Orvel::DriveSession>(std::move(session)) : nullptr;
}

// `drawn` only decides whether the draw calls are added to the line; the timings are printed
// either way.
void PrintFrames(const char* name, const Orvel::FrameFigures& frames, bool drawn) {
    std::cout << fmt::format("  {:<28} {:>5} frames   CPU mean {:6.3f} ms   max {:6.3f} ms   wall mean {:6.3f} ms",
                             name, frames.cpuMs.size(), frames.MeanCpuMs(), frames.MaxCpuMs(), frames.MeanWallMs());
    if (drawn) {
        std::cout << fmt::format("   draw calls max {}", frames.MaxDrawCalls());
    }
    std::cout << "\n";
}

void PrintBoard(const Orvel::BoardFigures& figures, int height, bool graphics, BenchBudgets& budgets) {
    std::cout << fmt::format("\nLevel {}: {} pieces, {} taps, 1080 by {} screen, {}\n", figures.level, figures.pieces,
                             figures.solutionTaps, height,
                             graphics ? "drawn offscreen with OpenGL ES (the driver's time included)"
                                      : "no GPU (the game's own time)");
    const double assembly = Median(figures.assemblyMs);
    const double assemblyMax = *std::max_element(figures.assemblyMs.begin(), figures.assemblyMs.end());
    std::cout << fmt::format("  {:<28} {:>5} builds   median {:6.3f} ms   max {:6.3f} ms\n", "level assembly",
                             figures.assemblyMs.size(), assembly, assemblyMax);
    PrintFrames("playing, update only", figures.updateOnly, false);
    PrintFrames("playing, drawn", figures.drawn, true);
    PrintFrames("nothing happening, drawn", figures.idle, true);
    // With OpenGL the CPU time holds the driver's work too, so that run is printed but not judged.
    // As main makes both runs, each board budget is therefore checked once.
    if (graphics) {
        return;
    }
    // Taken from the frames that build draw lists while playing; the update-only and idle frames
    // are printed for comparison.
    const double frameCpu = figures.drawn.MeanCpuMs();
    budgets.Check(fmt::format("largest level: CPU per frame while playing (level {})", figures.level),
                  frameCpu <= BUDGET_FRAME_CPU_MS, fmt::format("{:.3f} ms of {:.1f}", frameCpu, BUDGET_FRAME_CPU_MS));
    budgets.Check("largest level: building the level", assembly <= BUDGET_ASSEMBLY_MS,
                  fmt::format("{:.3f} ms of {:.1f}", assembly, BUDGET_ASSEMBLY_MS));
}

/// Plays the largest level in one run of the game: without a GPU, so that the frame's CPU time is the game's own
/// (building and batching the draw lists included), or drawn offscreen with OpenGL, which adds the driver's time.
bool RunBoard(int level, int height, bool graphics, BenchBudgets& budgets) {
    const std::filesystem::path profile = BenchProfile("board");
    auto driver = OpenDriver(profile, height, graphics, false);
    bool ok = driver != nullptr;
    if (ok) {
        Orvel::BoardBenchmark bench(*driver);
        Orvel::BoardFigures figures;
        std::string error;
        // The game is brought to the hub and into a level first; only then does the board
        // benchmark go to the level that is to be measured.
        if (!Orvel::GameEntry::ReachHub(*driver) ||
            !Orvel::GameEntry::EnterGame(*driver,
                                         std::make_shared<Orvel::OrvelGameData>(Orvel::EGameMode::Level, 1, 1, 0))) {
            std::cerr << "the game never reached a level\n";
            ok = false;
        } else if (!bench.Run(level > 0 ? level : bench.LargestLevel(), figures, error)) {
            std::cerr << error << "\n";
            ok = false;
        } else {
            PrintBoard(figures, height, graphics, budgets);
        }
        // Also reached when the level or the measurement failed, so an opened session is told to
        // quit in each of these cases.
        driver->Quit();
    }
    // The run is destroyed while its profile still exists; only then is the folder deleted.
    driver.reset();
    std::filesystem::remove_all(profile);
    return ok;
}

// Walks the game's screens in one run and judges frame time, draw calls, idle allocations and the
// longest frame of a moment. If the walk fails, the figures it holds by then are still printed and
// judged, and the false result makes the whole program fail.
bool RunScreens(int height, BenchBudgets& budgets) {
    const std::filesystem::path profile = BenchProfile("screens");
    // With sound, so that a change of music costs what it costs in play.
    auto driver = OpenDriver(profile, height, false, true);
    if (!driver) {
        return false;
    }
    Orvel::ScreenBenchmark bench(*driver);
    Orvel::ScreenWalkFigures figures;
    std::string error;
    const bool ok = bench.Run(figures, error);
    driver->Quit();
    driver.reset();
    std::filesystem::remove_all(profile);
    if (!ok) {
        std::cerr << error << "\n";
    }
    std::cout << fmt::format("\nScreens, 1080 by {}, no GPU (the game's own CPU time; draw lists built and batched)\n",
                             height);
    // Both point into figures.screens, which must not change while they are in use. The first
    // screen sets both, so the later test of worstMean covers mostCalls too. Of equal screens the
    // first is kept.
    const Orvel::ScreenFigures* worstMean = nullptr;
    const Orvel::ScreenFigures* mostCalls = nullptr;
    for (const Orvel::ScreenFigures& screen : figures.screens) {
        std::cout << fmt::format("  {:<44} {:>4} frames   CPU mean {:6.3f} ms   max {:6.3f} ms   draw calls max {}\n",
                                 screen.name, screen.frames.cpuMs.size(), screen.frames.MeanCpuMs(),
                                 screen.frames.MaxCpuMs(), screen.frames.MaxDrawCalls());
        if (worstMean == nullptr || screen.frames.MeanCpuMs() > worstMean->frames.MeanCpuMs()) {
            worstMean = &screen;
        }
        if (mostCalls == nullptr || screen.frames.MaxDrawCalls() > mostCalls->frames.MaxDrawCalls()) {
            mostCalls = &screen;
        }
    }
    std::cout << "Moments (a panel opens, a level loads, the music changes, the game saves)\n";
    const Orvel::MomentFigures* worstMoment = nullptr;
    for (const Orvel::MomentFigures& moment : figures.moments) {
        std::cout << fmt::format("  {:<52} {:>4} frames   CPU max {:6.3f} ms\n", moment.name, moment.frames,
                                 moment.maxCpuMs);
        if (worstMoment == nullptr || moment.maxCpuMs > worstMoment->maxCpuMs) {
            worstMoment = &moment;
        }
    }
    std::cout << "Allocations in frames in which nothing happens\n";
    for (const Orvel::IdleAllocationFigures& idle : figures.idle) {
        std::cout << fmt::format("  {:<44} {:>4} frames   {} allocations, in {} of the frames\n", idle.name,
                                 idle.frames, idle.allocations, idle.allocatingFrames);
        // One budget for each idle entry, so the total in the last line depends on how many were
        // measured. A single allocation is enough to fail.
        budgets.Check("no allocation in idle frames: " + idle.name, idle.allocations == 0,
                      fmt::format("{} in {} of {} frames", idle.allocations, idle.allocatingFrames, idle.frames));
    }
    // Named only, so that a gap is seen: a skipped entry adds no budget and does not fail the run
    // by itself.
    for (const std::string& skipped : figures.skipped) {
        std::cout << "  not measured: " << skipped << "\n";
    }
    // Without a screen there is nothing to judge, and no budget is added.
    if (worstMean != nullptr) {
        // Each screen has to keep to the limit by itself; a quick one does not make up for a slow
        // one. The worst is only named in the line.
        const bool within = std::all_of(figures.screens.begin(), figures.screens.end(), [](const auto& screen) {
            return screen.frames.MeanCpuMs() <= BUDGET_FRAME_CPU_MS;
        });
        budgets.Check(
            fmt::format("CPU per frame on each of {} screens (worst: {})", figures.screens.size(), worstMean->name),
            within, fmt::format("{:.3f} ms of {:.1f}", worstMean->frames.MeanCpuMs(), BUDGET_FRAME_CPU_MS));
        budgets.Check(fmt::format("draw calls on every screen (most: {})", mostCalls->name),
                      mostCalls->frames.MaxDrawCalls() <= BUDGET_DRAW_CALLS,
                      fmt::format("{} of {}", mostCalls->frames.MaxDrawCalls(), BUDGET_DRAW_CALLS));
    }
    if (worstMoment != nullptr) {
        budgets.Check(fmt::format("longest frame of {} moments ({})", figures.moments.size(), worstMoment->name),
                      worstMoment->maxCpuMs <= BUDGET_MOMENT_CPU_MS,
                      fmt::format("{:.3f} ms of {:.1f}", worstMoment->maxCpuMs, BUDGET_MOMENT_CPU_MS));
    }
    return ok;
}

// Plays twenty levels through the driver without graphics and sound, so the wall time holds no
// drawing or audio work. Unlike RunScreens it prints no figures after a failure.
bool RunCampaign(BenchBudgets& budgets) {
    const std::filesystem::path profile = BenchProfile("campaign");
    auto driver = OpenDriver(profile, Platform::MIN_LOGICAL_HEIGHT, false, false);
    // The hub is only tried when the driver exists, and `ok` then guards each later use of it.
    bool ok = driver != nullptr && Orvel::GameEntry::ReachHub(*driver);
    Orvel::CampaignFigures figures;
    std::string error;
    if (ok) {
        Orvel::CampaignBenchmark bench(*driver);
        ok = bench.Run(BENCH_CAMPAIGN_FIRST_LEVEL, BENCH_CAMPAIGN_LEVELS, figures, error);
        driver->Quit();
    }
    driver.reset();
    std::filesystem::remove_all(profile);
    if (!ok) {
        std::cerr << "the campaign could not be played: " << error << "\n";
        return false;
    }
    std::cout << fmt::format("\nCampaign through the driver: standard levels {} to {}, {} taps, {} won\n",
                             BENCH_CAMPAIGN_FIRST_LEVEL, BENCH_CAMPAIGN_FIRST_LEVEL + figures.levels - 1, figures.taps,
                             figures.won);
    std::cout << fmt::format("  {:.1f} game seconds in {:.3f} wall seconds: {:.0f} times real time\n",
                             figures.virtualSeconds, figures.wallSeconds, figures.Speed());
    // Speed alone is not enough: a run that loses a level fails however fast it was. 5,000 game
    // seconds in 20 wall seconds are 250 times real time and pass if all levels are won.
    budgets.Check("campaign speed through the driver (game time / wall time)",
                  figures.Speed() >= BUDGET_CAMPAIGN_SPEED && figures.won == figures.levels,
                  fmt::format("{:.0f}x of {:.0f}x, {} of {} levels won", figures.Speed(), BUDGET_CAMPAIGN_SPEED,
                              figures.won, figures.levels));
    return true;
}

// Measures the program files on disk in processes of their own, where the other groups run the
// game inside this process.
bool RunWindow(BenchBudgets& budgets) {
    // The link leads to this program's real file, whatever folder it was called from, so the game,
    // the floor program and the probe are looked for beside it.
    Orvel::WindowBenchmark bench(std::filesystem::canonical("/proc/self/exe").parent_path());
    Orvel::WindowFigures figures;
    std::string error;
    // The figures may be half filled after a failure, so nothing is printed or judged then.
    if (!bench.Run(BENCH_STARTS, figures, error)) {
        std::cerr << "the window figures could not be taken: " << error << "\n";
        return false;
    }
    const double floorStart = Median(figures.floorStartSeconds);
    const double gameStart = Median(figures.gameStartSeconds);
    // Lists each start in the order it was made, so that a stray one can be seen beside the
    // median.
    auto list = [](const std::vector<double>& seconds) {
        std::string text;
        for (const double each : seconds) {
            text += fmt::format(" {:.3f}", each);
        }
        return text;
    };
    std::cout << "\nIn a window, on the benchmark's own Xvfb with software rendering\n";
    std::cout << fmt::format("  start to the first picture, floor program      median {:.3f} s  (starts:{})\n",
                             floorStart, list(figures.floorStartSeconds));
    std::cout << fmt::format("  start to the first picture, game, new profile  median {:.3f} s  (starts:{})\n",
                             gameStart, list(figures.gameStartSeconds));
    std::cout << fmt::format("  resident memory: floor {:.1f} MiB, game on the hub {:.1f} MiB\n",
                             figures.floorResidentMiB, figures.gameHubResidentMiB);
    std::cout << fmt::format("  floor in its 540 by 960 window: {:.1f} frames a second\n",
                             figures.floorFramesPerSecond);
    std::cout << fmt::format("  hub in a 540 by 960 window: {:.1f} frames a second, {:.1f} draw calls a frame\n",
                             figures.hubFramesPerSecond, figures.hubDrawsPerFrame);
    std::cout << fmt::format("  minimised for {:.1f} s: {} frames presented, {} draw calls; restored: {:.1f} frames "
                             "a second\n",
                             figures.minimisedSeconds, figures.minimisedPresents, figures.minimisedDraws,
                             figures.restoredFramesPerSecond);
    std::cout << fmt::format("  power saving on the hub: {:.1f} frames a second\n", figures.powerSavingFramesPerSecond);
    // A floor median of 0 gives a ratio of 0 and not a division by zero, and the budget counts
    // that as failed. 0.9 s against 0.5 s is 1.80 and passes; 1.1 s against 0.5 s is 2.20 and
    // fails.
    const double ratio = floorStart > 0.0 ? gameStart / floorStart : 0.0;
    budgets.Check("start to the first picture, against the floor", ratio > 0.0 && ratio <= BUDGET_START_RATIO,
                  fmt::format("{:.2f}x of {:.1f}x ({:.3f} s against {:.3f} s)", ratio, BUDGET_START_RATIO, gameStart,
                              floorStart));
    // 150 MiB on the hub against 90 for the floor leaves 60, which passes. A game below the floor
    // gives a negative figure, which passes too.
    const double above = figures.gameHubResidentMiB - figures.floorResidentMiB;
    budgets.Check("resident memory on the hub above the floor's", above <= BUDGET_HUB_MEMORY_ABOVE_FLOOR_MIB,
                  fmt::format("{:.1f} MiB of {:.0f}", above, BUDGET_HUB_MEMORY_ABOVE_FLOOR_MIB));
    // Both rates must reach 59, so a game that stays slow after it was minimised fails here.
    budgets.Check("frames a second, 540 by 960 window",
                  figures.hubFramesPerSecond >= BUDGET_FRAMES_PER_SECOND - BUDGET_FRAME_RATE_TOLERANCE &&
                      figures.restoredFramesPerSecond >= BUDGET_FRAMES_PER_SECOND - BUDGET_FRAME_RATE_TOLERANCE,
                  fmt::format("{:.1f} (after a restore {:.1f}) of {:.0f}", figures.hubFramesPerSecond,
                              figures.restoredFramesPerSecond, BUDGET_FRAMES_PER_SECOND));
    // There is no tolerance here: one present or one draw call in the counted stretch fails.
    budgets.Check("a minimised window draws nothing", figures.minimisedPresents == 0 && figures.minimisedDraws == 0,
                  fmt::format("{} presents, {} draw calls", figures.minimisedPresents, figures.minimisedDraws));
    budgets.Check(
        "power saving frames a second",
        std::abs(figures.powerSavingFramesPerSecond - BUDGET_POWER_SAVING_FRAMES_PER_SECOND) <=
            BUDGET_FRAME_RATE_TOLERANCE,
        fmt::format("{:.1f} of {:.0f}", figures.powerSavingFramesPerSecond, BUDGET_POWER_SAVING_FRAMES_PER_SECOND));
    // True says only that the figures were taken; a missed budget is kept in `budgets`.
    return true;
}

} // namespace

// Takes the groups asked for, one after another, and prints the verdicts at the end. The exit code
// is 0 only when each group ran through and each budget was met, so a script can rely on it.
int main(int argc, char** argv) {
    CLI::App app{"Measures Orvel against its budgets: start-up, memory, frame time, draw calls, allocations, frame "
                 "rates and the driver's speed"};
    // 0 stands for the level with the most pieces, which RunBoard looks up.
    int level = 0;
    // Used for the screens and the board; the campaign and the window group have sizes of their
    // own.
    int height = 1920;
    std::string only;
    app.add_option("--level", level,
                   "The standard level for the board figures; the one with the most pieces when "
                   "left out");
    app.add_option("--height", height, "The screen's height, 1920 to 2400")->check(CLI::Range(1920, 2400));
    // These names must match those given to `taken` below, or a name would be accepted here and
    // then run nothing.
    app.add_option("--only", only, "Take only one group of figures")
        ->check(CLI::IsMember({"screens", "board", "campaign", "window"}));
    // The macro returns from main by itself after a wrong option or a call for help, so nothing is
    // measured then.
    CLI11_PARSE(app, argc, argv);

    auto taken = [&only](const char* group) {
        return only.empty() || only == group;
    };
    BenchBudgets budgets;
    bool ok = true;
    if (taken("screens")) {
        // The call stands before `&& ok` so that a group runs even when an earlier one failed; the
        // other way round, the first failure would skip the rest.
        ok = RunScreens(height, budgets) && ok;
    }
    if (taken("board")) {
        // First without a GPU, which is the run that is judged, then drawn with OpenGL for
        // comparison.
        ok = RunBoard(level, height, false, budgets) && ok;
        ok = RunBoard(level, height, true, budgets) && ok;
    }
    if (taken("campaign")) {
        ok = RunCampaign(budgets) && ok;
    }
    if (taken("window")) {
        ok = RunWindow(budgets) && ok;
    }
    budgets.Print();
    return ok && budgets.AllMet() ? 0 : 1;
}
