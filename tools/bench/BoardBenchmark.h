#pragma once

#include <string>
#include <vector>

namespace Orvel {

class DriveSession;
class OrvelGameController;

/// Figures of a run of frames: the main thread's CPU time and the wall time of each frame, and its draw calls.
struct FrameFigures {
    std::vector<double> cpuMs;
    std::vector<double> wallMs;
    std::vector<int> drawCalls;

    double MeanCpuMs() const;
    double MaxCpuMs() const;
    double MeanWallMs() const;
    int MaxDrawCalls() const;
};

/// What the board benchmark measured on one level.
struct BoardFigures {
    int level = 0;
    int pieces = 0;
    int solutionTaps = 0;
    /// CPU time of building the stage from its record: the record read, the pieces taken from their pools and placed,
    /// the board registered and the fewest taps counted.
    std::vector<double> assemblyMs;
    /// Frames of play with nothing drawn: the game's update alone.
    FrameFigures updateOnly;
    /// The same play, drawn every frame.
    FrameFigures drawn;
    /// Frames in which nothing happens, drawn.
    FrameFigures idle;
};

/// Plays the largest standard level (or `level`) on the real game: assembles it again and again, then taps its
/// solution at a steady pace so that tiles turn and fluid runs, and measures each frame.
class BoardBenchmark {
public:
    explicit BoardBenchmark(DriveSession& driver) : m_Driver(driver) {}

    /// The standard level with the most pieces in its first stage.
    int LargestLevel();
    /// Runs the benchmark; false, with `error` set, when the level could not be played.
    bool Run(int level, BoardFigures& figures, std::string& error);

private:
    bool StartLevel(int level);
    void PlaySolution(FrameFigures& figures);
    void MeasureFrames(int count, FrameFigures& figures);
    void MeasureFrame(FrameFigures& figures);
    OrvelGameController& Controller() const;

    DriveSession& m_Driver;
};

} // namespace Orvel
