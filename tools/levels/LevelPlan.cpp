/*
 * Turns a level number into a LevelSpec by fixed formulas without randomness, so the same level
 * and stage give the same plan on each call. Standard levels choose a tap target first, size the
 * box from it and from the level, then cap the fluids by the box and the teleporter pairs by the
 * fluids, so these steps depend on their order. Time and Tap follow a similar course for stages
 * counted from 0. Some standard levels have a board kept as text instead, which HandmadeStandard
 * looks up.
 */
#include "LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Orvel {

namespace LevelPlanTables {

/// The level at which each kind first appears in the standard levels.
struct Introduction {
    EPipeType kind;
    int level;
};
// KindsAt reads the whole table, so the rows may stand in any order. The highest level here is 54,
// so KindsAt(60) allows every kind listed, while KindsAt(30) ends with DoubleCurved and leaves
// teleporters out.
constexpr Introduction INTRODUCTIONS[] = {
    {EPipeType::Valve, 1},
    {EPipeType::Exit, 1},
    {EPipeType::Straight, 1},
    {EPipeType::Curved, 3},
    {EPipeType::TPipe, 12},
    {EPipeType::StraightFixed, 16},
    {EPipeType::CurvedFixed, 16},
    {EPipeType::Crossed, 22},
    {EPipeType::DoubleCurved, 30},
    {EPipeType::Teleporter, 36},
    {EPipeType::TPipeFixed, 42},
    {EPipeType::CrossedFixed, 46},
    {EPipeType::DoubleCurvedFixed, 54},
};

// Sets the bit that LevelSpec::Allows tests for each kind, so the value of a kind must stay below
// 32.
std::uint32_t KindsAt(int level) {
    std::uint32_t kinds = 0;
    for (const Introduction& entry : INTRODUCTIONS) {
        if (level >= entry.level) {
            kinds |= 1u << static_cast<int>(entry.kind);
        }
    }
    return kinds;
}

/// The hand-made boards: level 1 and each level that brings in a new piece. Sides: 0 N, 1 E, 2 S, 3 W.
const std::map<int, const char*>& Handmade() {
    // Each level named in INTRODUCTIONS has a key here, but nothing ties the two tables together:
    // a kind moved to another level needs its board moved too.
    static const std::map<int, const char*> boards = {
        {1, "Va1 S0 S1 S0 Ea3"},
        // With straights alone there are few boards; the second one is made by hand for both sets as well.
        {2, "Va1 S1 S0 S0 S1 Ea3"},
        {3, R"(
            .   C0  S0  Ea3
            .   S1  .   .
            Va1 C2  .   .)"},
        {12, R"(
            C1  Ea2 C2  .
            C0  S1  .   .
            Va1 T3  S0  Ea3)"},
        {16, R"(
            Va1 s1  S0  C0
            Vb1 S0  c2  S1
            .   .   Eb0 Ea0)"},
        {22, R"(
            C1  .   Eb2 S0  .
            Va1 S0  X0  C0  T1
            .   C3  S1  S1  .
            .   .   Vb0 Ea0 C2)"},
        {30, R"(
            C1  Ea2 .   .
            Va1 D0  S0  Eb3
            C0  S1  .   C2
            .   Vb0 .   .)"},
        {36, R"(
            Va1 S0  P13 C1  .
            .   .   .   S0  .
            Vb1 S0  S1  T0  Eb3
            .   P11 C0  .   .
            .   .   C2  Ea3 .)"},
        {42, R"(
            C2  Ea2 .   Eb2 .
            Va1 t0  S0  X1  Ea3
            .   C1  .   S1  .
            .   .   Vb1 C1  .)"},
        {46, R"(
            .   Eb2 .   Ec2 .
            Va1 x0  S0  X0  Ea3
            .   S1  .   S1  .
            .   Vb0 C0  Vc0 .)"},
        {54, R"(
            .   Ea2 .   .
            Va1 d1  S0  Eb3
            C0  S1  T2  .
            .   Vb0 .   .)"},
    };
    return boards;
}

/// More taps than this need more way than a board of 8 by 12 holds.
constexpr int MOST_TAPS = 58;

// Multiples of five take the first factor and the level just before them the last. With a base of
// 19.4, level 50 gets 19.4 * 0.7, rounded to 14 taps.
int Wave(int level, const double (&factors)[5], double base) {
    return std::max(1, static_cast<int>(std::lround(base * factors[level % 5])));
}

/// Width and height of a box of about `area` cells, a little taller than wide like the board.
void BoxOf(int area, int level, LevelSpec& plan) {
    area = std::clamp(area, 9, BOARD_CELLS);
    // Two thirds of the area is the square of the width, so 24 cells give a width of 4 and a
    // height of 6. Every third level is one column wider for variety in shape: 24 cells then
    // become 5 by 5.
    plan.width = std::clamp(static_cast<int>(std::lround(std::sqrt(area * 2.0 / 3.0))) + (level % 3 == 1 ? 1 : 0), 3,
                            BOARD_COLUMNS);
    // Rounds up, so that the box does not hold fewer cells than asked unless the board's own
    // height cuts it off.
    plan.height = std::clamp((area + plan.width - 1) / plan.width, 3, BOARD_ROWS);
}

// The window widens with the target: 14 taps allow 13 to 15, and 40 taps allow 35 to 45.
void TapWindow(int target, LevelSpec& plan) {
    const int slack = std::max(1, target / 8);
    plan.tapsMin = std::max(1, target - slack);
    plan.tapsMax = target + slack;
}

} // namespace LevelPlanTables

