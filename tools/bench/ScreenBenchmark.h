#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "BoardBenchmark.h"
#include "shell/games/GameData.h"

namespace Orvel {

class DriveSession;

/// A screen held still after it has settled: its frames' CPU time and draw calls.
struct ScreenFigures {
    std::string name;
    FrameFigures frames;
};

/// Frames in which something happens (a panel opens, a level loads, the music changes, the game saves): the
/// costliest of them.
struct MomentFigures {
    std::string name;
    int frames = 0;
    double maxCpuMs = 0.0;
};

/// Heap allocations over frames in which nothing happens.
struct IdleAllocationFigures {
    std::string name;
    int frames = 0;
    std::uint64_t allocations = 0;
    /// The frames that allocated at all.
    int allocatingFrames = 0;
};

struct ScreenWalkFigures {
    std::vector<ScreenFigures> screens;
    std::vector<MomentFigures> moments;
    std::vector<IdleAllocationFigures> idle;
    /// What could not be reached, with the reason.
    std::vector<std::string> skipped;
};

/// Walks the game's screens as a player would, on the real game without a GPU: the hub's pages by their tabs, the
/// panels that the hub and the levels open, a level of each mode played to its end, a save and the way back. Each
/// screen is measured once it has settled, and each change of screen as it happens.
class ScreenBenchmark {
public:
    explicit ScreenBenchmark(DriveSession& driver) : m_Driver(driver) {}

    bool Run(ScreenWalkFigures& figures, std::string& error);

private:
    /// One frame, measured into `frames` when given; its CPU time.
    double Frame(FrameFigures* frames = nullptr);
    /// Lets the screen settle, then measures it still.
    void Steady(const std::string& name);
    /// Runs `action` and then `frames` frames, the action counted in the first of them.
    void Moment(const std::string& name, const std::function<void()>& action, int frames);
    /// Frames until `done` holds (at most `limit`), all counted as one moment; false when it never held.
    bool MomentUntil(const std::string& name, const std::function<bool()>& done, int limit);
    /// Counts the allocations over still frames.
    void IdleAllocations(const std::string& name);
    /// Taps a button that `look` lists, as a moment; false when it is not on screen.
    bool TapButton(const std::string& panel, const std::string& name, const std::string& moment);
    void WalkHubPages();
    void WalkPanels(const std::vector<std::string>& panels, const std::string& where);
    /// Answers the popups that the hub shows by themselves, by their confirm buttons.
    void AnswerPopups();
    bool WalkLevel(EGameMode mode, int level, const std::string& name, bool playToEnd);
    bool BackToHub();
    void Save();

    DriveSession& m_Driver;
    ScreenWalkFigures* m_Figures = nullptr;
};

} // namespace Orvel
