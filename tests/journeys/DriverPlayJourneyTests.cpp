#include <gtest/gtest.h>

#include <string>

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

// Level 60 won by its solution: between the last exit filling and the won panel, the settled board holds still.
// A tube that a full neighbour fills back through its entrance is fed; taken for stray fluid, it was emptied and
// refilled over and over, each refill starting the hard mode's reveal of it again.
TEST_F(DriverPlayJourney, AWonBoardHoldsItsFluidStill) {
    ASSERT_TRUE(OpenToHub());
    ASSERT_EQ(Execute("play Level 60"), "{}");
    ASSERT_TRUE(ReadyBoard().is_object());
    // A while on the still board, then the solution at a steady pace of a quarter second a tap: the way the
    // fluid then runs through the board leaves one tube filled back from the tube after it.
    Wait(5.5);
    const nlohmann::json start = Look();
    for (const auto& cell : start["board"]["cells"]) {
        const int solution = cell["solution"].get<int>();
        for (int i = 0; solution >= 0 && i < ((solution - cell["turns"].get<int>()) % 4 + 4) % 4; ++i) {
            Tap(cell);
            Wait(13.0 / 60);
        }
    }
    const nlohmann::json won = WaitUntil(
        [](const nlohmann::json& look) { return look["board"].is_object() && look["board"]["won"].get<bool>(); });
    ASSERT_TRUE(won["board"].is_object() && won["board"]["won"].get<bool>()) << Look().dump();
    // Until the level closes for its won panel: any cell full now stays full.
    std::string emptied;
    for (int frame = 0; frame < 60 && emptied.empty(); ++frame) {
        Frame();
        const nlohmann::json board = Look()["board"];
        if (!board.is_object() || !board["won"].get<bool>()) {
            break;
        }
        for (std::size_t i = 0; i < board["cells"].size() && i < won["board"]["cells"].size(); ++i) {
            const nlohmann::json& before = won["board"]["cells"][i];
            if (before["filled"].get<bool>() && !board["cells"][i]["filled"].get<bool>()) {
                emptied = before["col"].dump() + "," + before["row"].dump();
            }
        }
    }
    EXPECT_EQ(emptied, "") << "a full cell emptied after the win";
}

} // namespace
} // namespace Orvel