namespace LevelPlanTables {
/// The first tap levels are too small to hide a wrong way in an exact number of taps.
constexpr int FIRST_TAP_LEVEL_WITH_WRONG_ROUTES = 5;
} // namespace LevelPlanTables

// An empty string means that the level has no board here; WriteAllLevels relies on this to tell
// the two sorts of level apart.
std::string LevelPlan::HandmadeStandard(int level) {
    const auto& boards = LevelPlanTables::Handmade();
    const auto found = boards.find(level);
    return found == boards.end() ? std::string() : std::string(found->second);
}

LevelSpec LevelPlan::Standard(int level) {
    using namespace LevelPlanTables;
    LevelSpec plan;
    plan.kinds = KindsAt(level);
    const double progress = (level - 1) / 129.0;
    // The base runs from 2 taps at level 1 to 55 at level 130, rising slightly faster towards the
    // end.
    const double base = 2.0 + 53.0 * std::pow(progress, 1.15);
    // Difficulty rises in waves of five: a little harder each time, then an easier level.
    static const double rising[5] = {0.7, 0.85, 1.0, 1.1, 1.25};
    static const double finale[5] = {0.95, 1.0, 1.05, 1.1, 1.2};
    const bool last = level > STANDARD_LEVELS - 10;
    const int target = std::min(MOST_TAPS, Wave(level, last ? finale : rising, base));
    TapWindow(target, plan);
    if (last) {
        // The last ten levels need at least 50 taps. Level 130 has a target of 52 and a window of
        // 46 to 58, which becomes 50 to 58.
        plan.tapsMin = std::max(plan.tapsMin, 50);
        plan.tapsMax = std::max(plan.tapsMax, plan.tapsMin + 4);
    }
    const double growth = std::pow(std::min(1.0, (level - 1) / 119.0), 0.9);
    // The box grows from 9 cells to 96 at level 120, but a high target can ask for more room.
    // Level 50 gets 48 cells from its growth against 28 from its 14 taps, so 48 wins.
    BoxOf(std::max(static_cast<int>(9 + 87 * growth), static_cast<int>(target * 1.6) + 6), level, plan);
    if (last) {
        plan.width = BOARD_COLUMNS;
        plan.height = BOARD_ROWS;
    }
    const int area = plan.width * plan.height;
    if (level < 9) {
        plan.fluids = 1;
    } else if (level < 26) {
        plan.fluids = 2;
    } else if (level < 50) {
        plan.fluids = 2 + (level % 3 != 0 ? 1 : 0);
    } else if (level < 64) {
        plan.fluids = 3 + (level % 2);
    } else {
        plan.fluids = 3 + (level % 3);
    }
    if (last) {
        plan.fluids = 4 + (level % 2);
    }
    // Small boxes cannot take many fluids: 18 cells allow two at most, as 1 + 18 / 10 is 2.
    plan.fluids = std::min(plan.fluids, 1 + area / 10);
    if (level > 12) {
        // Extra exits need T pieces, which come in at level 12. Level 56 is a multiple of both 4
        // and 7 and so gets two.
        plan.extraExits = (level % 4 == 0 ? 1 : 0) + (level > 40 && level % 7 == 0 ? 1 : 0);
    }
    if (level > 36) {
        plan.teleporterPairs = (level % 3 == 1 ? 1 : 0) + (level > 70 && level % 5 == 2 ? 1 : 0);
        plan.teleporterPairs = std::min(plan.teleporterPairs, plan.fluids);
    }
    // The share climbs from 0.25 at level 6 to 0.77 at level 19, then jumps to 0.9 and at level 40
    // to 1.
    plan.decoyShare = level < 6 ? 0.0 : (level < 20 ? 0.25 + 0.04 * (level - 6) : (level < 40 ? 0.9 : 1.0));
    plan.fixedShare = level > 16 ? (level > 42 ? 0.12 : 0.08) : 0.0;
    plan.crossShare = level > 22 ? 0.5 : 0.0;
    plan.doubleShare = level > 30 ? 0.5 : 0.0;
    plan.wrongRoutes = level >= 20 && plan.fluids >= 2;
    plan.shapedOutline = level >= 8 && !last;
    return plan;
}

