/*
 * Opens the hub on a test stage and writes down what it announces, so that the hub tests can
 * compare event order. Component registration comes first, then OpenHub builds both panels and
 * selects the game section, and only then can RecordHub attach, since it needs a live hub. Events
 * raised while opening therefore stay out of the log.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/support/UiFrameworkStage.h"
#include "progression/ProgressionComponents.h"
#include "screens/ScreensComponents.h"
#include "screens/hub/UIMainHubPanel.h"
#include "shell/app/OrvelApp.h"
#include "ui/carousel/UICarouselMenuPanel.h"
#include "ui/panels/UIManager.h"

namespace HubScreensTests {

/// The game's interface with the screens registered and the hub opened as the hub state opens it: the hub panel
/// initialised and shown, the carousel built, and the game section selected.
class HubStage : public ::testing::Test {
protected:
    HubStage() {
        Orvel::RegisterProgressionComponents(stage.Registry());
        Orvel::RegisterScreensComponents(stage.Registry());
    }

    Orvel::PlayerActionsManager& Actions() {
        return Orvel::OrvelApp::Instance().GetGlobalGameplayCore().PlayerActionsManager();
    }

    void OpenHub() {
        hub = stage.Manager().CreatePanel<Orvel::UIMainHubPanel>(Orvel::PanelID::MainHub);
        ASSERT_NE(hub, nullptr);
        hub->Initialize();
        hub->Show();
        carousel = stage.Manager().CreatePanel<Orvel::UICarouselMenuPanel>(Orvel::PanelID::CarouselMainMenu);
        ASSERT_NE(carousel, nullptr);
        carousel->Initialize();
        // One frame passes between building the carousel and the first selection; the longer wait
        // after it lets the slide settle before a test reads positions.
        stage.Frames(1);
        hub->SetHandleMenuState(Orvel::EMainHubSelection::Game);
        stage.Seconds(0.6f);
    }

    /// Every section event and player-action notice of the hub, in order.
    void RecordHub() {
        const auto note = [this](const char* name) {
            // The notes share &log as their first argument, so the address of each literal gives
            // every callback a distinct third one.
            return ZarnTools::Callback<>::Lambda(
                &log, [this, name] { log.emplace_back(name); }, reinterpret_cast<std::uintptr_t>(name));
        };
        hub->OnShopPressed.AddListener(note("shop"));
        hub->OnChallengeSelectionPressed.AddListener(note("challenge"));
        hub->OnGameSectionPressed.AddListener(note("game"));
        hub->OnQuestsSectionPressed.AddListener(note("quests"));
        hub->OnProfileSectionPressed.AddListener(note("profile"));
        Actions().OnPlayerActionPerformed.AddListener(
            ZarnTools::Callback<Orvel::EPlayerActionType>::Lambda(&log, [this](Orvel::EPlayerActionType action) {
                // Logs the enum's number, so pressing Challenge yields "challenge", then "action
                // 115".
                log.push_back("action " + std::to_string(static_cast<int>(action)));
            }));
    }

    UiFrameworkTests::Stage stage;
    // Closing the hub also removes its carousel, so call OpenHub again before using either
    // pointer.
    Orvel::UIMainHubPanel* hub = nullptr;
    Orvel::UICarouselMenuPanel* carousel = nullptr;
    std::vector<std::string> log;
};

} // namespace HubScreensTests
