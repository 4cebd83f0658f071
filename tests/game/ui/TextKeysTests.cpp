/*
 * Checks that currency and statistic numbers map to their text keys, and that a number without
 * one, such as currency 4 or statistic 5, gives an empty string.
 */
#include <gtest/gtest.h>

#include "ui/texts/LocalizationHelper.h"

namespace UiTests {

TEST(LocalizationHelper, KeysOfCurrenciesAndStatistics) {
    EXPECT_EQ(Orvel::LocalizationHelper::GetKeyForCurrency(1), "currency_coins");
    EXPECT_EQ(Orvel::LocalizationHelper::GetKeyForCurrency(3), "currency_energy");
    EXPECT_EQ(Orvel::LocalizationHelper::GetKeyForCurrency(4), "");
    EXPECT_EQ(Orvel::LocalizationHelper::GetStatisticTitleKey(4), "statistic_level_completed_title");
    EXPECT_EQ(Orvel::LocalizationHelper::GetStatisticTitleKey(5), "");
}

} // namespace UiTests
