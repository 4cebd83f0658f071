#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "game/screens/ScreensWorld.h"
#include "platform/clock/VirtualClock.h"
#include "progression/adverts/idle/EnergyManager.h"
#include "screens/hub/idle/UIMainHubButtonPanel.h"
#include "screens/hub/idle/UIPlayerInfoPanel.h"
#include "screens/hub/idle/UiMainHubButtonView.h"
#include "screens/settings/idle/UIEnergyInfoPanel.h"
#include "toolkit/save/SaveManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/numbers/UINumberLabel.h"
#include "ui/widgets/GlobalColors.h"

namespace ScreensTests {
namespace {

using Orvel::ECurrencyType;
using Orvel::PanelID;

std::string CounterText(Orvel::UIPlayerInfoPanel& panel, const char* path) {
    return At<Orvel::UINumberLabel>(panel, path).Text()->Text();
}

// The purse shows what the player holds when it opens, counts only the changed currency to its new amount, and
// hears nothing once it has closed.
TEST(IdlePlayerInfo, CountsEachCurrencyToItsChangeUntilClosed) {
    ScreensWorld world;
    Orvel::Inventory& inventory = world.App().GetInventory();
    inventory.AddCurrency(ECurrencyType::Gold, Engine::BigInt(250));
    inventory.AddCurrency(ECurrencyType::Battery, Engine::BigInt(3));
    inventory.AddCurrency(ECurrencyType::Vellorite, Engine::BigInt(7));
    const std::string gold = inventory.GetCurrencyAmount(ECurrencyType::Gold).ToString();

    auto& panel = world.Open<Orvel::UIPlayerInfoPanel>(PanelID::PlayerInfo);
    EXPECT_EQ(CounterText(panel, "Top/Row/Gold/Amount"), gold);
    EXPECT_EQ(CounterText(panel, "Top/Row/Batteries/Amount"), "3");
    EXPECT_EQ(CounterText(panel, "Top/Row/Vellorite/Amount"), "7");

    inventory.AddCurrency(ECurrencyType::Battery, Engine::BigInt(40));
    world.Stage().Seconds(0.3f);
    EXPECT_TRUE(At<Orvel::UINumberLabel>(panel, "Top/Row/Batteries/Amount").IsCounting()) << "it counts, not jumps";
    world.Stage().Seconds(1.2f);
    EXPECT_EQ(CounterText(panel, "Top/Row/Batteries/Amount"), "43");
    EXPECT_EQ(CounterText(panel, "Top/Row/Gold/Amount"), gold);
    EXPECT_EQ(CounterText(panel, "Top/Row/Vellorite/Amount"), "7");

    const std::size_t listeners = inventory.OnCurrencyChanged.ListenerCount();
    world.Stage().Manager().ClosePanel(PanelID::PlayerInfo);
    world.Stage().Frames(2);
    ASSERT_FALSE(world.IsOpen(PanelID::PlayerInfo));
    EXPECT_EQ(inventory.OnCurrencyChanged.ListenerCount(), listeners - 1);
}

/// The side menu of the purse panel, hidden and shown again as its owner would.
class IdleSideMenu : public ::testing::Test {
protected:
    IdleSideMenu()
        : panel(world.Open<Orvel::UIPlayerInfoPanel>(PanelID::PlayerInfo)),
          strip(At<Orvel::UIMainHubButtonPanel>(panel, "SideMenu")) {
        for (const char* name : NAMES) {
            buttons.push_back(&At<Orvel::UIButton>(panel, (std::string("SideMenu/") + name).c_str()));
        }
    }
    static float Alpha(Orvel::UIButton& button) {
        return button.GetObject().GetComponent<Engine::CanvasGroup>()->Alpha();
    }

    static constexpr const char* NAMES[] = {"Settings", "Achievements", "Upgrades", "Stock", "Help", "Exit"};
    ScreensWorld world;
    Orvel::UIPlayerInfoPanel& panel;
    Orvel::UIMainHubButtonPanel& strip;
    std::vector<Orvel::UIButton*> buttons;
};

// Shown, the strip fades in first; then its buttons appear from the last to the first, a tenth of a second apart;
// none can be pressed, and the caller is not told, until the first one's fade has ended. A strip that was hidden
// comes back with all its buttons.
TEST_F(IdleSideMenu, ShowFadesTheButtonsInFromTheLastAndFreesThemAtTheEnd) {
    strip.Hide(true, nullptr);
    ASSERT_FALSE(strip.GetObject().IsActiveSelf());

    int done = 0;
    strip.Show(false, [&done] { ++done; });
    ASSERT_TRUE(strip.GetObject().IsActiveSelf());
    const float stripAlphaAtStart = strip.GetObject().GetComponent<Engine::CanvasGroup>()->Alpha();
    EXPECT_EQ(stripAlphaAtStart, 0);
    std::vector<int> firstSeen(buttons.size(), -1);
    int stripShownAt = -1;
    for (int frame = 0; frame < 120 && done == 0; ++frame) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_TRUE(buttons[i]->GetObject().IsActiveInHierarchy()) << NAMES[i];
            EXPECT_FALSE(buttons[i]->IsInteractable()) << NAMES[i] << " before the show ended";
            if (firstSeen[i] < 0 && Alpha(*buttons[i]) > 0) {
                firstSeen[i] = frame;
            }
        }
        if (stripShownAt < 0 && strip.GetObject().GetComponent<Engine::CanvasGroup>()->Alpha() >= 1) {
            stripShownAt = frame;
        }
        world.Stage().Frames(1);
    }
    ASSERT_EQ(done, 1);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ASSERT_GE(firstSeen[i], 0) << NAMES[i];
        EXPECT_GE(firstSeen[i], stripShownAt) << NAMES[i] << " came before the strip";
        if (i + 1 < buttons.size()) {
            EXPECT_NEAR(firstSeen[i] - firstSeen[i + 1], 6, 1) << NAMES[i] << " follows " << NAMES[i + 1];
        }
        EXPECT_TRUE(buttons[i]->IsInteractable()) << NAMES[i];
    }
    world.Stage().Seconds(1);
    EXPECT_EQ(done, 1) << "told once";
}

