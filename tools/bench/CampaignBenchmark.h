#pragma once

#include <string>

namespace Orvel {

class DriveSession;

/// How fast the driver plays levels, against the game time they take.
struct CampaignFigures {
    int levels = 0;
    int won = 0;
    int taps = 0;
    double virtualSeconds = 0.0;
    double wallSeconds = 0.0;

    double Speed() const { return wallSeconds > 0.0 ? virtualSeconds / wallSeconds : 0.0; }
};

/// Plays a run of standard levels through the driver's own commands, as a script would: `play Level N`, then each
/// tap of the solution at a player's pace, then the won scroll.
class CampaignBenchmark {
public:
    explicit CampaignBenchmark(DriveSession& driver) : m_Driver(driver) {}

    bool Run(int firstLevel, int levels, CampaignFigures& figures, std::string& error);

private:
    DriveSession& m_Driver;
};

} // namespace Orvel
