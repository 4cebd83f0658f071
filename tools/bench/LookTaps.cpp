/*
 * Reads the board once through `look` and lists the taps that solve it, leaving the tapping to the
 * caller.
 */
#include "LookTaps.h"

#include <nlohmann/json.hpp>

#include "shell/driver/DriveSession.h"

namespace Orvel {
namespace {

constexpr int LOOK_TAPS_QUARTERS = 4;

} // namespace

std::vector<Engine::Vec2> LookTapsToSolution(DriveSession& driver) {
    std::vector<Engine::Vec2> taps;
    const nlohmann::json board = nlohmann::json::parse(driver.Look())["board"];
    if (!board.is_object()) {
        return taps;
    }
    for (const nlohmann::json& cell : board["cells"]) {
        const int solution = cell["solution"].get<int>();
        // A cell with a negative solution gets no taps.
        if (solution < 0) {
            continue;
        }
        const int turns = cell["turns"].get<int>();
        // Adding four keeps the count positive: solution 1 and turns 3 give -2, then 2 taps.
        const int needed = ((solution - turns) % LOOK_TAPS_QUARTERS + LOOK_TAPS_QUARTERS) % LOOK_TAPS_QUARTERS;
        for (int i = 0; i < needed; ++i) {
            taps.push_back({cell["x"].get<float>(), cell["y"].get<float>()});
        }
    }
    return taps;
}

} // namespace Orvel