// Hiding fades the strip out, and a show that was still running stops with it: its buttons are gone and its
// caller is never told.
TEST_F(IdleSideMenu, HideStopsARunningShow) {
    int done = 0;
    strip.Show(false, [&done] { ++done; });
    world.Stage().Seconds(0.35f);
    strip.Hide(false, nullptr);
    world.Stage().Seconds(1);
    EXPECT_FALSE(strip.GetObject().IsActiveSelf());
    EXPECT_EQ(done, 0);
    for (Orvel::UIButton* button : buttons) {
        EXPECT_FALSE(button->IsInteractable());
    }
}

// Each entry knows its kind, and glows orange while active and white again by default, icons and caption alike.
TEST_F(IdleSideMenu, AnEntryTurnsOrangeWhenActive) {
    using Orvel::EMainHubButton;
    const EMainHubButton kinds[] = {EMainHubButton::Settings, EMainHubButton::Achievements, EMainHubButton::Upgrades,
                                    EMainHubButton::Stock,    EMainHubButton::Help,         EMainHubButton::Exit};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto& view = *buttons[i]->GetObject().GetComponent<Orvel::UiMainHubButtonView>();
        EXPECT_EQ(view.ButtonType(), kinds[i]) << NAMES[i];
        EXPECT_EQ(view.Button(), buttons[i]);
    }
    auto& view = *buttons[2]->GetObject().GetComponent<Orvel::UiMainHubButtonView>();
    const auto colours = [&] {
        std::vector<Engine::Color> seen;
        for (const char* part : {"Icon", "Arrow", "Caption"}) {
            seen.push_back(buttons[2]->GetObject().Find(part)->GetComponent<Engine::Graphic>()->GetColor());
        }
        return seen;
    };
    view.SetActive();
    for (const Engine::Color& colour : colours()) {
        EXPECT_EQ(colour, Orvel::GlobalColors::ActiveOrange);
    }
    view.SetDefault();
    for (const Engine::Color& colour : colours()) {
        EXPECT_EQ(colour, Orvel::GlobalColors::DefaultIdle);
    }
}

/// The energy popup over an energy manager on a clock the test moves.
class IdleEnergyInfo : public ::testing::Test {
protected:
    IdleEnergyInfo() : clock(Engine::DateTime::FromParts(2026, 3, 10, 12, 0).UnixMicroseconds()) {
        clock.SetUtcOffset(0);
    }
    Orvel::UIEnergyInfoPanel& Open(const Orvel::EnergyManager* manager) {
        auto* panel = world.Stage().Manager().CreatePanel<Orvel::UIEnergyInfoPanel>(PanelID::EnergyInfo);
        EXPECT_NE(panel, nullptr);
        panel->SetEnergyManager(manager);
        panel->Show();
        world.Stage().Seconds(0.5f);
        return *panel;
    }
    std::string Timer(Orvel::UIEnergyInfoPanel& panel) { return At<Orvel::UILabel>(panel, TIMER).Text(); }
    Orvel::UIButton& Watch(Orvel::UIEnergyInfoPanel& panel) { return At<Orvel::UIButton>(panel, WATCH); }

    static constexpr const char* TIMER = "Frame/Window/Timer/Time";
    static constexpr const char* WATCH = "Frame/Window/Watch";
    ScreensWorld world;
    Platform::VirtualClock clock;
};

// With energy below its cap and a refill counted from ten minutes ago, the popup counts down what is left of the
// hour, second by second, and offers the video; without a running refill it shows zeros and offers nothing.
TEST_F(IdleEnergyInfo, CountsDownTheRestOfTheHourWhileTheRefillRuns) {
    Orvel::EnergyManager energy(world.App().GetInventory(), world.App().GetAchievementManager(), &clock);
    // What a run ten minutes ago saved: the energy clock runs 59 minutes ahead of the local one.
    const Engine::DateTime started =
        Engine::DateTime::FromUnixMicroseconds(clock.UtcNowMicros()) + Engine::TimeSpan::FromMinutes(59 - 10);
    ZarnTools::SaveManager::Get().SaveString(Orvel::EnergyManager::PLAYER_ENERGY_TIMER, started.ToString());
    energy.Initialize();
    ASSERT_TRUE(energy.CounterActivated());

    auto& panel = Open(&energy);
    EXPECT_EQ(Timer(panel), "00h 49m 59s");
    EXPECT_TRUE(Watch(panel).IsInteractable());
    clock.Advance(95LL * 1000 * 1000);
    world.Stage().Frames(1);
    EXPECT_EQ(Timer(panel), "00h 48m 24s");

    world.Stage().Manager().ClosePanel(PanelID::EnergyInfo);
    world.Stage().Frames(2);
    auto& idle = Open(nullptr);
    EXPECT_EQ(Timer(idle), "00h 00m 00s");
    EXPECT_FALSE(Watch(idle).IsInteractable());
}

} // namespace
} // namespace ScreensTests
