#include <gtest/gtest.h>

#include "screens/adverts/UITimerNoAds.h"

namespace Orvel {
namespace {

// The advert-free dial empties with the period; in its last ten seconds it blinks full on the even seconds, and
// once warned it keeps the warning colour on the odd ones too.
TEST(AdvertWidgets, NoAdsDialEmptiesThenBlinksAtTheEnd) {
    const UITimerNoAds timer;
    constexpr double period = 7200;
    struct Case {
        double left;
        bool warned;
        float fill;
        bool warning;
    };
    for (const Case& c :
         {Case{7200, false, 1, false}, Case{3600, false, 0.5f, false}, Case{11, false, 11 / 7200.0f, false},
          Case{10, false, 1, true}, Case{9.5, true, 9.5f / 7200, true}, Case{8.2, true, 1, true},
          Case{2, true, 1, true}, Case{1, true, 1 / 7200.0f, true}}) {
        const UITimerNoAds::CircleLook look = timer.CircleFor(c.left, period, c.warned);
        EXPECT_FLOAT_EQ(look.fill, c.fill) << c.left;
        EXPECT_EQ(look.warning, c.warning) << c.left;
    }
}

} // namespace
} // namespace Orvel
