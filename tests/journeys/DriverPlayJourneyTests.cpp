#include <gtest/gtest.h>

#include "journeys/Journey.h"

namespace Orvel {
namespace {

using DriverPlayJourney = Journey;

// A script jumps from level to level with `play`; each jump leaves the running game for the hub first, so that the
// game state is entered afresh and the next board comes up ready for taps, in any mode.
TEST_F(DriverPlayJourney, PlayFromInsideALevelStartsTheNextOne) {
    ASSERT_TRUE(OpenToHub());
    struct Jump {
        const char* command;
        const char* mode;
        int level;
    };
    for (const Jump& jump : {Jump{"play Level 60", "Level", 60}, Jump{"play Level 61", "Level", 61},
                             Jump{"play TapChallenge 2", "TapChallenge", 2}, Jump{"play Level 62", "Level", 62}}) {
        ASSERT_EQ(Execute(jump.command), "{}") << jump.command;
        const nlohmann::json board = Look()["board"];
        ASSERT_TRUE(board.is_object()) << jump.command;
        EXPECT_EQ(board["mode"], jump.mode) << jump.command;
        EXPECT_EQ(board["level"], jump.level) << jump.command;
        EXPECT_TRUE(board["input"].get<bool>()) << jump.command;
    }
}

} // namespace
} // namespace Orvel
