#include "CampaignBenchmark.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "BenchClock.h"
#include "LookTaps.h"
#include "platform/clock/VirtualClock.h"
#include "puzzle/controllers/OrvelGameController.h"
#include "shell/app/OrvelApp.h"
#include "shell/driver/DriveSession.h"
#include "shell/games/GameInstancesManager.h"
#include "shell/games/OrvelGame.h"

namespace Orvel {
namespace {

/// A player's pace between two taps, and the longest wait for the level to be won after the last.
constexpr double CAMPAIGN_SECONDS_BETWEEN_TAPS = 0.25;
constexpr double CAMPAIGN_SECONDS_AFTER_PLAY = 10.0;
constexpr int CAMPAIGN_MOST_ROUNDS = 6;
constexpr double CAMPAIGN_POLL_SECONDS = 0.25;
constexpr int CAMPAIGN_ADVERT_POLLS = 40;

OrvelGameController* CampaignController() {
    const auto& game = OrvelApp::Instance().GetGameInstancesManager().ActiveGameInstance;
    return game ? game->GameController() : nullptr;
}

bool AdvertShown(DriveSession& driver) {
    return !nlohmann::json::parse(driver.Execute("look"))["advert"].is_null();
}

bool LevelWon() {
    const OrvelGameController* controller = CampaignController();
    return controller != nullptr && controller->LevelWasFinished;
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
        // An interstitial advert takes every tap while it shows, as it would a player's; it closes itself.
        for (int poll = 0; poll < CAMPAIGN_ADVERT_POLLS && AdvertShown(m_Driver); ++poll) {
            m_Driver.Execute(fmt::format("wait {}", CAMPAIGN_POLL_SECONDS));
        }
        // The taps come from what `look` tells of each cell, as a script's would. A cell still off its solution
        // afterwards (its tap was taken by something over the board) is tapped again in the next round.
        for (int round = 0; round < CAMPAIGN_MOST_ROUNDS && !LevelWon(); ++round) {
            const std::vector<Engine::Vec2> taps = LookTapsToSolution(m_Driver);
            if (taps.empty()) {
                break;
            }
            for (const Engine::Vec2 at : taps) {
                m_Driver.Execute(fmt::format("tap {} {}", at.x, at.y));
                m_Driver.Execute(fmt::format("wait {}", CAMPAIGN_SECONDS_BETWEEN_TAPS));
                ++figures.taps;
            }
            // The fluid runs on through the board after the last tap; the level is won when it fills the exits.
            for (double waited = 0; waited < CAMPAIGN_SECONDS_AFTER_PLAY && !LevelWon();
                 waited += CAMPAIGN_POLL_SECONDS) {
                m_Driver.Execute(fmt::format("wait {}", CAMPAIGN_POLL_SECONDS));
            }
        }
        figures.won += LevelWon() ? 1 : 0;
    }
    figures.wallSeconds = BenchClock::WallSeconds() - wallStart;
    figures.virtualSeconds = static_cast<double>(clock->MonotonicMicros() - virtualStart) / 1e6;
    return true;
}

} // namespace Orvel
