#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include "journeys/Journey.h"
#include "progression/wheel/WheelOfFortuneSpinner.h"
#include "screens/rewards/SpinningWheelPanel.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

constexpr int JOURNEY_START_GOLD = 125;
/// Every fifth level pays this on its won scroll.
constexpr int JOURNEY_FIFTH_LEVEL_GOLD = 25;
constexpr int JOURNEY_HINT_PRICE = 100;
/// The gold of each slot of the wheel, inner ring and outer ring; the slots of advert-free minutes pay none.
constexpr std::array<int, 8> JOURNEY_WHEEL_GOLD{100, 50, 0, 150, 75, 250, 0, 500};
constexpr std::array<int, 8> JOURNEY_WHEEL_BONUS_GOLD{100, 50, 0, 150, 75, 250, 0, 500};

/// The standard rating: up to one tap over the target is three stars, up to half again as many two, else one.
int JourneyStars(int target, int taps) {
    return taps <= target + 1 ? 3 : taps * 2 <= target * 3 ? 2 : 1;
}

class StandardGameJourney : public Journey {
protected:
    /// Plays the level on screen to its end: `extra` taps on one tile first, then the solution; the level's end
    /// panel.
    std::string PlayLevel(int extra = 0, int hints = 0) {
        const nlohmann::json board = ReadyBoard();
        if (board.is_null()) {
            return {};
        }
        const int level = board["level"];
        int taps = hints;
        for (int i = 0; i < extra; ++i) {
            ReadyBoard();
            taps += TapFirstCell();
        }
        ReadyBoard();
        taps += SolveBoard();
        return Rate(level, board["target"], taps);
    }

    /// Records the stars that `taps` earn on the level once it has ended.
    std::string Rate(int level, int target, int taps) {
        const std::string end = WaitForLevelEnd();
        m_Stars[level] = std::max(m_Stars[level], JourneyStars(target, taps));
        return end;
    }

    /// Spins the wheel that is up, after an advert for the bonus spin, and waits for its prize; the slot the wheel
    /// stopped at.
    int SpinTheWheel(const std::string& claim, bool advert) {
        EXPECT_TRUE(Press("SpinningWheel", claim));
        if (advert) {
            Wait(0.5);
            EXPECT_EQ(Look()["advert"], "rewarded");
        }
        float rotation = 0;
        for (int step = 0; step < 120; ++step) {
            const auto* wheel = UIManager::Existing()->GetPanel<SpinningWheelPanel>(PanelID::SpinningWheel);
            if (wheel == nullptr) {
                break;
            }
            if (const WheelOfFortuneSpinner* spinner = wheel->Spinner()) {
                rotation = spinner->GetObject().LocalRotation();
            }
            Wait(0.25);
        }
        // The wheel stands where slot i has come under the pointer: i eighths of a turn.
        const float turn = std::fmod(std::fmod(rotation, 360.0f) + 360.0f, 360.0f);
        return static_cast<int>(std::lround(turn / 45.0f)) % 8;
    }

    /// Takes the prize shown after the wheel once its count has run.
    void CollectPrize() {
        ASSERT_FALSE(WaitForButton("GoldRewardPanel", "m_CloseButton").is_null());
        Wait(2);
        EXPECT_TRUE(Press("GoldRewardPanel", "m_CloseButton"));
    }

    void ContinueFromScroll() { EXPECT_TRUE(Press("GameOver", "m_ContinueButton")); }

    std::map<int, int> m_Stars;
};

