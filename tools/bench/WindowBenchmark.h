#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Orvel {

/// What the real game and the floor program showed on the benchmark's own X display.
struct WindowFigures {
    /// Seconds from starting the program to its first presented frame, one per start.
    std::vector<double> floorStartSeconds;
    std::vector<double> gameStartSeconds;
    double floorResidentMiB = 0.0;
    double gameHubResidentMiB = 0.0;
    /// Presented frames a second of the floor in its 540 by 960 window, for comparison.
    double floorFramesPerSecond = 0.0;
    /// Presented frames a second in a 540 by 960 window on the hub, and draw calls a frame.
    double hubFramesPerSecond = 0.0;
    double hubDrawsPerFrame = 0.0;
    /// Over a while minimised: frames presented and draw calls made (both should be none).
    double minimisedSeconds = 0.0;
    std::uint64_t minimisedPresents = 0;
    std::uint64_t minimisedDraws = 0;
    double restoredFramesPerSecond = 0.0;
    /// Presented frames a second with power saving on.
    double powerSavingFramesPerSecond = 0.0;
};

/// Starts its own Xvfb and runs the real game's program and the floor program on it, with the present probe loaded:
/// start to the first picture, resident memory, frames a second in a window, minimised and in power saving.
class WindowBenchmark {
public:
    /// `programs` is the folder of the game's program, the floor program and the probe.
    explicit WindowBenchmark(std::filesystem::path programs) : m_Programs(std::move(programs)) {}

    bool Run(int starts, WindowFigures& figures, std::string& error);

private:
    bool StartDisplay(std::string& error);
    void StopDisplay();
    /// A profile past the consent notice that has been on the hub once.
    bool PrepareProfile(const std::filesystem::path& folder, bool powerSaving, std::string& error);
    bool MeasureStarts(int starts, WindowFigures& figures, std::string& error);
    bool MeasureHub(WindowFigures& figures, std::string& error);
    bool MeasurePowerSaving(WindowFigures& figures, std::string& error);
    std::string XTool(const std::string& arguments) const;

    std::filesystem::path m_Programs;
    std::filesystem::path m_Scratch;
    std::string m_Display;
    pid_t m_Xvfb = -1;
};

} // namespace Orvel
