#pragma once

#include <cstdint>
#include <vector>

namespace Orvel {

/// The kinds of game, kept by the game progress.
enum class GameType : int;

/// A calendar day assigned to a kind of game; data that nothing loads or reads.
struct CalendarGameDayRegistry {
    struct Entry {
        Orvel::GameType GameType;
        int Day = 0;
    };
    std::vector<Entry> GameDayDefinition;
};

} // namespace Orvel