// From an empty profile, by taps alone: the tutorials, a hint, a skip, a hint bought for gold, a restart, a
// doubled reward and both spins of the wheel, through level 16. After a quit the next run finds the stars of every
// level and the gold exactly as the rules give them.
TEST_F(StandardGameJourney, TapsThroughSixteenLevelsAndFindsItAllAgainAfterAQuit) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Press("", "Play"));
    ASSERT_TRUE(WaitForState("MainHub"));
    ASSERT_EQ(Look()["gold"], std::to_string(JOURNEY_START_GOLD));
    ASSERT_TRUE(Press("CarouselMainMenu", "Play"));
    ASSERT_TRUE(WaitForState("Game"));
    int gold = JOURNEY_START_GOLD;

    ASSERT_EQ(PlayLevel(), "GameOver");
    ContinueFromScroll();

    // Level 2 twice: the restart plays it again, and the better rating stays.
    ASSERT_EQ(PlayLevel(), "GameOver");
    EXPECT_TRUE(Press("GameOver", "m_RestartButton"));
    ASSERT_EQ(PlayLevel(4), "GameOver");
    ContinueFromScroll();

    // Level 3 with the hint a new player has; the hint's turn counts as a tap, and both aids answer again once
    // their short cooldown has run.
    ReadyBoard();
    ASSERT_TRUE(Press("OrvelGamePanel", "m_HintButton"));
    EXPECT_FALSE(WaitForButton("OrvelGamePanel", "m_SkipLevelButton", 3).is_null());
    ASSERT_EQ(PlayLevel(0, 1), "GameOver");
    ContinueFromScroll();

    // Level 4 skipped with the skip a new player has: won with no tap.
    ReadyBoard();
    ASSERT_TRUE(Press("OrvelGamePanel", "m_SkipLevelButton"));
    ASSERT_EQ(Rate(4, 0, 0), "GameOver");
    ContinueFromScroll();

    // Level 5: no hint is left, so one is bought for gold and used; the level's gold is doubled by an advert.
    ReadyBoard();
    ASSERT_TRUE(Press("OrvelGamePanel", "m_HintButton"));
    ASSERT_TRUE(Press("NoChargesLeftPanel", "m_GoldButton"));
    gold -= JOURNEY_HINT_PRICE;
    ASSERT_TRUE(Press("ChargesRewardPanel", "m_ClaimButton"));
    Wait(1);
    ASSERT_TRUE(Press("OrvelGamePanel", "m_HintButton"));
    Wait(1);
    ASSERT_EQ(PlayLevel(0, 1), "GameOver");
    gold += JOURNEY_FIFTH_LEVEL_GOLD;
    ASSERT_TRUE(Press("GameOver", "Double"));
    Wait(1);
    ASSERT_EQ(Look()["advert"], "rewarded");
    gold += JOURNEY_FIFTH_LEVEL_GOLD;
    ContinueFromScroll();

    for (int level = 6; level <= 10; ++level) {
        SCOPED_TRACE(level);
        // Level 7 is played clumsily: a tile turned full circle before the solution, for fewer stars.
        ASSERT_EQ(PlayLevel(level == 7 ? 4 : 0), "GameOver");
        ContinueFromScroll();
    }
    gold += JOURNEY_FIFTH_LEVEL_GOLD;

    // Level 11 opens the wheel in place of the scroll: a free spin pays the inner slot.
    ASSERT_EQ(PlayLevel(), "SpinningWheel");
    gold += JOURNEY_WHEEL_GOLD.at(static_cast<std::size_t>(SpinTheWheel("m_ClaimStandardRewardButton", false)));
    CollectPrize();

    for (int level = 12; level <= 14; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(PlayLevel(), "GameOver");
        ContinueFromScroll();
    }

    // Level 15: an advert spin pays both rings' gold at the slot; a wheel level's own gold has no scroll to pay it.
    ASSERT_EQ(PlayLevel(), "SpinningWheel");
    const auto slot = static_cast<std::size_t>(SpinTheWheel("m_ClaimBonusRewardButton", true));
    if (JOURNEY_WHEEL_GOLD.at(slot) > 0 && JOURNEY_WHEEL_BONUS_GOLD.at(slot) > 0) {
        gold += JOURNEY_WHEEL_GOLD.at(slot) + JOURNEY_WHEEL_BONUS_GOLD.at(slot);
    }
    CollectPrize();

    ASSERT_EQ(PlayLevel(), "GameOver");
    EXPECT_TRUE(Press("GameOver", "m_LevelMenuButton"));
    ASSERT_TRUE(WaitForState("MainHub"));
    EXPECT_EQ(Look()["gold"], std::to_string(gold));
    Quit();

    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForState("MainHub"));
    EXPECT_FALSE(WaitForButton("CarouselMainMenu", "Play").is_null());
    EXPECT_EQ(Look()["gold"], std::to_string(gold));
    const nlohmann::json progress = nlohmann::json::parse(Pref("uprogress"));
    const nlohmann::json& levels = progress["uprogress"].at(0)["level_progress"];
    for (int level = 1; level <= 17; ++level) {
        SCOPED_TRACE(level);
        const nlohmann::json& entry = levels.at(static_cast<std::size_t>(level - 1));
        EXPECT_EQ(entry["stars"], level <= 16 ? m_Stars[level] : 0);
        EXPECT_TRUE(entry["unlocked"].get<bool>());
    }
    EXPECT_FALSE(levels.at(17)["unlocked"].get<bool>());
    EXPECT_LT(m_Stars[7], 3) << "the clumsy level is rated lower";
}

} // namespace
} // namespace Orvel
