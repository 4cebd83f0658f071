/*
 * Checks labels, buttons, switchers and button animations on a live stage, calling the controls
 * directly and reading back what they show and what their listeners heard. Labels are built from
 * components by hand, while the other controls come from prefabs whose children are looked up by
 * name, so renaming a child there breaks a test here. The listeners capture locals of the test
 * body by reference, so their events may be raised only while that body runs.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/support/UiFrameworkStage.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/controls/UISwitcher.h"

namespace UiFrameworkTests {
namespace {

using Orvel::EUIButtonState;

class ControlsTest : public ::testing::Test {
protected:
    /// A label of a text field on its object, with a second field on a child.
    Orvel::UILabel& MakeLabel() {
        Engine::Object& object = stage.Runtime().CreateObject("Label", &stage.Canvas());
        object.AddComponent<Engine::RectTransform>();
        object.AddComponent<Engine::Label>();
        Engine::Object& child = stage.Runtime().CreateObject("Inner", &object);
        child.AddComponent<Engine::RectTransform>();
        // Each call overwrites this pointer, so after several labels it refers to the child of the
        // last one made.
        inner = &child.AddComponent<Engine::Label>();
        return object.AddComponent<Orvel::UILabel>();
    }

    Stage stage;
    Engine::Label* inner = nullptr;
};

TEST_F(ControlsTest, LabelsFollowTheLanguageOnlyWhenKeyed) {
    Orvel::UILabel& keyed = MakeLabel();
    Orvel::UILabel& literal = MakeLabel();
    Orvel::UILabel& rewritten = MakeLabel();
    keyed.SetLocalizationKey("simple_yes");
    literal.SetRawText("1250");
    rewritten.SetLocalizationKey("simple_no");
    rewritten.SetRawText("x2");
    EXPECT_EQ(keyed.Text(), "Yes");
    EXPECT_EQ(inner->Text(), "") << "the label's own field wins over its children's";

    // The new language shows without a frame being stepped. The rewritten label loses its x2 to
    // the Polish text of simple_no, while the literal one has no key to look up and stays 1250.
    stage.Localization().ChangeLanguage(Orvel::ELanguage::pl_pl);
    EXPECT_EQ(keyed.Text(), "Tak");
    EXPECT_EQ(literal.Text(), "1250");
    EXPECT_EQ(rewritten.Text(), "Nie") << "a literal text keeps the key set before it";
    EXPECT_EQ(rewritten.GetLocalizationKey(), "simple_no");
}

TEST_F(ControlsTest, ButtonsTellTheirPressAndVisualState) {
    Engine::Object* object = stage.Instantiate("Prefabs/Shared/ButtonGreen");
    auto* button = object->GetComponent<Orvel::UIButton>();
    std::vector<EUIButtonState> states;
    Orvel::UIButton* pressed = nullptr;
    button->OnVisualStateChanged.AddListener(
        ZarnTools::Callback<EUIButtonState>::Lambda(this, [&](EUIButtonState s) { states.push_back(s); }));
    button->OnPressed.AddListener(ZarnTools::Callback<Orvel::UIButton&>::Lambda(
        this, [&](Orvel::UIButton& b) { pressed = &b; }, 1));

    struct Case {
        EUIButtonState state;
        bool force;
        std::size_t events;
    };
    // The events column is a running total, not a gain per call. Selected is told once, its repeat
    // is swallowed because nothing changed, force tells it anyway, and Disabled is a real change:
    // 1, 1, 2, 3.
    for (const Case& c : std::vector<Case>{{EUIButtonState::Selected, false, 1},
                                           {EUIButtonState::Selected, false, 1},
                                           {EUIButtonState::Selected, true, 2},
                                           {EUIButtonState::Disabled, false, 3}}) {
        button->SetVisualState(c.state, c.force);
        EXPECT_EQ(states.size(), c.events);
    }
    // Idle is stored here without an event, so the unforced call after it finds the state
    // unchanged and stays silent too. The total holds at 3 although the state went from Disabled
    // to Idle.
    button->SetState(EUIButtonState::Idle);
    button->SetVisualState(EUIButtonState::Idle, false);
    EXPECT_EQ(states.size(), 3u) << "a state stored directly tells no one, then or later";
    EXPECT_TRUE(button->IsInteractable()) << "the look never stops a press";

    button->Click();
    EXPECT_EQ(pressed, button);
    EXPECT_EQ(button->Label(), object->Find("Caption")->GetComponent<Orvel::UILabel>());

    button->OnPointerEnter({});
    button->OnPointerDown({});
    // Gives the animator time to act on the pointer calls before its state and the overriding
    // sprite are read.
    stage.Frames(2);
    EXPECT_TRUE(button->Animator()->IsInState("Pressed")) << "the caption sinks with the face";
    EXPECT_EQ(object->GetComponent<Engine::Image>()->OverrideSpriteName(), "ui/button_green_pressed");

    // Hiding clears both the object's own active flag and the button's interactable one, and
    // showing restores both.
    button->Hide();
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_FALSE(button->Interactable());
    button->Show();
    EXPECT_TRUE(object->IsActiveSelf() && button->Interactable());
}

TEST_F(ControlsTest, SwitchersWrapAroundAndClampTheirStart) {
    Engine::Object* object = stage.Instantiate("Prefabs/Shared/Switcher");
    auto* switcher = object->GetComponent<Orvel::UISwitcher>();
    std::vector<int> told;
    // Must be added before Initialize, which reports its starting index as well: four presses
    // leave five entries.
    switcher->OnValueChanged.AddListener(ZarnTools::Callback<int>::Lambda(this, [&](int i) { told.push_back(i); }));
    // The start of 5 lies past the last of three options and is clamped to index 2. Next then
    // wraps to 0, and the three Prev presses give 2 (wrapped again), 1 and 0.
    switcher->Initialize({"simple_yes", "simple_no", "simple_accept"}, 5);
    const auto press = [&](const char* path) {
        object->Find(path)->GetComponent<Orvel::UIButton>()->Click();
    };
    press("Next");
    press("Prev");
    press("Prev");
    press("Prev");
    EXPECT_EQ(told, (std::vector<int>{2, 0, 2, 1, 0}));
    EXPECT_EQ(object->Find("Value/Label")->GetComponent<Orvel::UILabel>()->Text(), "Yes");
}

TEST_F(ControlsTest, ButtonAnimationsPlayOnlyInTheStartsTheyAreFor) {
    struct Case {
        const char* returns;
        bool always;
        bool before;
        bool after;
    };
    // A missing count and a stored 0 give the same result, and 1 swaps the before and after
    // buttons. The null case has to come first, because it writes nothing and would otherwise see
    // the count an earlier case had stored.
    for (const Case& c :
         std::vector<Case>{{nullptr, true, true, false}, {"0", true, true, false}, {"1", true, false, true}}) {
        if (c.returns != nullptr) {
            stage.Store().SetString("PLAYER_RETURN_COUNT", c.returns);
        }
        // Instantiated anew for each case, after the count is stored, so the buttons cannot start
        // with the previous case's value.
        Engine::Object* buttons = stage.Instantiate("Prefabs/UiFramework/PulsingButtons");
        stage.Frames(1);
        const auto animates = [&](const char* path) {
            const auto* animator = buttons->Find(path)->GetComponent<Engine::Animator>();
            // Both conditions must hold: an enabled animator with another culling mode counts as
            // not animating.
            return animator->IsEnabled() && animator->Culling() == Engine::AnimatorCulling::AlwaysAnimate;
        };
        EXPECT_EQ(animates("Always"), c.always) << (c.returns ? c.returns : "first start");
        EXPECT_EQ(animates("BeforeFirstStart"), c.before) << (c.returns ? c.returns : "first start");
        EXPECT_EQ(animates("AfterFirstStart"), c.after) << (c.returns ? c.returns : "first start");
        buttons->Destroy();
    }
}

} // namespace
} // namespace UiFrameworkTests
