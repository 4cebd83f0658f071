/*
 * Checks the wheel of fortune from the inside out: the weighted draw, the turning wheel, and the
 * whole panel with its payout. The first two run on a bare runtime with slots and time steps given
 * by the test, so their numbers can be worked out by hand. The panel tests draw for real, so they
 * read which slot was drawn and work out the expected gold from it. That reading has to come after
 * the press and before the wheel closes, because the slots are destroyed with it.
 */
#include <gtest/gtest.h>

#include "game/screens/RewardsTestWorld.h"
#include "progression/wheel/WheelOfFortuneSpinner.h"
#include "progression/wheel/WheelOfFortuneUtils.h"
#include "screens/rewards/SpinningWheelPanel.h"
#include "screens/rewards/UIGoldRewardPanel.h"

namespace RewardsTests {
namespace {

using Orvel::PanelID;
using Orvel::WheelOfFortuneRewardType;

/// A slot whose weight and kind a test sets.
class WheelTestSlot final : public Orvel::WheelOfFortuneReward {
public:
    void Set(int chance, WheelOfFortuneRewardType type) {
        m_Chance = chance;
        m_Type = type;
    }
    // Left empty so that the weight and kind given to Set are the ones the draw sees.
    void Initialize() override {}
};

TEST(WheelDraw, WeightsPickSlotsAndAdvertFreeSlotsWeighMoreInAFreeSpin) {
    Engine::Runtime runtime;
    std::vector<Engine::Handle<Orvel::WheelOfFortuneReward>> ring;
    // Only the first and last of eight slots can be drawn; the zeros between them test that a slot
    // without weight is passed over.
    const int weights[8] = {10, 0, 0, 0, 0, 0, 0, 5};
    for (int weight : weights) {
        auto& slot = runtime.CreateObject("Slot").AddComponent<WheelTestSlot>();
        slot.Set(weight, WheelOfFortuneRewardType::Gold);
        ring.emplace_back(&slot);
    }
    using Utils = Orvel::WheelOfFortuneUtils;
    EXPECT_EQ(Utils::GetMaxRollValue(ring), 15);
    for (int roll = 0; roll < 15; ++roll) {
        // A roll goes to the first slot whose running total reaches it. The total is 10 from slot
        // 0 up to slot 6 and 15 at slot 7, so rolls 0 to 10 give slot 0 and rolls 11 to 14 give
        // slot 7.
        EXPECT_EQ(Utils::GetIndexByReward(Utils::GetReward(roll, ring), ring), roll <= 10 ? 0 : 7) << roll;
    }
    // Eight slots lie 45 degrees apart, and 7 * 45 = 315.
    EXPECT_FLOAT_EQ(Utils::GetAngleByReward(ring, ring[7].Get()), 315);

    static_cast<WheelTestSlot*>(ring[3].Get())->Set(1, WheelOfFortuneRewardType::NoAds);
    // The flag is static and shared by all slots, so it is set before each reading. While it is
    // false an advert-free slot answers 50 whatever its own weight; once it is true the weight of
    // 1 counts.
    Utils::IsAdWatched = false;
    EXPECT_EQ(ring[3]->Chance(), 50);
    Utils::IsAdWatched = true;
    EXPECT_EQ(ring[3]->Chance(), 1);
}

TEST(WheelSpinner, StopsOnceAtTheStopAngleAfterTwoTurns) {
    Engine::Runtime runtime;
    auto& spinner = runtime.CreateObject("Wheel").AddComponent<Orvel::WheelOfFortuneSpinner>();
    int stops = 0;
    float stoppedAt = -1;
    // -1 means not yet, so the loop below notes only the first frame in which the wheel is
    // stopping.
    float stopBegan = -1;
    float time = 0;
    spinner.OnWheelStopped.AddListener(ZarnTools::Callback<float>::Lambda(&spinner, [&](float) {
        ++stops;
        // The time here is that of the frame before, since the loop adds its step after
        // UpdateMovement; the tolerance of 0.05 s, three frames, covers this.
        stoppedAt = time;
    }));
    spinner.Initialize();
    spinner.Twist(2, 135);
    // Fourteen seconds at 60 steps each, well beyond the stop, so a second stop event would be
    // counted.
    for (int frame = 0; frame < 60 * 14; ++frame) {
        spinner.UpdateMovement(1.0f / 60);
        time += 1.0f / 60;
        if (stopBegan < 0 && spinner.IsStopping()) {
            stopBegan = time;
            EXPECT_GE(spinner.Rotated(), 540.0f);
            // 1215 = 3 * 360 + 135, so the wheel comes to rest at the 135 degrees asked for.
            EXPECT_FLOAT_EQ(spinner.FinalAngle(), 1215.0f);
        }
    }
    EXPECT_EQ(stops, 1);
    // 0.92 * 7 = 6.44 s from the start of braking to the event.
    EXPECT_NEAR(stoppedAt - stopBegan, 0.92f * 7, 0.05f);
    EXPECT_NEAR(spinner.GetObject().LocalRotation(), 1215.0f, 1e-2);
}

class WheelPanelTest : public RewardsWorld {
protected:
    Orvel::SpinningWheelPanel* Open() {
        auto* wheel = manager->CreatePanel<Orvel::SpinningWheelPanel>(PanelID::SpinningWheel);
        EXPECT_NE(wheel, nullptr);
        EXPECT_EQ(loader->ErrorCount(), 0);
        wheel->Show();
        Frames(2);
        return wheel;
    }
    Orvel::UIButton* Button(Orvel::SpinningWheelPanel& wheel, const char* path) {
        return wheel.GetObject().Find(path)->GetComponent<Orvel::UIButton>();
    }
    /// Runs the spin, the three seconds of collection, and the gold panel that the queue would bring up.
    void RunToTheEnd() {
        Frames(60 * 12);
        // The panel is there only after a gold slot; for other kinds this step is skipped.
        if (auto* gold = manager->GetPanel<Orvel::UIGoldRewardPanel>(PanelID::GoldRewardPanel)) {
            gold->Show();
            Frames(200);
            gold->GetObject().Find("Frame/Main/Window/Claim")->GetComponent<Orvel::UIButton>()->Click();
            Frames(30);
        }
    }
    static long long GoldOf(const Orvel::WheelOfFortuneReward* slot) {
        // A missing slot or one of another kind is worth no gold. For a gold slot the amount's
        // text has to begin with a number, or std::stoll throws.
        return slot != nullptr && slot->Type() == WheelOfFortuneRewardType::Gold ? std::stoll(slot->Amount()) : 0;
    }
};

TEST_F(WheelPanelTest, EverySpinPaysItsSlotsExactlyOnce) {
    enum class Spin { Free, AdvertWatched, AdvertSkipped };
    // Free and watched spins come twice, so that a state left over from an earlier wheel would
    // show in the second round.
    for (Spin spin : {Spin::Free, Spin::AdvertWatched, Spin::AdvertSkipped, Spin::Free, Spin::AdvertWatched}) {
        // Back to zero for each spin, so the gold at the end is exactly what this spin paid.
        SetGold(0);
        Orvel::SpinningWheelPanel* wheel = Open();
        if (spin == Spin::Free) {
            Press(Button(*wheel, "Frame/Window/Buttons/Spin"));
        } else {
            Press(Button(*wheel, "Frame/Window/Buttons/BonusSpin"));
            WatchAdvert(spin == Spin::AdvertWatched);
            Frames(1);
        }
        // Both rewards are known while the wheel still turns: the draw is made at the start of the
        // spin, not when it stops.
        const auto* standard = wheel->DrawnReward();
        const auto* bonus = wheel->DrawnBonusReward();
        ASSERT_NE(standard, nullptr);
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(standard->Type(), bonus->Type()) << "both rings hold the same kind at each slot";
        EXPECT_EQ(wheel->WatchedAd(), spin == Spin::AdvertWatched);
        // The bonus ring counts only after a watched advert. A skipped one still spins the wheel
        // but pays the standard slot alone.
        const long long expected = GoldOf(standard) + (spin == Spin::AdvertWatched ? GoldOf(bonus) : 0);
        // The slots go with the wheel, so what the checks need is read now.
        const bool goldSlot = standard->Type() == WheelOfFortuneRewardType::Gold;
        const std::string slotName = standard->GetObject().Name();
        RunToTheEnd();
        EXPECT_EQ(manager->GetPanel(PanelID::SpinningWheel), nullptr) << "the wheel closes after its payout";
        EXPECT_EQ(Gold(), expected) << "spin " << static_cast<int>(spin) << " on " << slotName;
        if (goldSlot) {
            EXPECT_EQ(StoredGold(), expected) << "written at once, so a restart neither loses nor repeats it";
        } else {
            EXPECT_FALSE(Orvel::AdsManager::GetNoAdsForcedStatus()) << "an advert-free period runs";
        }
    }
}

TEST_F(WheelPanelTest, ClosingBeforeThePayoutGrantsNothing) {
    SetGold(0);
    Orvel::SpinningWheelPanel* wheel = Open();
    Press(Button(*wheel, "Frame/Window/Buttons/Spin"));
    // Nine seconds, three fewer than RunToTheEnd allows, so the close comes before the payout.
    Frames(60 * 9);
    EXPECT_FALSE(Button(*wheel, "Frame/Window/Buttons/Spin")->GetObject().IsActiveInHierarchy()) << "one spin";
    Press(Button(*wheel, "Frame/Window/CloseButton"));
    // 9 + 6 = 15 s in all, past the twelve in which a wheel left open pays, so a payout that
    // outlived the panel would be seen.
    Frames(60 * 6);
    EXPECT_EQ(manager->GetPanel(PanelID::SpinningWheel), nullptr);
    EXPECT_EQ(manager->GetPanel(PanelID::GoldRewardPanel), nullptr);
    EXPECT_EQ(Gold(), 0);
}

} // namespace
} // namespace RewardsTests
