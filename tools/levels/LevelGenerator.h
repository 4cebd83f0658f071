#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LevelSpec.h"
#include "puzzle/solver/BoardModel.h"

namespace Orvel {

/// A made stage: the board as it starts, and its fewest-tap solution.
struct GeneratedStage {
    BoardModel board;
    std::vector<int> solved;
    int taps = 0;
    int attempts = 0;
};

/// Makes a stage for a plan: lays the fluids' ways through an outline, fills the rest with tiles that are not
/// needed, turns tiles out of place, then keeps the board only when its fewest taps are proven and fit the plan.
class LevelGenerator {
public:
    static constexpr int MAX_ATTEMPTS = 2500;
    static constexpr long long SEARCH_STEPS = 3'000'000;

    /// `taken` holds the signatures of boards already made; the new one is added to it.
    static std::optional<GeneratedStage> Generate(const LevelSpec& plan, std::uint64_t seed,
                                                  std::set<std::string>& taken);

    /// The fewest taps of a board made by hand, with its solution; none when it has no proven solution.
    static std::optional<GeneratedStage> SolveHandmade(const BoardModel& board);
};

} // namespace Orvel
