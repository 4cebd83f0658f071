/*
 * Measures what one level costs in the running game: building it, playing its solution, and
 * standing idle. Run first times repeated builds, then plays the solution with drawing on every
 * frame switched off, and finally switches it on for an idle stretch and a second play. StartLevel
 * brings the board to where it takes taps, PlaySolution sends the pointer events, and each
 * measured frame adds its times and draw calls to the figures. A game instance must be active
 * throughout, since the controller is reached through it.
 */
#include "BoardBenchmark.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include "BenchClock.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "puzzle/levels/OrvelLevelLoader.h"
#include "shell/app/OrvelApp.h"
#include "shell/driver/DriveSession.h"
#include "shell/driver/GameEntry.h"
#include "shell/games/GameInstancesManager.h"
#include "shell/games/OrvelGame.h"

namespace Orvel {
namespace {

/// Times the level is built again for the assembly figure.
constexpr int BENCH_ASSEMBLIES = 25;
/// Frames between two taps of the solution: four taps a second keep tiles turning and fluid running.
constexpr int BENCH_FRAMES_PER_TAP = 15;
/// Frames measured after the last tap, while the exits fill and the level is won.
constexpr int BENCH_FRAMES_AFTER_PLAY = 180;
// Four seconds of play at the 60 frames a second that the tap spacing above implies.
constexpr int BENCH_IDLE_FRAMES = 240;
/// Game time between two builds: in play the won scroll and the camera's move between levels take longer.
constexpr double BENCH_SECONDS_BETWEEN_BUILDS = 1.0;

double BenchMean(const std::vector<double>& values) {
    // With no values the division would be zero by zero and give NaN.
    return values.empty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

} // namespace

double FrameFigures::MeanCpuMs() const {
    return BenchMean(cpuMs);
}

double FrameFigures::MaxCpuMs() const {
    // With no frames max_element gives the end iterator, which must not be read.
    return cpuMs.empty() ? 0.0 : *std::max_element(cpuMs.begin(), cpuMs.end());
}

double FrameFigures::MeanWallMs() const {
    return BenchMean(wallMs);
}

int FrameFigures::MaxDrawCalls() const {
    return drawCalls.empty() ? 0 : *std::max_element(drawCalls.begin(), drawCalls.end());
}

OrvelGameController& BoardBenchmark::Controller() const {
    return *OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance->GameController();
}

// Picks the level with the most pieces. Only a strictly larger count replaces the best so far, so
// counts of 9, 12 and 12 give the second level; an empty catalogue gives 1.
int BoardBenchmark::LargestLevel() {
    OrvelLevelLoader& catalogue = *Controller().LevelLoader();
    int largest = 1;
    std::size_t most = 0;
    for (const LevelData& level : catalogue.StandardLevels()) {
        const std::size_t pieces = catalogue.GetLevelDefiniton(EGameMode::Level, level.levelId, 0).PipeInfos.size();
        if (pieces > most) {
            most = pieces;
            largest = level.levelId;
        }
    }
    return largest;
}

// Starts the level and runs frames, unmeasured, until the board takes input. Gives false if it
// still blocks input after ENTRY_READY_FRAMES frames.
bool BoardBenchmark::StartLevel(int level) {
    OrvelGame& game = *OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
    Controller().CloseEndOfLevelPanels();
    game.ProceedToNextLevel(level, 0);
    Controller().StartNewGame(true);
    for (int frame = 0; frame < GameEntry::ENTRY_READY_FRAMES; ++frame) {
        if (!Controller().BlockInput) {
            return true;
        }
        m_Driver.Wait(DriveSession::FRAME_SECONDS);
    }
    return false;
}

// The three lists grow together, so one index means the same frame in each. The wall clock starts
// before the CPU clock and stops after it, so its span encloses the other.
void BoardBenchmark::MeasureFrame(FrameFigures& figures) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = BenchClock::ThreadCpuMs();
    m_Driver.Session().Frame(DriveSession::FRAME_SECONDS);
    figures.cpuMs.push_back(BenchClock::ThreadCpuMs() - cpuStart);
    figures.wallMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count());
    figures.drawCalls.push_back(m_Driver.Session().GetHost().Renderer().DrawCallCount());
}

void BoardBenchmark::MeasureFrames(int count, FrameFigures& figures) {
    for (int i = 0; i < count; ++i) {
        MeasureFrame(figures);
    }
}

void BoardBenchmark::PlaySolution(FrameFigures& figures) {
    using Type = Platform::InputEventType;
    Engine::Host& host = m_Driver.Session().GetHost();
    // The taps are worked out once from the board as it stands, so the level must be freshly
    // started and taking input.
    for (const GameEntry::CellTaps& each : GameEntry::SolutionFromHere(Controller())) {
        for (int i = 0; i < each.taps; ++i) {
            // Looked up before each tap, so the tap still lands if the cell has moved on the
            // screen.
            const Engine::Vec2 at = GameEntry::CellOnScreen(Controller(), each.cell);
            host.Inject({.type = Type::PointerDown, .x = at.x, .y = at.y, .pressed = true});
            // Press and release fall in different frames. This frame and the 14 after the release
            // make up the 15 for each tap.
            MeasureFrame(figures);
            host.Inject({.type = Type::PointerUp, .x = at.x, .y = at.y});
            MeasureFrames(BENCH_FRAMES_PER_TAP - 1, figures);
        }
    }
    MeasureFrames(BENCH_FRAMES_AFTER_PLAY, figures);
}

bool BoardBenchmark::Run(int level, BoardFigures& figures, std::string& error) {
    figures.level = level;
    Engine::Renderer& renderer = m_Driver.Session().GetHost().Renderer();
    renderer.SetDrawsEveryFrame(false);
    for (int i = 0; i < BENCH_ASSEMBLIES; ++i) {
        OrvelGame& game = *OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
        // The steps of StartLevel are written out here so that the clock covers StartNewGame
        // alone; closing the panels, choosing the level and the wait afterwards stay outside.
        Controller().CloseEndOfLevelPanels();
        game.ProceedToNextLevel(level, 0);
        // CPU time of this thread, so that other work on the machine does not count.
        const double start = BenchClock::ThreadCpuMs();
        Controller().StartNewGame(true);
        figures.assemblyMs.push_back(BenchClock::ThreadCpuMs() - start);
        m_Driver.Wait(BENCH_SECONDS_BETWEEN_BUILDS);
    }
    if (!StartLevel(level)) {
        error = "the level never took taps";
        return false;
    }
    figures.pieces =
        static_cast<int>(Controller().LevelLoader()->GetLevelDefiniton(EGameMode::Level, level, 0).PipeInfos.size());
    figures.solutionTaps = Controller().OrvelTapTarget;
    PlaySolution(figures.updateOnly);
    // Figures from a play that did not win would cover only part of the level, so the run ends
    // with an error.
    if (!Controller().LevelWasFinished) {
        error = "the solution did not win the level";
        return false;
    }
    renderer.SetDrawsEveryFrame(true);
    // The first play left the board solved, so the level is built again; the idle frames come
    // before its first tap.
    if (!StartLevel(level)) {
        error = "the level never took taps a second time";
        return false;
    }
    MeasureFrames(BENCH_IDLE_FRAMES, figures.idle);
    PlaySolution(figures.drawn);
    return true;
}

} // namespace Orvel
