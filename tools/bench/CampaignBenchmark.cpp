#include "CampaignBenchmark.h"

#include <fmt/format.h>

#include "BenchClock.h"
#include "platform/clock/VirtualClock.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "shell/app/OrvelApp.h"
#include "shell/driver/DriveSession.h"
#include "shell/driver/GameEntry.h"
#include "shell/games/GameInstancesManager.h"
#include "shell/games/OrvelGame.h"

namespace Orvel {
namespace {

/// A player's pace between two taps, and the wait for the won scroll after the last.
constexpr double CAMPAIGN_SECONDS_BETWEEN_TAPS = 0.25;
constexpr double CAMPAIGN_SECONDS_AFTER_PLAY = 3.0;

OrvelGameController* CampaignController() {
    const auto& game = OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
    return game ? game->GameController() : nullptr;
}

} // namespace

bool CampaignBenchmark::Run(int firstLevel, int levels, CampaignFigures& figures, std::string& error) {
    Platform::VirtualClock* clock = m_Driver.Session().VirtualClock();
    if (clock == nullptr) {
        error = "the campaign needs the driver's virtual clock";
        return false;
    }
    const std::int64_t virtualStart = clock->MonotonicMicros();
    const double wallStart = BenchClock::WallSeconds();
    for (int level = firstLevel; level < firstLevel + levels; ++level) {
        const std::string answer = m_Driver.Execute(fmt::format("play Level {}", level));
        if (answer != "{}") {
            error = fmt::format("play Level {}: {}", level, answer);
            return false;
        }
        ++figures.levels;
        for (const GameEntry::CellTaps& each : GameEntry::SolutionFromHere(*CampaignController())) {
            for (int i = 0; i < each.taps; ++i) {
                const Engine::Vec2 at = GameEntry::CellOnScreen(*CampaignController(), each.cell);
                m_Driver.Execute(fmt::format("tap {} {}", at.x, at.y));
                m_Driver.Execute(fmt::format("wait {}", CAMPAIGN_SECONDS_BETWEEN_TAPS));
                ++figures.taps;
            }
        }
        m_Driver.Execute(fmt::format("wait {}", CAMPAIGN_SECONDS_AFTER_PLAY));
        if (CampaignController() != nullptr && CampaignController()->LevelWasFinished) {
            ++figures.won;
        }
    }
    figures.wallSeconds = BenchClock::WallSeconds() - wallStart;
    figures.virtualSeconds = static_cast<double>(clock->MonotonicMicros() - virtualStart) / 1e6;
    return true;
}

} // namespace Orvel
