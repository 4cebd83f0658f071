#include <gtest/gtest.h>

#include "screens/adverts/UITimerNoAds.h"
#include "screens/rvshop/idle/UIBaseUpgradeItem.h"
#include "screens/shop/ShopCategories.h"
#include "screens/shop/idle/UITimeBoostPanel.h"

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

// The shop's timers show only the hours, minutes and seconds parts; the time boost's slider spans twelve hours.
TEST(AdvertWidgets, ShopTimersAndTheBoostSlider) {
    using Engine::TimeSpan;
    EXPECT_EQ(ShopCountdownText(TimeSpan::FromHours(6)), "6H 0M 0S");
    EXPECT_EQ(ShopCountdownText(TimeSpan::FromHours(26)), "2H 0M 0S") << "a whole day is not shown";
    EXPECT_EQ(ShopCountdownText(TimeSpan::FromSeconds(23 * 3600 + 59 * 60 + 59)), "23H 59M 59S");
    EXPECT_FLOAT_EQ(UITimeBoostPanel::SliderFor(TimeSpan::FromHours(6)), 0.5f);
    EXPECT_FLOAT_EQ(UITimeBoostPanel::SliderFor(TimeSpan::FromHours(12)), 1);
}

// An upgrade's price grows by the whole hundredths of its coefficient per level, rounded down at each hundredth.
TEST(AdvertWidgets, UpgradePriceRisesPerLevel) {
    UIBaseUpgradeItem item;
    item.UpgradeData.InitCost = Currency(ECurrencyType::Gold, Engine::BigInt(1000));
    struct Case {
        float coefficient;
        int level;
        std::int64_t price;
    };
    for (const Case& c :
         {Case{1.5f, 0, 1000}, Case{1.5f, 1, 1500}, Case{1.5f, 2, 2250}, Case{1.257f, 3, 1953}, Case{1.0f, 5, 1000}}) {
        item.UpgradeData.PriceRiseCoefficient = c.coefficient;
        EXPECT_EQ(item.CalculatePrice(c.level).Amount(), Engine::BigInt(c.price)) << c.coefficient << " " << c.level;
    }
    item.UpgradeData.MaxUpgradeLevel = 3;
    item.UpgradeData.UpgradeLevel = 3;
    EXPECT_TRUE(item.UpgradeData.IsMaxed());
    item.UpgradeData.MaxUpgradeLevel = 0;
    EXPECT_FALSE(item.UpgradeData.IsMaxed()) << "no limit";
}

} // namespace
} // namespace Orvel
