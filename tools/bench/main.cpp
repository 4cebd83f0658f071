// The benchmark: plays the largest level of the real game, first without a GPU, then drawn offscreen, and prints
// what a frame and the building of a level cost.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <iostream>

#include "BoardBenchmark.h"
#include "shell/app/GameSession.h"
#include "shell/driver/DriveSession.h"
#include "shell/driver/GameEntry.h"

namespace {

/// The budgets that the figures are held to.
constexpr double BUDGET_FRAME_CPU_MS = 1.0;
constexpr int BUDGET_DRAW_CALLS = 30;
constexpr double BUDGET_ASSEMBLY_MS = 3.0;

const char* Verdict(bool within) {
    return within ? "within" : "OVER";
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void PrintFrames(const char* name, const Orvel::FrameFigures& frames, bool drawn) {
    std::cout << fmt::format("  {:<28} {:>5} frames   CPU mean {:6.3f} ms   max {:6.3f} ms   wall mean {:6.3f} ms",
                             name, frames.cpuMs.size(), frames.MeanCpuMs(), frames.MaxCpuMs(), frames.MeanWallMs());
    if (drawn) {
        std::cout << fmt::format("   draw calls max {}", frames.MaxDrawCalls());
    }
    std::cout << "\n";
}

void PrintFigures(const Orvel::BoardFigures& figures, int height, bool graphics) {
    std::cout << fmt::format("Level {}: {} pieces, {} taps, 1080 by {} screen, {}\n", figures.level, figures.pieces,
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
    if (graphics) {
        return;
    }
    const double frameCpu = figures.drawn.MeanCpuMs();
    const int drawCalls = std::max(figures.drawn.MaxDrawCalls(), figures.idle.MaxDrawCalls());
    std::cout << fmt::format("Budgets: the game's CPU per frame {:.3f} ms of {:.1f} ({}), draw calls {} of {} ({}), "
                             "assembly {:.3f} ms of {:.1f} ({})\n",
                             frameCpu, BUDGET_FRAME_CPU_MS, Verdict(frameCpu <= BUDGET_FRAME_CPU_MS), drawCalls,
                             BUDGET_DRAW_CALLS, Verdict(drawCalls <= BUDGET_DRAW_CALLS), assembly, BUDGET_ASSEMBLY_MS,
                             Verdict(assembly <= BUDGET_ASSEMBLY_MS));
}

/// Plays the level in one run of the game: without a GPU, so that the frame's CPU time is the game's own (building
/// and batching the draw lists included), or drawn offscreen with OpenGL, which adds the graphics driver's time.
bool RunBoard(int level, int height, bool graphics) {
    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / fmt::format("orvel-bench-{}", static_cast<long>(::getpid()));
    std::filesystem::remove_all(profile);
    Orvel::SessionOptions options;
    options.profile = profile;
    options.screenHeight = height;
    options.virtualNowMicros = 1'773'144'000'000'000;
    options.locale = "en_US";
    options.headless = true;
    options.graphics = graphics;
    options.audio = false;
    auto session = Orvel::GameSession::Open(options);
    if (!session) {
        return false;
    }
    bool ok = true;
    {
        Orvel::DriveSession driver(std::move(session));
        Orvel::BoardBenchmark bench(driver);
        Orvel::BoardFigures figures;
        std::string error;
        if (!Orvel::GameEntry::ReachHub(driver) ||
            !Orvel::GameEntry::EnterGame(driver,
                                         std::make_shared<Orvel::OrvelGameData>(Orvel::EGameMode::Level, 1, 1, 0))) {
            std::cerr << "the game never reached a level\n";
            ok = false;
        } else if (!bench.Run(level > 0 ? level : bench.LargestLevel(), figures, error)) {
            std::cerr << error << "\n";
            ok = false;
        } else {
            PrintFigures(figures, height, graphics);
        }
        driver.Quit();
    }
    std::filesystem::remove_all(profile);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Measures Orvel's board: frame time, draw calls and level assembly"};
    int level = 0;
    int height = 1920;
    app.add_option("--level", level, "The standard level to play; the one with the most pieces when left out");
    app.add_option("--height", height, "The screen's height, 1920 to 2400")->check(CLI::Range(1920, 2400));
    CLI11_PARSE(app, argc, argv);

    const bool nullOk = RunBoard(level, height, false);
    const bool glOk = RunBoard(level, height, true);
    return nullOk && glOk ? 0 : 1;
}
