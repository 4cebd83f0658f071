#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ScreensWorld.h"
#include "puzzle/PuzzleComponents.h"
#include "puzzle/camera/idle/CauldronAnimationController.h"
#include "puzzle/camera/idle/CauldronFluidPipe.h"
#include "ui/widgets/idle/FloatingLabels.h"

namespace ScreensTests {
namespace {

using Orvel::CauldronAnimationController;
using Orvel::CauldronFluidPipe;
using Orvel::FluidType;

/// The cauldron of the game scene, switched on and run as the camera's chain runs it.
TEST(IdleCauldron, TheChainPlacesFillsAndShakes) {
    ScreensWorld world;
    Orvel::RegisterPuzzleComponents(world.Stage().Registry());
    Engine::Object* object = world.Stage().Instantiate("Prefabs/Effects/Cauldron", nullptr);
    ASSERT_NE(object, nullptr);
    auto& cauldron = *object->GetComponent<CauldronAnimationController>();
    EXPECT_FALSE(object->IsActiveSelf()) << "it waits hidden";

    cauldron.Show();
    cauldron.ResetPipeFluidState();
    cauldron.SetFluidColors({FluidType::TYPE_A, FluidType::TYPE_B, FluidType::TYPE_C});
    std::vector<FluidType> placed;
    for (CauldronFluidPipe* tube : cauldron.Tubes()) {
        if (tube->IsVisible()) {
            placed.push_back(tube->FluidType());
        }
    }
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<FluidType>{FluidType::TYPE_A, FluidType::TYPE_B, FluidType::TYPE_C}));

    std::vector<std::string> log;
    cauldron.PlaySlideInAnimation([&log] { log.emplace_back("slid"); }, 0);
    cauldron.PlaySlideInAnimation([&log] { log.emplace_back("slid again"); }, 0);
    EXPECT_EQ(log, std::vector<std::string>{"slid"}) << "a new slide completes the running one first";
    cauldron.PlayScaleInAnimation([&log] { log.emplace_back("grown"); }, 0);
    world.Stage().Seconds(1);
    EXPECT_FLOAT_EQ(object->LocalPosition().y, -150);
    EXPECT_EQ(log, (std::vector<std::string>{"slid", "slid again", "grown"}));

    // The fills start 0.15 s apart; the chain goes on when the third tube is full.
    cauldron.PlayAllFluidsFillAnimation([&log] { log.emplace_back("filled"); }, 0);
    world.Stage().Seconds(0.55f);
    std::vector<float> levels;
    for (CauldronFluidPipe* tube : cauldron.Tubes()) {
        if (tube->IsVisible()) {
            levels.push_back(tube->MaskScale());
        }
    }
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_FLOAT_EQ(levels[0], 1);
    EXPECT_LT(levels[2], 1);
    EXPECT_EQ(log.back(), "grown");
    world.Stage().Seconds(0.3f);
    EXPECT_EQ(log.back(), "filled");
    cauldron.PlayShakePositionCouldronAnimation([&log] { log.emplace_back("shaken"); }, 0);
    world.Stage().Seconds(1);
    EXPECT_EQ(log.back(), "shaken");
}

/// A point of the screen that a label sits over.
struct LabelSpot : Orvel::IFloatingLabelsSupport {
    Engine::Vec3 point{0.5f, 0.25f, 1};
    Engine::Vec3 GetScreenPointNormalized() const override { return point; }
};

class IdleFloatingLabels : public ::testing::Test {
protected:
    IdleFloatingLabels() : panel(world.Open<Orvel::UIFloatingLabelsPanel>(Orvel::PanelID::FloatingLabels)) {
        panel.Initialize(nullptr);
        world.App().GetSettings().SetIncomeDigitsVisible(true);
    }
    Orvel::FloatingLabelController& Labels() { return *panel.Controller(); }

    ScreensWorld world;
    Orvel::UIFloatingLabelsPanel& panel;
    LabelSpot spot;
};

// A gold gain shows a label over its element that drifts down, fades and goes back to the pool after 1.5 s.
TEST_F(IdleFloatingLabels, AGoldLabelDriftsDownAndReturns) {
    panel.HandleGoldAdd(spot, 25);
    ASSERT_EQ(Labels().FloatingLabelsInUseCount(), 1u);
    Orvel::UIFloatingLabelItem& label = *Labels().FloatingLabelsInUse.front().Get();
    auto* rect = label.GetObject().GetComponent<Engine::RectTransform>();
    EXPECT_EQ(rect->AnchoredPosition().x, 540);
    EXPECT_EQ(rect->AnchoredPosition().y, 480);
    EXPECT_NE(label.Text()->Text().find("25</color><sprite"), std::string::npos) << label.Text()->Text();
    EXPECT_EQ(label.Drift().y, -50);
    EXPECT_GE(label.Drift().x, -50);
    EXPECT_LE(label.Drift().x, 50);
    world.Stage().Seconds(1.4f);
    EXPECT_EQ(Labels().GetLabelsInUse(Orvel::EFloatingLabelType::Gold), 1);
    EXPECT_LT(label.Text()->GetColor().a, 1);
    world.Stage().Seconds(0.2f);
    EXPECT_EQ(Labels().FloatingLabelsInUseCount(), 0u);
    EXPECT_EQ(Labels().GetLabelsInUse(Orvel::EFloatingLabelType::Gold), 0);
}

// From the tenth gold label in use on, the coin is left out; a fifteenth label is made on demand; with the income
// digits switched off a gold gain shows nothing.
TEST_F(IdleFloatingLabels, ACrowdDropsTheCoinAndThePoolGrows) {
    for (int i = 0; i < 15; ++i) {
        panel.HandleGoldAdd(spot, 1);
    }
    ASSERT_EQ(Labels().FloatingLabelsInUseCount(), 15u);
    const auto text = [this](std::size_t i) {
        return Labels().FloatingLabelsInUse[i].Get()->Text()->Text();
    };
    EXPECT_NE(text(8).find("<sprite"), std::string::npos);
    EXPECT_EQ(text(9).find("<sprite"), std::string::npos);
    EXPECT_EQ(text(14).find("<sprite"), std::string::npos);
    world.Stage().Seconds(1.6f);
    EXPECT_EQ(Labels().FloatingLabelsInUseCount(), 0u);

    world.App().GetSettings().SetIncomeDigitsVisible(false);
    panel.HandleGoldAdd(spot, 1);
    EXPECT_EQ(Labels().FloatingLabelsInUseCount(), 0u);
}

} // namespace
} // namespace ScreensTests
