/*
 * Checks the tutorial's dialog, its shadow panel and the layouts that go with them. Most of it is
 * about one conversion: a place given as fractions of the screen, counted from the lower left,
 * becomes an offset from the centre on the 1080 by 1920 reference. The arrow, the highlight and
 * the shadow's opening are all held to it, and a tile's fractions come from the game camera
 * through the shared ActiveGameLinks. The fixture gives a test its own stage, and panels are made
 * on that stage's manager.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/screens/MireldaStage.h"
#include "platform/log/Log.h"
#include "screens/common/ActiveGameLinks.h"
#include "screens/tutorial/UIShadowTutorialPanel.h"
#include "screens/tutorial/UITutorialDialog.h"
#include "ui/controls/UIButton.h"
#include "ui/panels/UIManager.h"

namespace MireldaTests {
namespace {

using Orvel::ETutorialArrow;
using Orvel::PanelID;
using Orvel::UITutorialDialog;

class TutorialDialogTest : public ::testing::Test {
protected:
    UITutorialDialog& Dialog() {
        auto* dialog = stage.Manager().CreatePanel<UITutorialDialog>(PanelID::TutorialDialog);
        // EXPECT and not ASSERT, which gtest allows only in functions that return void.
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    Engine::Vec2 PlaceOf(Orvel::UIPanel& panel, const char* path) {
        return panel.GetObject().Find(path)->GetComponent<Engine::RectTransform>()->AnchoredPosition();
    }

    MireldaStage stage;
};

// The arrow is drawn pointing down; positions are normalized on the 1080 by 1920 reference, and the aspect
// correction stretches the height on a taller screen (2400 / 1080 / 1.777778, about 1.25).
TEST_F(TutorialDialogTest, TurnsAndPlacesTheArrowOnTheReference) {
    struct Case {
        ETutorialArrow arrow;
        float x, y;
        bool correct;
        int screenHeight;
        // Turned counterclockwise from the drawn direction: 90 points right, 180 up and 270 left.
        float degrees;
        Engine::Vec2 place;
    };
    UITutorialDialog& dialog = Dialog();
    // The offset is (x - 0.5) * 1080 and (y - 0.5) * 1920. In the second case that gives -0.25 *
    // 1080 = -270 and 0.25 * 1920 = 480. The third is corrected on a screen 2400 high, so 480 *
    // 1.25 = 600. The last asks for the correction at 1920, where the factor is 1 and -960 stays
    // as it is.
    for (const Case& c : std::vector<Case>{{ETutorialArrow::Left, 0.5f, 0.5f, false, 1920, 270, {0, 0}},
                                           {ETutorialArrow::Up, 0.25f, 0.75f, false, 1920, 180, {-270, 480}},
                                           {ETutorialArrow::Right, 0.5f, 0.75f, true, 2400, 90, {0, 600}},
                                           {ETutorialArrow::Down, 1, 0, true, 1920, 0, {540, -960}}}) {
        // Set before SetArrow, because the correction depends on the screen's height at that call.
        stage.Runtime().GetScreen().height = c.screenHeight;
        dialog.SetArrow(c.arrow, c.x, c.y, true, c.correct);
        const Engine::Object& arrow = *dialog.GetObject().Find("Arrow");
        EXPECT_FLOAT_EQ(arrow.LocalRotation(), c.degrees);
        const Engine::Vec2 place = PlaceOf(dialog, "Arrow");
        EXPECT_NEAR(place.x, c.place.x, 0.5f);
        EXPECT_NEAR(place.y, c.place.y, 0.5f);
        EXPECT_TRUE(dialog.IsArrowVisible());
    }
    // The same call also hides the arrow, through its fourth argument.
    dialog.SetArrow(ETutorialArrow::Left, 0.5f, 0.5f, false, false);
    EXPECT_FALSE(dialog.IsArrowVisible());
}

// The dialog is initialised at every use; each press still continues once, by the button or by the blocker.
TEST_F(TutorialDialogTest, TheButtonAndTheBlockerEachContinueOnceHoweverOftenItIsInitialised) {
    UITutorialDialog& dialog = Dialog();
    int continues = 0;
    dialog.OnContinuePressed.AddListener(ZarnTools::Callback<>::Lambda(this, [&] { ++continues; }));
    dialog.Initialize();
    // The second call is the point of the test: if it added another listener to the buttons, a
    // single click would count twice.
    dialog.Initialize();
    dialog.Show();
    EXPECT_FALSE(dialog.GetObject().Find("Content/MessageBox/Bubble/Continue")->IsActiveSelf());
    dialog.ShowContinueButton(true);
    // Brings up the blocker over the screen, which is pressed first; the button shown above it is
    // pressed next, and the count rises by one for either.
    dialog.SetHideTouchScreen(true);
    stage.Frames(2);
    dialog.GetObject().Find("TouchBlocker")->GetComponent<Orvel::UIButton>()->Click();
    EXPECT_EQ(continues, 1);
    dialog.GetObject().Find("Content/MessageBox/Bubble/Continue")->GetComponent<Orvel::UIButton>()->Click();
    EXPECT_EQ(continues, 2);
}

// A tile's place comes from the game camera, from the lower left as fractions of the screen; an empty cell gives
// the world origin's place; the highlight and the shadow's opening go where they are told.
TEST_F(TutorialDialogTest, FindsATileThroughTheGameCameraAndLightsIt) {
    Engine::Object& cameraObject = stage.Runtime().CreateObject("BoardCamera");
    const Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
    Orvel::ActiveGameLinks& links = Orvel::ActiveGameLinks::Get();
    // Both links are functions kept in a shared object, and this one refers to the test's camera.
    // They are emptied at the end so that no call reaches the camera after the stage has gone.
    links.renderCamera = [&camera] {
        return &camera;
    };
    links.firstElementPosition = [](Engine::Vec2Int cell) -> std::optional<Engine::Vec3> {
        // Only this cell holds a tile. Cell {4, 4}, asked for below, gets no position and so falls
        // back to the world origin, the middle of the view at 0.5, 0.5.
        if (cell == Engine::Vec2Int{1, 2}) {
            return Engine::Vec3{108, 240, 0};
        }
        return std::nullopt;
    };
    UITutorialDialog& dialog = Dialog();
    const Engine::Vec3 origin = dialog.GetNormalizeViewportPipePostion({4, 4});
    const Engine::Vec3 tile = dialog.GetNormalizeViewportPipePostion({1, 2});
    EXPECT_NEAR(origin.x, 0.5f, 1e-4f);
    EXPECT_NEAR(origin.y, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(origin.z, 1);
    // 0.5 + 108 / 1080 = 0.6 across and 0.5 + 240 / 1920 = 0.625 up.
    EXPECT_NEAR(tile.x, 0.6f, 1e-4f);
    EXPECT_NEAR(tile.y, 0.625f, 1e-4f);

    // The way back: (0.6 - 0.5) * 1080 = 108 and (0.625 - 0.5) * 1920 = 240, so the highlight
    // lands on the numbers the tile started with.
    dialog.SetIluminationItem(tile, true);
    EXPECT_TRUE(dialog.GetObject().Find("Highlight")->IsActiveSelf());
    const Engine::Vec2 lit = PlaceOf(dialog, "Highlight");
    EXPECT_NEAR(lit.x, 108, 0.5f);
    EXPECT_NEAR(lit.y, 240, 0.5f);

    auto* shadow = stage.Manager().CreatePanel<Orvel::UIShadowTutorialPanel>(PanelID::ShadowTutorialPanel);
    ASSERT_NE(shadow, nullptr);
    shadow->Initialize(0.25f, 0.1f);
    const Engine::Vec2 hole = PlaceOf(*shadow, "Cutout");
    // (0.25 - 0.5) * 1080 = -270 and (0.1 - 0.5) * 1920 = -768.
    EXPECT_NEAR(hole.x, -270, 0.5f);
    EXPECT_NEAR(hole.y, -768, 0.5f);
    links = {};
}

// Each of Mirelda's layouts loads without a fault, names only sprites and templates that exist, and writes no text
// smaller than the readable size; what takes a tap is at least 120 pixels each way.
TEST(MireldaLayouts, LoadCleanlyWithReadableTextAndLargeTargets) {
    MireldaStage stage;
    stage.CheckAssets();
    for (const char* name :
         {"Prefabs/UI/TutorialDialogPrefab", "Prefabs/UI/ShadowTutorialPanelPrefab",
          "Prefabs/UI/MessageSmallerMireldaPrefab", "Prefabs/UI/TimeChallengeCountdownPanelPrefab"}) {
        // A new capture for each prefab, opened before it loads, so an error is counted against
        // the layout that wrote it.
        Log::Capture log;
        Engine::Object* object = stage.Instantiate(name);
        // A missing prefab ends the test, as nothing below could run; the other checks use EXPECT
        // and go on, so one run lists all the labels and controls that are too small.
        ASSERT_NE(object, nullptr) << name;
        // Gives the layout time to settle before sizes are read, and catches errors that are
        // written only once it runs.
        stage.Seconds(0.5f);
        EXPECT_EQ(log.Count(Log::Level::Error), 0) << name << "\n" << log.Text();
        std::vector<Engine::Label*> labels;
        object->GetComponentsInChildren(labels, true);
        for (const Engine::Label* label : labels) {
            EXPECT_GE(label->FontSize(), Engine::Label::MIN_READABLE_SIZE) << label->GetObject().Path();
        }
        std::vector<Engine::Selectable*> controls;
        object->GetComponentsInChildren(controls, true);
        for (const Engine::Selectable* control : controls) {
            const Engine::Vec2 size = control->GetObject().GetComponent<Engine::RectTransform>()->Size();
            EXPECT_GE(size.x, 120) << control->GetObject().Path();
            EXPECT_GE(size.y, 120) << control->GetObject().Path();
        }
        // Removed, with a frame to finish, so that the next layout is loaded onto a stage without
        // this one.
        object->Destroy();
        stage.Frames(1);
    }
}

} // namespace
} // namespace MireldaTests
