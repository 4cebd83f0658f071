/*
 * Checks the panels that cover a change of scene: the loading screen, the no-connection notice and
 * the page that curls away, together with the bare curl and the camera zoom that waits for it. The
 * tests move the world's clock by hand, so an expected moment is the sum of the Seconds and Frames
 * calls before it. Results come back through listeners that count in local variables. Two things
 * reach beyond a single panel: the reachability link, which a test sets and clears itself, and the
 * page-flipped signal, which belongs to the PageCurl class and not to one curl.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageCurl.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ScreensWorld.h"
#include "platform/log/Log.h"
#include "platform/network/Reachability.h"
#include "puzzle/PuzzleComponents.h"
#include "puzzle/camera/LevelAnimationFlowController.h"
#include "screens/loading/UICurlingPagePanel.h"
#include "screens/loading/UILoadingScreenPanel.h"
#include "screens/loading/UINoConnectionPanel.h"
#include "services/core/ServiceLinks.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UILabel.h"
#include "ui/widgets/BookScreenshotTaker.h"

namespace ScreensTests {
namespace {

using Orvel::PanelID;

TEST(LoadingScreen, RaisesDoneOnceItsTimeHasPassedAndHoldsTheBarBelowFull) {
    ScreensWorld world;
    auto* panel = world.Stage().Manager().CreatePanel<Orvel::UILoadingScreenPanel>(PanelID::LoadingScreen);
    ASSERT_NE(panel, nullptr);
    int done = 0;
    panel->OnDone.AddListener(ZarnTools::Callback<>::Lambda(&done, [&done] { ++done; }));
    panel->SetLoadingScreenTime(5);
    panel->Show();
    const auto share = [&] {
        return At<Orvel::UILabel>(*panel, "Share").Text();
    };

    // Half of the five seconds set above, hence 50 %.
    world.Stage().Seconds(2.5f);
    EXPECT_EQ(share(), "50 %");
    // 2.5 + 2.4 = 4.9 s, just short of the set time; the next step reaches 5.1 s. The event must
    // fall between the two.
    world.Stage().Seconds(2.4f);
    EXPECT_EQ(done, 0);
    world.Stage().Seconds(0.2f);
    EXPECT_EQ(done, 1);
    // Long past the end, to show that the event is not raised again while the screen stays open.
    world.Stage().Seconds(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(share(), "99 %") << "the opener closes the screen; until then it waits just short of full";
    EXPECT_TRUE(world.IsOpen(PanelID::LoadingScreen));
}

/// The device's answer to "is the internet there?", switched by the test.
struct SwitchedReachability final : Platform::Reachability {
    bool IsInternetReachable() const override { return reachable; }
    // Starts offline; the panel sees a change only when it asks again.
    bool reachable = false;
};

TEST(NoConnectionPanel, OffersToTryAgainUntilConnectedAndThenClosesItself) {
    ScreensWorld world;
    SwitchedReachability network;
    // The link holds a plain pointer to this local, so it is set before the panel opens and
    // cleared at the end of the test.
    Orvel::ServiceLinks::Get().reachability = &network;
    auto& panel = world.Open<Orvel::UINoConnectionPanel>(PanelID::NoConnection);
    int closed = 0;
    panel.OnPanelClose.AddListener(ZarnTools::Callback<PanelID>::Lambda(&closed, [&closed](PanelID) { ++closed; }));
    auto& tryAgain = At<Orvel::UIButton>(panel, "Window/Status/TryAgain");
    Engine::Object& spinning = *panel.GetObject().Find("Window/Status/Spinning");
    EXPECT_FALSE(tryAgain.GetObject().IsActiveInHierarchy()) << "it spins first";

    world.Stage().Seconds(8); // 8.5 s since it opened
    EXPECT_TRUE(spinning.IsActiveInHierarchy());
    // Now 9.1 s since it opened, so the three turns end somewhere between 8.5 and 9.1 s.
    world.Stage().Seconds(0.6f);
    EXPECT_TRUE(tryAgain.GetObject().IsActiveInHierarchy()) << "still offline after three turns";
    EXPECT_FALSE(spinning.IsActiveInHierarchy());

    tryAgain.Click();
    world.Stage().Seconds(1);
    // The connection returns one second into the new spin. The panel is still open 7.5 s later, at
    // 8.5 s, and closed at 9.5 s, so the answer is taken at the end of the turns and not in every
    // frame.
    network.reachable = true;
    world.Stage().Seconds(7.5f);
    EXPECT_TRUE(world.IsOpen(PanelID::NoConnection)) << "a connection is noticed when the spin ends";
    world.Stage().Seconds(1);
    EXPECT_FALSE(world.IsOpen(PanelID::NoConnection));
    EXPECT_EQ(closed, 1);
    // Cleared while the network object still exists; otherwise the link would point at a dead
    // local once the test returns.
    Orvel::ServiceLinks::Get().reachability = nullptr;
}

/// A camera with the capture component on it, as the hard mode keeps its board camera.
Engine::Camera& PageCurlCamera(ScreensWorld& world, bool withTaker = true) {
    Engine::Object& object = world.Stage().Runtime().CreateObject("RenderCamera");
    auto& camera = object.AddComponent<Engine::Camera>();
    if (withTaker) {
        object.AddComponent<Orvel::BookScreenshotTaker>();
    }
    return camera;
}

TEST(CurlingPagePanel, PhotographsTheScreenTurnsThePageAwayAndTakesEveryListenerWithIt) {
    ScreensWorld world;
    Engine::Camera& camera = PageCurlCamera(world);
    auto* panel = world.Stage().Manager().CreatePanel<Orvel::UICurlingPagePanel>(PanelID::PageAnimationPanel);
    ASSERT_NE(panel, nullptr);
    int captured = 0;
    int flipped = 0;
    panel->OnCaptureTaken.AddListener(ZarnTools::Callback<>::Lambda(&captured, [&captured] { ++captured; }));
    // Connected to the class-wide signal without an owner. The panel's close drops this listener
    // too, which the count of zero at the end confirms.
    Engine::PageCurl::PageFlipped().Connect([&flipped] { ++flipped; });
    panel->Initialize(&camera);
    EXPECT_FLOAT_EQ(panel->PanelCanvasGroup()->Alpha(), 0) << "unseen while it photographs the screen";

    // The photograph is taken within these three frames, and the panel turns visible only after
    // it, so it cannot appear in its own picture.
    world.Stage().Frames(3);
    EXPECT_EQ(captured, 1);
    EXPECT_FLOAT_EQ(panel->PanelCanvasGroup()->Alpha(), 1);
    const auto& front = At<Engine::Image>(*panel, "Page/Front");
    const auto& back = At<Engine::Image>(*panel, "Page/Back");
    ASSERT_TRUE(front.RuntimeSprite() && back.RuntimeSprite());
    EXPECT_NE(front.RuntimeSprite()->texture.id, 0u) << "the photograph, not plain white";
    // One photograph serves both faces of the page.
    EXPECT_EQ(front.RuntimeSprite()->texture, back.RuntimeSprite()->texture);

    // The page is still turning at about 0.6 s and has flipped by about 1.2 s.
    world.Stage().Seconds(0.6f);
    EXPECT_EQ(flipped, 0);
    EXPECT_TRUE(world.IsOpen(PanelID::PageAnimationPanel));
    world.Stage().Seconds(0.6f);
    EXPECT_EQ(flipped, 1);
    EXPECT_FALSE(world.IsOpen(PanelID::PageAnimationPanel)) << "it closes once the page has flipped";
    EXPECT_EQ(Engine::PageCurl::PageFlipped().ListenerCount(), 0u) << "its own and everyone else's";
    EXPECT_EQ(captured, 1);
}

TEST(CurlingPagePanel, WithoutACaptureComponentItSaysSoAndNeverShowsAPage) {
    ScreensWorld world;
    Engine::Camera& camera = PageCurlCamera(world, false);
    auto* panel = world.Stage().Manager().CreatePanel<Orvel::UICurlingPagePanel>(PanelID::PageAnimationPanel);
    ASSERT_NE(panel, nullptr);
    int captured = 0;
    panel->OnCaptureTaken.AddListener(ZarnTools::Callback<>::Lambda(&captured, [&captured] { ++captured; }));
    // Starts before Initialize so that an error written during that call is caught as well.
    Log::Capture log;
    panel->Initialize(&camera);
    // Longer than the 1.2 s within which the test above sees a whole turn, so a page that was
    // merely late would show up here.
    world.Stage().Seconds(2);
    EXPECT_TRUE(log.Contains(Orvel::UICurlingPagePanel::NO_TAKER_ERROR));
    EXPECT_EQ(captured, 0);
    EXPECT_FLOAT_EQ(panel->PanelCanvasGroup()->Alpha(), 0);
    // The panel has not closed by itself, as no page flipped; the test ends it.
    panel->Close();
    world.Stage().Frames(1);
}

TEST(PageCurl, RaisesPageFlippedOncePerTurn) {
    ScreensWorld world;
    Engine::Object& page = world.Stage().Runtime().CreateObject("Page", &world.Stage().Canvas());
    page.AddComponent<Engine::RectTransform>();
    auto& curl = page.AddComponent<Engine::PageCurl>();
    int flipped = 0;
    Engine::PageCurl::PageFlipped().Connect(page, [&flipped] { ++flipped; });
    // The second turn starts from a progress of 1, so Play has to begin again from a finished
    // page.
    for (int turn = 1; turn <= 2; ++turn) {
        curl.Play();
        // At nine tenths of the duration the count is still that of the turns before: 0 in the
        // first pass, 1 in the second. The three seconds after it would expose a curl that goes on
        // raising the signal once it is done.
        world.Stage().Seconds(curl.Duration() * 0.9f);
        EXPECT_EQ(flipped, turn - 1);
        world.Stage().Seconds(3);
        EXPECT_EQ(flipped, turn);
        EXPECT_FLOAT_EQ(curl.Progress(), 1);
    }
    // The listener was connected with this page and refers to a local, so the page goes before
    // that local does.
    page.Destroy();
    world.Stage().Frames(1);
}

TEST(CurlingPagePanel, TheNextLevelZoomsInOnlyOnceThePageHasFlipped) {
    ScreensWorld world;
    // Registered before the rig is loaded, since the prefab carries the flow controller that is
    // fetched from it below.
    Orvel::RegisterPuzzleComponents(world.Stage().Registry());
    Engine::Object* rig = world.Stage().Instantiate("Prefabs/Effects/CameraRig");
    ASSERT_NE(rig, nullptr);
    auto* controller = rig->GetComponent<Orvel::LevelAnimationFlowController>();
    auto* camera = rig->Child(0).GetComponent<Engine::Camera>();
    // Without this component no capture is reported, and the zoom, which is started from that
    // report, would not begin.
    camera->GetObject().AddComponent<Orvel::BookScreenshotTaker>();
    Engine::Object& level = world.Stage().Runtime().CreateObject("Level");
    auto* panel = world.Stage().Manager().CreatePanel<Orvel::UICurlingPagePanel>(PanelID::PageAnimationPanel);
    ASSERT_NE(panel, nullptr);
    bool zoomed = false;
    // As the hard mode does: the next level starts beneath the page as soon as the page lies over the screen.
    panel->OnCaptureTaken.AddListener(ZarnTools::Callback<>::Lambda(&zoomed, [&] {
        // Called as soon as the photograph is taken, while the page still covers the screen. The
        // controller has to hold the zoom back by itself until the page has flipped, which is what
        // the sizes below test.
        controller->PlayZoomInCameraToLevel(level, {84, 84, 0}, {2 * 84, 2 * 84, 0}, [&zoomed] { zoomed = true; });
    }));
    panel->Initialize(camera);

    world.Stage().Seconds(0.9f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 700) << "held at the widest view while the page turns";
    // 0.9 + 0.4 = 1.3 s: the page has gone and the size has left 700. One more second brings it to
    // 200 and runs the callback.
    world.Stage().Seconds(0.4f);
    EXPECT_FALSE(world.IsOpen(PanelID::PageAnimationPanel));
    EXPECT_LT(camera->OrthographicSize(), 700) << "the zoom began when the page had gone";
    world.Stage().Seconds(1);
    EXPECT_TRUE(zoomed);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 200);
}

} // namespace
} // namespace ScreensTests