int LevelPlan::TimeStages(int level) {
    return level <= 7 ? 1 : (level <= 14 ? 2 : 3);
}

LevelSpec LevelPlan::Time(int level, int stage) {
    using namespace LevelPlanTables;
    LevelSpec plan;
    plan.kinds = KindsAt(level < 6 ? 30 : 60);
    // Level 10 at stage 1 has a target of 4 + 6 + 1 = 11 taps, so later stages of a level are a
    // little harder.
    const int target = 4 + (level * 2) / 3 + stage;
    TapWindow(target, plan);
    BoxOf(static_cast<int>(target * 2.2) + 10, level + stage, plan);
    plan.fluids = 2 + (level + stage) % 2;
    plan.extraExits = (level + stage) % 3 == 0 ? 1 : 0;
    plan.teleporterPairs = level >= 6 && (level + stage) % 3 == 1 ? 1 : 0;
    plan.decoyShare = 0.9;
    plan.fixedShare = 0.1;
    plan.crossShare = 0.5;
    plan.doubleShare = 0.5;
    plan.wrongRoutes = true;
    plan.shapedOutline = true;
    return plan;
}

int LevelPlan::TapStages(int level) {
    return level <= 8 ? 1 : (level <= 16 ? 2 : 3);
}

int LevelPlan::TapTarget(int level) {
    return 4 + (level * 3) / 4;
}

LevelSpec LevelPlan::Tap(int level, int stage) {
    using namespace LevelPlanTables;
    LevelSpec plan;
    plan.kinds = KindsAt(level < 6 ? 30 : 60);
    // Equal bounds ask for an exact count, and Run::Make takes them as the sign not to loosen the
    // taps when nothing fits.
    plan.tapsMin = plan.tapsMax = TapTarget(level);
    BoxOf(static_cast<int>(plan.tapsMin * 2.5) + 12, level + stage + 1, plan);
    plan.fluids = 2 + (level + stage + 1) % 2;
    plan.extraExits = (level + stage) % 3 == 1 ? 1 : 0;
    plan.teleporterPairs = level >= 6 && (level + stage) % 3 == 2 ? 1 : 0;
    plan.decoyShare = 0.9;
    plan.fixedShare = 0.1;
    plan.crossShare = 0.5;
    plan.doubleShare = 0.5;
    plan.wrongRoutes = level >= FIRST_TAP_LEVEL_WITH_WRONG_ROUTES;
    plan.shapedOutline = true;
    return plan;
}

} // namespace Orvel
