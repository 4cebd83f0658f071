/*
 * Checks the animator from XML text to the values it writes on objects. Most of the state logic
 * runs on a small popup scene advanced by hand, so each test chooses its own time steps. One test
 * instead loads the animation files from the assets folder and runs frames through the runtime,
 * and the last feeds in broken XML and reads the captured log. Exact comparisons are used where a
 * state must land on its last key, whatever the step size.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/data/AssetPaths.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestSupport.h"
#include "platform/log/Log.h"

namespace Engine {
namespace AnimatorTests {

// Opening and Closing run once and pass on through next, while Pulse loops and names no next
// state. Open has no tracks, so the values left by Opening stay in place. The Close transition
// names no source state, whereas the other two can be taken only from the state they name.
constexpr std::string_view POPUP = R"(<Animator start="Closed">
  <State name="Closed">
    <Track property="Scale"><Key time="0" value="0"/></Track>
    <Track target="Shade" property="GroupAlpha"><Key time="0" value="0"/></Track>
  </State>
  <State name="Opening" next="Open">
    <Track property="Scale">
      <Key time="0" value="0.5"/>
      <Key time="0.2" value="1.1" ease="OutQuad"/>
      <Key time="0.3" value="1" ease="InOutSine"/>
    </Track>
    <Track target="Shade" property="GroupAlpha">
      <Key time="0" value="0"/>
      <Key time="0.3" value="0.6" ease="Linear"/>
    </Track>
    <Track property="Position"><Key time="0" value="0 -40"/><Key time="0.3" value="0 0"/></Track>
  </State>
  <State name="Open"/>
  <State name="Pulse" loop="true">
    <Track property="Rotation">
      <Key time="0" value="0"/><Key time="0.5" value="10" ease="Linear"/><Key time="1" value="0" ease="Linear"/>
    </Track>
  </State>
  <State name="Closing" next="Closed">
    <Track property="Scale"><Key time="0" value="1"/><Key time="0.15" value="0" ease="InBack"/></Track>
    <Track target="Shade" property="Active"><Key time="0" value="true"/><Key time="0.15" value="false"/></Track>
  </State>
  <Transition trigger="Open" from="Closed" to="Opening"/>
  <Transition trigger="Close" to="Closing"/>
  <Transition trigger="Pulse" from="Open" to="Pulse"/>
</Animator>)";

struct PopupScene {
    PopupScene() {
        // Position keys are offsets from this resting place: the first key of Opening, 0 -40, puts
        // the popup at y 300 - 40 = 260, and the last, 0 0, brings it back to 300.
        popup.GetComponent<RectTransform>()->SetAnchoredPosition({0, 300});
        // The object's name has to match the target named by the tracks in POPUP.
        scene.Add("Shade", {100, 100}, &popup).AddComponent<CanvasGroup>();
        animator.SetController(AnimatorController::Parse(POPUP, "Popup.xml"));
        // The listener captures this, so the fixture must stay where it was built.
        animator.AddStateEndedListener(popup, [this](const std::string& state) { ended.push_back(state); });
    }
    // Rounds up to whole steps: Run(0.5, 0.07) advances 8 times, 0.56 seconds in all, because 7
    // steps reach only 0.49.
    void Run(float seconds, float step) {
        for (float t = 0; t < seconds; t += step) {
            animator.Advance(step);
        }
    }
    // Members are initialised in the order they are declared: popup needs scene, and animator
    // needs popup. Reordering them would use an object before it exists.
    UiTests::UiScene scene;
    Object& popup = scene.Add("Popup", {600, 600});
    Animator& animator = popup.AddComponent<Animator>();
    std::vector<std::string> ended;
};

TEST(Animator, MovesThroughStatesOnTriggersAndLandsOnEndValues) {
    PopupScene s;
    Object& shade = *s.popup.Find("Shade");
    ASSERT_TRUE(s.animator.IsInState("Closed"));
    EXPECT_EQ(s.popup.LocalScale().x, 0) << "the start state shows at once";

    s.animator.SetTrigger("Pulse");
    s.animator.Advance(0.1f);
    EXPECT_TRUE(s.animator.IsInState("Closed")) << "no transition from here takes that trigger";
    EXPECT_TRUE(s.animator.IsTriggerSet("Pulse"));
    // An unused trigger stays set. Without this reset, Pulse would fire as soon as Open is reached
    // and the checks on the Open state below would fail.
    s.animator.ResetTrigger("Pulse");

    s.animator.SetTrigger("Open");
    s.animator.Advance(0.07f);
    EXPECT_TRUE(s.animator.IsInState("Opening"));
    EXPECT_FALSE(s.animator.IsTriggerSet("Open")) << "the transition took it";
    EXPECT_GT(s.popup.LocalScale().x, 0.5f);
    EXPECT_LT(s.popup.GetComponent<RectTransform>()->AnchoredPosition().y, 300);
    // Steps of 0.07 never hit the last key at 0.3 exactly, so the exact checks below show that the
    // end values are applied and not merely approached.
    s.Run(0.5f, 0.07f);
    EXPECT_TRUE(s.animator.IsInState("Open"));
    EXPECT_EQ(s.popup.LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(shade.GetComponent<CanvasGroup>()->Alpha(), 0.6f);
    EXPECT_EQ(s.popup.GetComponent<RectTransform>()->AnchoredPosition(), (Vec2{0, 300})) << "back at rest";
    // Only a state that played to its end is reported. Closed was left by a transition and Open is
    // still current, so neither is in the list.
    EXPECT_EQ(s.ended, (std::vector<std::string>{"Opening"}));

    s.animator.SetTrigger("Close");
    s.Run(1, 0.05f);
    EXPECT_TRUE(s.animator.IsInState("Closed"));
    EXPECT_EQ(s.popup.LocalScale().x, 0);
    // Closed has no Active track, so the false written by the last key of Closing remains.
    EXPECT_FALSE(shade.IsActiveSelf());
    EXPECT_EQ(s.ended, (std::vector<std::string>{"Opening", "Closing"}));
}

TEST(Animator, LoopsWrapAndPlayJumpsToAState) {
    PopupScene s;
    ASSERT_TRUE(s.animator.Play("Pulse"));
    s.Run(1.25f, 0.25f);
    // Five steps of 0.25 make 1.25 seconds, which wraps to 0.25 in the one-second loop. That is
    // halfway to the key at 0.5 with value 10, hence 5.
    EXPECT_FLOAT_EQ(s.popup.LocalRotation(), 5);
    EXPECT_TRUE(s.ended.empty()) << "a loop never ends";
    Log::Capture log;
    EXPECT_FALSE(s.animator.Play("Missing"));
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
    // A failed Play logs one error and leaves the current state alone.
    EXPECT_TRUE(s.animator.IsInState("Pulse"));
}

TEST(Animator, ShippedAnimationsReadAndAPopupSpringsOpen) {
    const std::filesystem::path assets = std::filesystem::path(ORVEL_TEST_DATA) / ".." / ".." / "assets";
    AssetPaths paths;
    paths.AddRoot(assets);
    AnimatorLibrary library(paths);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Animations")) {
        // The library is asked for names without the extension, so every entry in this folder has
        // to be a readable animation.
        const std::string name = "Animations/" + entry.path().stem().string();
        EXPECT_NE(library.Find(name), nullptr) << name;
        ++files;
    }
    EXPECT_GE(files, 3);

    UiTests::UiScene scene;
    // The runtime is given a pointer only. The library is declared before the scene and is
    // therefore destroyed after it.
    scene.runtime.SetService<AnimatorLibrary>(&library);
    Object& popup = scene.Add("Popup", {1080, 1920});
    const auto& group = popup.AddComponent<CanvasGroup>();
    Object& window = scene.Add("Window", {700, 800}, &popup);
    auto& animator = popup.AddComponent<Animator>();
    animator.SetControllerName("Animations/Popup");
    // Set by the start state as soon as the controller is named, before any frame has run.
    EXPECT_EQ(window.LocalScale().x, 0.6f);
    EXPECT_EQ(group.Alpha(), 0);
    animator.SetTrigger("Open");
    float largest = 0;
    // Thirty frames cover half a second. The peak is recorded on the way, since the final scale of
    // 1 would not reveal an overshoot.
    for (int frame = 0; frame < 30; ++frame) {
        scene.runtime.Step(1.0f / 60);
        largest = std::max(largest, window.LocalScale().x);
    }
    EXPECT_TRUE(animator.IsInState("Shown"));
    EXPECT_GT(largest, 1.03f) << "it overshoots a little";
    EXPECT_EQ(window.LocalScale().x, 1);
    EXPECT_EQ(group.Alpha(), 1);
    scene.runtime.SetService<AnimatorLibrary>(nullptr);
}

TEST(Animator, FaultsInAnAnimationFileNameItsLine) {
    struct Case {
        std::string_view xml;
        std::string_view where;
    };
    // Each text holds one broken spot on a known line, and where is the piece of the message that
    // must appear. The unclosed State pins just the file and line, leaving the parser's wording
    // free.
    const Case cases[] = {
        {"<Animator>\n<State name=\"A\">\n<Track property=\"Size\"><Key time=\"0\" value=\"1\"/></Track>\n</State>"
         "</Animator>",
         "Bad.xml:3: unknown property 'Size'"},
        {"<Animator>\n<State name=\"A\">\n<Track property=\"Scale\">\n<Key time=\"0\" value=\"1\" ease=\"Wobbly\"/>"
         "</Track></State></Animator>",
         "Bad.xml:4: unknown ease"},
        {"<Animator>\n<State name=\"A\" next=\"B\"/>\n</Animator>", "Bad.xml:2: next names no state: 'B'"},
        {"<Animator>\n<State name=\"A\"/>\n<Transition to=\"A\"/></Animator>", "Bad.xml:3: a transition needs"},
        {"<Animator>\n<State name=\"A\">\n<Track property=\"Alpha\"><Key time=\"1\" value=\"1\"/>\n"
         "<Key time=\"0.5\" value=\"x\"/></Track></State></Animator>",
         "Bad.xml:4: a key needs a time"},
        {"<Animator>\n<State name=\"A\"></Animator>", "Bad.xml:2"},
    };
    for (const Case& c : cases) {
        Log::Capture log;
        EXPECT_EQ(AnimatorController::Parse(c.xml, "Bad.xml"), nullptr) << c.where;
        EXPECT_TRUE(log.Contains(c.where)) << log.Text();
    }
}

} // namespace AnimatorTests
} // namespace Engine
