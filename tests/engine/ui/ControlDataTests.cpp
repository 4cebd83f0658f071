/*
 * Builds a settings panel from a data file and then uses it like a player would. Component types
 * are registered by name, the loader creates the objects under the stage's canvas, and one frame
 * runs before anything is checked. From then on the test sends taps and presses and reads the
 * effect from the controls and from probes that record what they were told to show.
 */
#include <gtest/gtest.h>

#include "UiTestStage.h"
#include "engine/data/DataLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteSwap.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiControls.h"

namespace Engine::UiTest {
namespace {

/// An image stand-in that records the sprite a control asks it to show.
class SwapProbe : public Graphic, public ISpriteSwappable {
public:
    void DrawGraphic(DrawList& /*list*/, const UiDrawContext& /*context*/) override {}
    // Keeps only the latest request, so a test must read it between two actions.
    void SetOverrideSprite(const SpriteName& sprite) override { shown = sprite.value; }
    std::string shown;
};

TEST(ControlData, ControlsAreDescribedInDataAndWiredBeforeTheyStart) {
    Stage stage;
    ComponentRegistry registry;
    // Types are registered before the loader runs, under the names by which it can find them.
    RegisterUiControlComponents(registry);
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Panel>("Panel");
    registry.Register<TextProbe>("TextProbe");
    registry.Register<SwapProbe>("SwapProbe");
    AssetPaths paths;
    paths.AddRoot(ORVEL_TEST_DATA);
    DataLoader loader(stage.runtime, registry, paths);

    Object* settings = loader.Instantiate("Prefabs/Controls/Settings", stage.canvas);
    // Stops the test on failure, because the pointer is used from here on.
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(loader.ErrorCount(), 0);
    stage.Frame();

    auto* slider = settings->Find("Music")->GetComponent<Slider>();
    EXPECT_EQ(slider->Value(), 8) << "the value from data is rounded to a whole number";
    // The fill is sized through its anchor, so 0.8 shows that the rounded value reached the other
    // object.
    EXPECT_FLOAT_EQ(settings->Find("Music/Fill")->GetComponent<RectTransform>()->AnchorMax().x, 0.8f);

    auto* group = settings->GetComponent<ToggleGroup>();
    auto* easy = settings->Find("Easy")->GetComponent<Toggle>();
    EXPECT_EQ(group->ActiveToggle(), easy) << "the second toggle that was on joined the group off";
    EXPECT_TRUE(easy->CheckGraphic()->IsEnabled());
    stage.Tap(Stage::ScreenOf(*settings->Find("Hard")));
    EXPECT_FALSE(easy->IsOn());
    // The tap was on another toggle, so this one was switched off by the group, and its check
    // graphic has to follow.
    EXPECT_FALSE(easy->CheckGraphic()->IsEnabled());

    auto* field = settings->Find("Name")->GetComponent<InputField>();
    EXPECT_EQ(field->Text(), "Zarn The Bol");
    EXPECT_EQ(settings->Find("Name/Text")->GetComponent<TextProbe>()->shown, "Zarn The Bol");

    Object* play = settings->Find("Play");
    auto* look = play->GetComponent<SwapProbe>();
    // Press and release are separate calls so that the sprite shown while the finger is down can
    // be read.
    stage.Press(Stage::ScreenOf(*play));
    EXPECT_EQ(look->shown, "GreenButtonPressed");
    stage.Release();
    EXPECT_EQ(look->shown, "");
    play->GetComponent<Button>()->SetInteractable(false);
    stage.Frame();
    EXPECT_EQ(look->shown, "GreyButton");
}

} // namespace
} // namespace Engine::UiTest
