#include <gtest/gtest.h>

#include "screens/quests/UIProgressStepController.h"

namespace Orvel {
namespace {

// The marks of a target: four, three or two counts where they are whole numbers, none for a target that no number
// from 4 down to 2 divides, that is 0 or that is no number.
TEST(QuestProgressMarks, CountsOfEachTarget) {
    struct Case {
        const char* target;
        std::vector<int> marks;
    };
    for (const Case& c :
         {Case{"20", {3, 6, 9, 12}}, Case{"100", {15, 30, 45, 60}}, Case{"50", {15, 30}}, Case{"60", {9, 18, 27, 36}},
          Case{"9", {}}, Case{"7", {}}, Case{"0", {}}, Case{"", {}}, Case{"ten", {}}, Case{"12.5", {}}}) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(UIProgressStepController::StepValues(c.target), c.marks);
    }
}

} // namespace
} // namespace Orvel
