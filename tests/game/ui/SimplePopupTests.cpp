/*
 * Presses the shared popup's buttons and watches its animation in stepped time. Time passes only
 * when a test steps the stage, so a test can look at the state between a press and its effect. One
 * fixture takes the popup from the manager, as game code would, and gathers its answers through a
 * listener. The other puts the animation component on a bare animator and follows the triggers and
 * the end callback directly.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "game/ui/support/UiFrameworkStage.h"
#include "platform/log/Log.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/PopupAnimation.h"
#include "ui/popups/UISimplePopup.h"

namespace UiFrameworkTests {
namespace {

using Orvel::EPopupMode;
using Orvel::ESimplePopupResult;

/// The shared popup as a caller takes it, with the answers it gave.
class SimplePopupTest : public ::testing::Test {
protected:
    // Fills the popup with localized texts and records each answer in results. The listener does
    // nothing else, so the popup stays open after an answer until a test calls Close().
    Orvel::UISimplePopup& Open(EPopupMode mode) {
        Orvel::UISimplePopup* popup = stage.Manager().GetSimplePopupPanel();
        EXPECT_NE(popup, nullptr);
        popup->Initialize(mode, "quit_title", "quit_description", true, true);
        popup->OnPopupResult.AddListener(ZarnTools::Callback<ESimplePopupResult>::Lambda(
            this, [this](ESimplePopupResult result) { results.push_back(result); }));
        return *popup;
    }
    Orvel::UIButton& Button(Orvel::UISimplePopup& popup, const char* path) {
        return *popup.GetObject().Find(path)->GetComponent<Orvel::UIButton>();
    }

    Stage stage;
    std::vector<ESimplePopupResult> results;
};

constexpr const char* CONFIRM = "Frame/Window/Buttons/Confirm";
constexpr const char* CANCEL = "Frame/Window/Buttons/Cancel";
constexpr const char* CLOSE = "Frame/Window/CloseButton";

TEST_F(SimplePopupTest, TwoQuickPressesGiveOneAnswerAfterTheFade) {
    Orvel::UISimplePopup& popup = Open(EPopupMode::YesNo);
    // Lets the opening finish before the press; the animation drops a close that is asked for
    // while it still runs.
    stage.Seconds(0.5f);
    Button(popup, CONFIRM).Click();
    Button(popup, CANCEL).Click();
    EXPECT_TRUE(results.empty()) << "the answer waits for the fade";
    stage.Seconds(0.5f);
    // Exactly one answer, from the first press: the Cancel press came while the popup was already
    // on its way out and adds nothing.
    EXPECT_EQ(results, std::vector<ESimplePopupResult>{ESimplePopupResult::Yes});
    EXPECT_NE(stage.Manager().GetPanel(Orvel::PanelID::SimplePopup), nullptr) << "the listener closes it, not itself";
}

// The close button answers No in both modes, even in Ok mode, where there is no Cancel button. Yes
// in YesNo mode is covered by the test above.
TEST_F(SimplePopupTest, EachButtonAnswersInEachMode) {
    struct Case {
        EPopupMode mode;
        const char* button;
        ESimplePopupResult answer;
    };
    for (const Case& c : std::vector<Case>{{EPopupMode::Ok, CONFIRM, ESimplePopupResult::Yes},
                                           {EPopupMode::Ok, CLOSE, ESimplePopupResult::No},
                                           {EPopupMode::YesNo, CANCEL, ESimplePopupResult::No},
                                           {EPopupMode::YesNo, CLOSE, ESimplePopupResult::No}}) {
        // The answers gather across cases, and the comparison below expects exactly one.
        results.clear();
        Orvel::UISimplePopup& popup = Open(c.mode);
        stage.Seconds(0.4f);
        Button(popup, c.button).Click();
        stage.Seconds(0.4f);
        EXPECT_EQ(results, std::vector<ESimplePopupResult>{c.answer}) << c.button;
        // Without this the next Open would get the popup that is still open, as the manager
        // returns the same one.
        popup.Close();
        stage.Frames(1);
    }
}

TEST_F(SimplePopupTest, FillsItsTextsAndTheButtonsOfItsMode) {
    Orvel::UISimplePopup& popup = Open(EPopupMode::Ok);
    // Reads the key and not the shown text, so these checks do not depend on the wording of a
    // translation.
    const auto caption = [&](const char* path) {
        return Button(popup, path).Label()->GetLocalizationKey();
    };
    EXPECT_EQ(popup.GetObject().Find("Frame/Window/Ribbon/Title")->GetComponent<Engine::Label>()->Text(), "Quit?");
    EXPECT_FALSE(popup.GetObject().Find(CANCEL)->IsActiveSelf());
    EXPECT_EQ(caption(CONFIRM), "simple_accept");

    // Asked again while it is open, for a yes or no: the same popup, its No button back.
    EXPECT_EQ(stage.Manager().GetSimplePopupPanel(), &popup);
    // With false for the title it is shown exactly as given, while "quit_title" above was looked
    // up and came out as "Quit?".
    popup.Initialize(EPopupMode::YesNo, "Mixing…", "quit_description", false, true);
    EXPECT_TRUE(popup.GetObject().Find(CANCEL)->IsActiveSelf());
    EXPECT_EQ(caption(CONFIRM), "simple_yes");
    EXPECT_EQ(caption(CANCEL), "simple_no");
    EXPECT_EQ(popup.GetObject().Find("Frame/Window/Ribbon/Title")->GetComponent<Engine::Label>()->Text(), "Mixing…");
}

/// A popup animation on an animator without states, so that the triggers it fires stay to be seen.
class PopupAnimationTest : public ::testing::Test {
protected:
    // The component fires Open by itself on its first frame. The constructor lets that frame pass
    // and clears the trigger, so a trigger seen later comes from the test's own calls.
    PopupAnimationTest() {
        Engine::Object& object = stage.Runtime().CreateObject("Popup");
        animator = &object.AddComponent<Engine::Animator>();
        animation = &object.AddComponent<Orvel::PopupAnimation>();
        animation->OnCloseAnimationEnd.AddListener(ZarnTools::Callback<>::Lambda(this, [this] { ++ended; }));
        stage.Frames(1);
        animator->ResetTrigger("Open");
    }

    /// Seconds from now until the close trigger fires and until the end is told, stepping frame by frame.
    std::pair<float, float> TimeClose(float delay) {
        // -1 means not seen yet. The loop gives up after 61 frames, and a time that is still -1
        // then fails the comparison in the caller.
        float closedAt = -1;
        float endedAt = -1;
        animation->CloseAnimation(delay);
        for (int frame = 0; frame <= 60 && endedAt < 0; ++frame) {
            const float now = static_cast<float>(frame) * FRAME;
            // Looked at before the frame is stepped, so frame 0 shows what the request did at
            // once. The trigger stays set, hence only the first sighting is kept.
            if (closedAt < 0 && animator->IsTriggerSet("Close")) {
                closedAt = now;
            }
            // Relies on the caller having set ended to 0; a count left from an earlier run would
            // end the loop at frame 0.
            if (ended > 0) {
                endedAt = now;
            }
            stage.Frames(1);
        }
        return {closedAt, endedAt};
    }

    Stage stage;
    Engine::Animator* animator = nullptr;
    Orvel::PopupAnimation* animation = nullptr;
    int ended = 0;
};

TEST_F(PopupAnimationTest, ClosesAfterItsDelayAndEndsOnceAfterTheCloseDelay) {
    struct Case {
        float delay;
        float closeAt;
        float endAt;
    };
    // The end comes 0.17 seconds after the close trigger, whatever the delay: 0.5 + 0.17 = 0.67.
    for (const Case& c : std::vector<Case>{{0, 0, 0.17f}, {0.5f, 0.5f, 0.67f}}) {
        ended = 0;
        // The trigger outlives the case before; left set, it would make the second case report a
        // close at 0 instead of 0.5.
        animator->ResetTrigger("Close");
        const auto [closedAt, endedAt] = TimeClose(c.delay);
        // Times are seen only on whole frames, so they can be late by up to one. At 60 frames a
        // second, 0.17 seconds is 10.2 frames and shows up at frame 11, about 0.183.
        EXPECT_NEAR(closedAt, c.closeAt, 1.5f * FRAME) << c.delay;
        EXPECT_NEAR(endedAt, c.endAt, 1.5f * FRAME) << c.delay;
        // Runs on past the end, so that a second end callback would be counted.
        stage.Seconds(0.5f);
        EXPECT_EQ(ended, 1) << c.delay;
        EXPECT_FALSE(animation->IsAnimating());
    }
}

TEST_F(PopupAnimationTest, DropsRequestsWhileItAnimatesOrIsInactive) {
    animation->OpenAnimation();
    animation->CloseAnimation(0);
    EXPECT_FALSE(animator->IsTriggerSet("Close")) << "a close during the open is dropped";
    stage.Seconds(0.2f);
    EXPECT_FALSE(animation->IsAnimating());
    // The opening is over by now, so only the inactive object can be the reason for the next
    // request being dropped.
    animation->GetObject().SetActive(false);
    animation->CloseAnimation(0);
    EXPECT_FALSE(animator->IsTriggerSet("Close")) << "an inactive popup ignores it";

    Engine::Object& later = stage.Runtime().CreateObject("Later");
    // Switched off before the components are added, so the animation has had no active frame when
    // the two frames below pass.
    later.SetActive(false);
    auto& laterAnimator = later.AddComponent<Engine::Animator>();
    later.AddComponent<Orvel::PopupAnimation>();
    stage.Frames(2);
    EXPECT_FALSE(laterAnimator.IsTriggerSet("Open")) << "the first frame's open waits for the object";
    later.SetActive(true);
    // One active frame is enough: the held-back open is not lost but fires as soon as the object
    // runs.
    stage.Frames(1);
    EXPECT_TRUE(laterAnimator.IsTriggerSet("Open"));
}

} // namespace
} // namespace UiFrameworkTests
