/*
 * Draws interface prefabs with a real OpenGL ES context into an offscreen texture and reads the
 * pixels back. The window and the GPU are made once, on first use, and both tests share them;
 * where they cannot be made, the tests skip. Each test sets up its own stage and camera on top,
 * lets time pass so the layout and animations settle, then checks the labels. The popup test also
 * compares a few pixels with a picture taken before any popup was open.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Label.h"
#include "game/ui/support/UiFrameworkStage.h"
#include "platform/gpu/GlesGpu.h"
#include "platform/image/Png.h"
#include "platform/log/Log.h"
#include "platform/window/SdlWindow.h"
#include "toolkit/localization/LocalizationManager.h"
#include "ui/controls/UITab.h"
#include "ui/panels/UIManager.h"
#include "ui/popups/UISimplePopup.h"

namespace UiFrameworkTests {
namespace {

/// One offscreen window and its GPU for the whole program; null where no context can be made.
Platform::SdlWindow* PopupWindow() {
    // The static runs its initializer once, so a failed creation is not tried again. release()
    // gives up ownership and the window is never destroyed, which keeps it alive while the static
    // GPU object is torn down at exit.
    static Platform::SdlWindow* const window = [] {
        Platform::WindowOptions options;
        options.headless = true;
        options.windowScale = 0.1f;
        return Platform::SdlWindow::Create(options).release();
    }();
    return window;
}

// Asks for the window first, so that it exists before the GPU is created. Without a window this
// stays null and the tests skip.
Platform::GlesGpu* PopupGpu() {
    static const std::unique_ptr<Platform::GlesGpu> gpu =
        PopupWindow() != nullptr ? Platform::GlesGpu::Create() : nullptr;
    return gpu.get();
}

// Green must lead both other channels by more than 40, so pale or grey colours do not count: (60,
// 180, 70) passes, (200, 220, 200) does not.
bool IsGreen(Platform::Rgba8 c) {
    return c.g > c.r + 40 && c.g > c.b + 40;
}

// Plain sum of the channels, from 0 to 765, without weights for the eye and without alpha.
int Brightness(Platform::Rgba8 c) {
    return c.r + c.g + c.b;
}

// Draws the shared popup over a hub screen in Polish and in Russian, with Yes and No and with OK: every text fits with
// all its glyphs, the dim darkens what is behind, the confirming button is green. Set ORVEL_UI_PREVIEW to a folder
// to get the pictures.
TEST(SimplePopupRender, SpringsOpenOverADimmedScreenInEveryLanguage) {
    Platform::GlesGpu* gpu = PopupGpu();
    if (gpu == nullptr) {
        GTEST_SKIP() << "No OpenGL ES 3 context on this machine";
    }
    // Starts before the stage is built, so messages from loading the prefabs count in the checks
    // at the end.
    Log::Capture log;
    Stage stage(*gpu, PopupWindow());
    Engine::Object* backdrop = stage.Instantiate("Prefabs/UiFramework/Backdrop");
    ASSERT_NE(backdrop, nullptr);
    Engine::RenderTexture target(stage.Renderer(), Engine::Screen::WIDTH, Engine::Screen::MIN_HEIGHT);
    auto& camera = stage.Runtime().CreateObject("Camera").AddComponent<Engine::Camera>();
    camera.SetTarget(&target);
    camera.SetClearColor({0.04f, 0.02f, 0.09f, 1});

    stage.Frames(2);
    // The reference for the dimming check; it has to be taken before the first popup opens.
    const Platform::Image behind = target.ReadPixels();

    struct Case {
        Orvel::ELanguage language;
        Orvel::EPopupMode mode;
        const char* title;
        const char* description;
        const char* file;
    };
    const char* preview = std::getenv("ORVEL_UI_PREVIEW");
    for (const Case& c : std::vector<Case>{
             {Orvel::ELanguage::pl_pl, Orvel::EPopupMode::YesNo, "quit_title", "quit_description", "pl-yes-no"},
             {Orvel::ELanguage::pl_pl, Orvel::EPopupMode::Ok, "offline_title", "offline_description", "pl-ok"},
             {Orvel::ELanguage::ru_ru, Orvel::EPopupMode::YesNo, "quit_title", "quit_description", "ru-yes-no"},
             {Orvel::ELanguage::ru_ru, Orvel::EPopupMode::Ok, "offline_title", "offline_description", "ru-ok"}}) {
        // The language is switched before the popup is taken and filled, so its texts are set in
        // the language under test.
        stage.Localization().ChangeLanguage(c.language);
        Orvel::UISimplePopup* popup = stage.Manager().GetSimplePopupPanel();
        ASSERT_NE(popup, nullptr);
        popup->Initialize(c.mode, c.title, c.description, true, true);
        // Long enough for the popup to finish springing open, so the labels and pixels are read at
        // rest.
        stage.Seconds(0.6f);
        const Platform::Image image = target.ReadPixels();

        std::vector<Engine::Label*> labels;
        popup->GetObject().GetComponentsInChildren(labels);
        for (Engine::Label* label : labels) {
            EXPECT_TRUE(label->Fits()) << c.file << ": " << label->Text();
            EXPECT_TRUE(label->MissingGlyphs().empty()) << c.file << ": " << label->Text();
            EXPECT_GE(label->ShownFontSize(), Engine::Label::MIN_READABLE_SIZE) << c.file << ": " << label->Text();
        }
        const Engine::Object* confirm = popup->GetObject().Find("Frame/Window/Buttons/Confirm");
        const Engine::Vec3 at = confirm->WorldPosition();
        // Turns a world position, with its origin at the centre and y pointing up, into a column
        // and row counted from the top left. On a target 1080 wide, world x -120 is column 540 -
        // 120 = 420; a world y of 100 lies 100 rows above the middle.
        const auto pixel = [&](const Platform::Image& from, Engine::Vec2 world) {
            return from.At(static_cast<int>(world.x) + Engine::Screen::WIDTH / 2,
                           Engine::Screen::MIN_HEIGHT / 2 - static_cast<int>(world.y));
        };
        // Sampled 120 units left of the button's centre, so the green face has to reach at least
        // that far.
        EXPECT_TRUE(IsGreen(pixel(image, {at.x - 120, at.y}))) << c.file;
        const Engine::Vec3 play = backdrop->Find("Menu/Play")->WorldPosition();
        // The spot must drop below half its former brightness: from 300, 149 passes and 150 does
        // not. It therefore has to be a lit part of the backdrop, since black cannot get darker.
        EXPECT_LT(Brightness(pixel(image, {play.x - 330, play.y})) * 2,
                  Brightness(pixel(behind, {play.x - 330, play.y})))
            << c.file << ": the screen behind is dimmed";

        if (preview != nullptr) {
            // Works on a copy because the conversion changes the pixels in place.
            Platform::Image shown = image;
            Platform::UnpremultiplyAlpha(shown);
            Platform::SavePng(
                shown, (std::filesystem::path(preview) / ("simple-popup-" + std::string(c.file) + ".png")).string());
        }
        // The manager hands out the same popup while one is open, so it is closed and given a
        // frame to go before the next case.
        popup->Close();
        stage.Frames(1);
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.Text();
    EXPECT_EQ(log.Count(Log::Level::Warning), 0) << log.Text();
}

// The shared controls on the workshop wall, as the screens will use them: every caption fits with all its glyphs.
TEST(SimplePopupRender, SharedControlsDrawOnTheWorkshopWall) {
    Platform::GlesGpu* gpu = PopupGpu();
    if (gpu == nullptr) {
        GTEST_SKIP() << "No OpenGL ES 3 context on this machine";
    }
    Log::Capture log;
    Stage stage(*gpu, PopupWindow());
    Engine::Object* gallery = stage.Instantiate("Prefabs/UiFramework/Gallery");
    ASSERT_NE(gallery, nullptr);
    // One tab selected and two not, so both looks are in the picture and their captions are
    // checked.
    gallery->Find("Column/Tabs/Game")->GetComponent<Orvel::UITab>()->SetSelected(true);
    for (const char* tab : {"Column/Tabs/Shop", "Column/Tabs/Quests"}) {
        gallery->Find(tab)->GetComponent<Orvel::UITab>()->SetSelected(false);
    }
    Engine::RenderTexture target(stage.Renderer(), Engine::Screen::WIDTH, Engine::Screen::MIN_HEIGHT);
    auto& camera = stage.Runtime().CreateObject("Camera").AddComponent<Engine::Camera>();
    camera.SetTarget(&target);
    stage.Seconds(0.5f);
    // Not const, because the preview step below converts this image in place once the checks are
    // done.
    Platform::Image image = target.ReadPixels();

    std::vector<Engine::Label*> labels;
    gallery->GetComponentsInChildren(labels);
    for (Engine::Label* label : labels) {
        EXPECT_TRUE(label->Fits()) << label->GetObject().Path() << ": " << label->Text();
        EXPECT_TRUE(label->MissingGlyphs().empty()) << label->Text();
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.Text();
    if (const char* preview = std::getenv("ORVEL_UI_PREVIEW")) {
        Platform::UnpremultiplyAlpha(image);
        Platform::SavePng(image, (std::filesystem::path(preview) / "shared-controls.png").string());
    }
}

} // namespace
} // namespace UiFrameworkTests
