#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/screens/ScreensWorld.h"
#include "platform/log/Log.h"
#include "screens/settings/idle/UICreditsPanel.h"

namespace ScreensTests {
namespace {

constexpr float SCREENS_MIN_TOUCH = 120;

/// Shows a panel that was just built and checks that it logged no fault, takes taps on at least 120 by 120 pixels and
/// writes no text below the readable size.
void ScreenLayoutsExpectClean(ScreensWorld& world, Orvel::UIPanel& panel, const std::string& name) {
    Log::Capture log;
    panel.Show();
    world.Stage().Seconds(0.5f);
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << name << "\n" << log.Text();
    EXPECT_EQ(log.Count(Log::Level::Warning), 0) << name << "\n" << log.Text();

    std::vector<Engine::Selectable*> controls;
    panel.GetObject().GetComponentsInChildren(controls, true);
    for (const Engine::Selectable* control : controls) {
        const Engine::Vec2 size = control->GetObject().GetComponent<Engine::RectTransform>()->Size();
        const Engine::Vec2 scale = control->GetObject().WorldScale();
        EXPECT_GE(size.x * std::abs(scale.x), SCREENS_MIN_TOUCH) << control->GetObject().Path();
        EXPECT_GE(size.y * std::abs(scale.y), SCREENS_MIN_TOUCH) << control->GetObject().Path();
    }
    std::vector<Engine::Label*> labels;
    panel.GetObject().GetComponentsInChildren(labels, true);
    for (const Engine::Label* label : labels) {
        EXPECT_GE(label->FontSize(), Engine::Label::MIN_READABLE_SIZE) << label->GetObject().Path();
    }
}

// Each of these panels builds from its layout without a fault, names only sprites and templates that exist, takes
// taps on at least 120 by 120 pixels and writes no text below the readable size, in winter as in summer. The credits
// are filled as their caller would fill them, so that their sections are checked too.
TEST(ScreenLayouts, PanelsBuildCleanlyWithLargeTargetsAndReadableText) {
    using Orvel::PanelID;
    ScreensWorld world;
    world.Stage().CheckAssets();
    const PanelID panels[] = {PanelID::Settings,
                              PanelID::LoadingScreen,
                              PanelID::NoConnection,
                              PanelID::BackgroundPanel,
                              PanelID::MenuSnow,
                              PanelID::StarterPackLowPanel,
                              PanelID::TimeChallengeInfoPanel,
                              PanelID::TapChallengeInfoPanel,
                              PanelID::PayPerPlayPanel,
                              PanelID::AdditionalAttemptPanel,
                              PanelID::Calendar,
                              PanelID::CalendarUnlockedPopup,
                              PanelID::PlayerInfo,
                              PanelID::CalendarReward,
                              PanelID::RewardsPopup,
                              PanelID::EnergyInfo,
                              PanelID::Credits,
                              PanelID::PauseGame,
                              PanelID::VictoryPanel,
                              PanelID::MainHubProfileSection,
                              PanelID::IntroScreen};
    for (PanelID id : panels) {
        Log::Capture log;
        Orvel::UIPanel* panel = world.Stage().Manager().CreatePanel(id);
        ASSERT_NE(panel, nullptr) << Orvel::PanelIdName(id);
        EXPECT_EQ(log.Count(Log::Level::Error), 0) << Orvel::PanelIdName(id) << "\n" << log.Text();
        if (auto* credits = dynamic_cast<Orvel::UICreditsPanel*>(panel)) {
            credits->Initialize();
        }
        ScreenLayoutsExpectClean(world, *panel, Orvel::PanelIdName(id));
        world.Stage().Manager().ClosePanel(id);
        world.Stage().Frames(1);
    }
}

// The same holds for the popups that have no panel identifier and are built from their layout alone.
TEST(ScreenLayouts, PopupsWithoutIdentifierBuildCleanly) {
    ScreensWorld world;
    world.Stage().CheckAssets();
    for (const char* layout : {"Prefabs/Shop/TimeBoostPopup"}) {
        Log::Capture log;
        Engine::Object* object = world.Stage().Instantiate(layout, &world.Stage().Canvas());
        Orvel::UIPanel* panel = object != nullptr ? object->GetComponent<Orvel::UIPanel>() : nullptr;
        ASSERT_NE(panel, nullptr) << layout;
        EXPECT_EQ(log.Count(Log::Level::Error), 0) << layout << "\n" << log.Text();
        ScreenLayoutsExpectClean(world, *panel, layout);
        object->Destroy();
        world.Stage().Frames(1);
    }
}

} // namespace
} // namespace ScreensTests
