// Plays the showcase scene in a real window through the X server: real mouse clicks, drags and keys reach the
// controls, and the picture matches what the driver draws with no display. Runs under Xvfb (see CMakeLists).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiScreen.h"
#include "platform/image/Image.h"
#include "platform/image/Png.h"
#include "platform/window/Window.h"
#include "shell/app/GameSession.h"
#include "ui/panels/UIManager.h"

namespace Orvel {
namespace {

// Runs a command line and gives back what it wrote to standard output. It reads to the end and
// then waits in pclose, so the command has finished before the caller goes on. A pipe that cannot
// be opened gives an empty string, and the exit status is not reported.
std::string Shell(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
            output += buffer.data();
        }
        pclose(pipe);
    }
    return output;
}

/// The showcase in a real window, driven by xdotool.
class ShowcaseWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Platform::HasDisplay()) {
            GTEST_SKIP() << "no display: run this under Xvfb";
        }
        // The process id keeps test processes that run at the same time out of each other's
        // profiles.
        m_Profile = std::filesystem::temp_directory_path() / ("orvel-window-" + std::to_string(getpid()));
        SessionOptions options;
        options.profile = m_Profile;
        options.firstScene = "Showcase";
        options.audio = false;
        // Microseconds since the Unix epoch, the same moment as the --now given to the driver in
        // the picture test, so that both runs start from one clock.
        options.virtualNowMicros = 1'773'144'000'000'000;
        m_Session = GameSession::Open(options);
        ASSERT_NE(m_Session, nullptr);
        Frames(30);
        m_WindowId = Shell("xdotool search --sync --name '^Orvel$' | head -1");
        // The id is pasted into the middle of later command lines, where a trailing newline would
        // end the command early.
        while (!m_WindowId.empty() && (m_WindowId.back() == '\n' || m_WindowId.back() == ' ')) {
            m_WindowId.pop_back();
        }
        ASSERT_FALSE(m_WindowId.empty()) << "the game's window is not on the display";
    }

    void TearDown() override {
        // The session goes first, so that it no longer uses the profile when the folder is
        // deleted. The error code keeps a failed removal from throwing, also after a skipped SetUp
        // that left the path empty.
        m_Session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Profile, ignored);
    }

    // Game time moves only through these calls: 60 frames make one second of it, however long they
    // really take.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Session->Frame(1.0f / 60);
        }
    }

    // The first part of the path names a root of the scene and the rest is looked up below it:
    // "Canvas/Showcase/Column" finds the root "Canvas", then "Showcase/Column" under it. A path
    // with no slash gives the root itself. The object must exist, since a reference is returned.
    Engine::Object& Find(const std::string& path) {
        Engine::Runtime& runtime = m_Session->GetRuntime();
        Engine::Scene* scene = runtime.FindScene("Showcase");
        EXPECT_NE(scene, nullptr);
        const auto slash = path.find('/');
        Engine::Object* root = scene->FindRoot(path.substr(0, slash));
        Engine::Object* object =
            root != nullptr && slash != std::string::npos ? root->Find(path.substr(slash + 1)) : root;
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }

    /// Where an object's centre lies in the window, in the window's own pixels.
    Platform::PointF WindowPoint(Engine::Object& object, Engine::Vec2 offset = {}) {
        // The offset is in canvas units and is added before the conversion, so it scales with the
        // window; the point then goes from canvas to screen to window.
        auto* rect = object.GetComponent<Engine::RectTransform>();
        const Engine::Rect world = rect->WorldRect();
        const Engine::Vec2 screen = Engine::UiScreen::CanvasToScreen(m_Session->GetRuntime(), world.Center() + offset,
                                                                     object.GetComponentInParent<Engine::Canvas>());
        return m_Session->GetHost().Window().Mapping().LogicalToWindow({screen.x, screen.y});
    }

    // The command has ended before the frames run, so its input is already sent; the eight frames
    // give the game time to receive it and react before the test looks.
    void Xdotool(const std::string& arguments) {
        Shell("xdotool " + arguments);
        Frames(8);
    }

    // The position is worked out anew for each click, so a control that the layout has moved is
    // still hit.
    void Click(Engine::Object& object) {
        const Platform::PointF p = WindowPoint(object);
        Xdotool("mousemove --window " + m_WindowId + " " + std::to_string(static_cast<int>(p.x)) + " " +
                std::to_string(static_cast<int>(p.y)) + " click 1");
    }

    std::filesystem::path m_Profile;
    std::unique_ptr<GameSession> m_Session;
    std::string m_WindowId;
};

TEST_F(ShowcaseWindow, RealMouseAndKeysOperateTheControls) {
    auto& button = *Find("Canvas/Showcase/Column/Buttons/Play").GetComponent<Engine::Button>();
    int clicks = 0;
    button.OnClick.Connect([&] { ++clicks; });
    Click(button.GetObject());
    EXPECT_EQ(clicks, 1);

    auto& toggle = *Find("Canvas/Showcase/Column/Switches/Sound").GetComponent<Engine::Toggle>();
    // The starting state is read and not assumed, so the test holds whichever way the switch
    // begins.
    const bool wasOn = toggle.IsOn();
    Click(toggle.GetObject());
    EXPECT_NE(toggle.IsOn(), wasOn);

    auto& slider = *Find("Canvas/Showcase/Column/Volume").GetComponent<Engine::Slider>();
    Engine::Object& handle = *slider.GetObject().Find("HandleArea/Handle");
    const Platform::PointF from = WindowPoint(handle);
    const Platform::PointF to = WindowPoint(slider.GetObject(), {400, 0});
    Xdotool("mousemove --window " + m_WindowId + " " + std::to_string(static_cast<int>(from.x)) + " " +
            std::to_string(static_cast<int>(from.y)) + " mousedown 1");
    // The pointer moves in eighths of the way with the button held, and frames run after each
    // move, so the slider sees a drag and not a single jump.
    for (int step = 1; step <= 8; ++step) {
        const float x = from.x + (to.x - from.x) * static_cast<float>(step) / 8.0f;
        Xdotool("mousemove --window " + m_WindowId + " " + std::to_string(static_cast<int>(x)) + " " +
                std::to_string(static_cast<int>(from.y)));
    }
    Xdotool("mouseup 1");
    EXPECT_GT(slider.Value(), 0.9f);

    auto& field = *Find("Canvas/Showcase/Column/Name").GetComponent<Engine::InputField>();
    Click(field.GetObject());
    // The field drops the 7 and holds "Orvel x"; BackSpace then takes the x, which leaves "Orvel "
    // with its space.
    Xdotool("type --delay 20 'Orvel 7x'");
    Xdotool("key BackSpace");
    Xdotool("key Return");
    EXPECT_EQ(field.Text(), "Orvel ") << "a name takes no digits";

    // A drag up the list scrolls it; the scroll view keeps its rows inside its clip.
    auto& list = *Find("Canvas/Showcase/Column/List").GetComponent<Engine::ScrollRect>();
    Engine::Object& content = *list.GetObject().Find("Content");
    const float before = content.LocalPosition().y;
    // Canvas y grows upwards and window y downwards, so the drag starts 150 units below the centre
    // and rises by 12 pixels a step, 96 in all.
    const Platform::PointF start = WindowPoint(list.GetObject(), {0, -150});
    Xdotool("mousemove --window " + m_WindowId + " " + std::to_string(static_cast<int>(start.x)) + " " +
            std::to_string(static_cast<int>(start.y)) + " mousedown 1");
    for (int step = 1; step <= 8; ++step) {
        Xdotool("mousemove --window " + m_WindowId + " " + std::to_string(static_cast<int>(start.x)) + " " +
                std::to_string(static_cast<int>(start.y) - step * 12));
    }
    Xdotool("mouseup 1");
    // A second of game time passes before the position is read, so it is not taken in the middle
    // of the drag.
    Frames(60);
    EXPECT_GT(content.LocalPosition().y, before + 40) << "the list followed the finger up";

    Click(Find("Canvas/Showcase/Column/Buttons/Ask"));
    Frames(30);
    EXPECT_TRUE(UIManager::Existing()->IsPanelVisible(PanelID::SimplePopup));
}

TEST_F(ShowcaseWindow, TheWindowShowsWhatTheDriverDrawsWithoutADisplay) {
    // The window is smaller than the screen, so both pictures are compared at a size below either one's: what
    // they show counts, not how finely each was rasterised.
    constexpr int COMPARE_WIDTH = 216;
    Frames(60);
    Platform::Image windowed = m_Session->GetHost().Renderer().CaptureNow();
    // The capture has its colours multiplied by alpha, while a PNG stores them plain; without this
    // step translucent pixels would differ.
    Platform::UnpremultiplyAlpha(windowed);
    windowed = Platform::ScaleToWidth(windowed, COMPARE_WIDTH);

    const std::filesystem::path shot = m_Profile / "headless.png";
    const std::filesystem::path profile = m_Profile / "driver";
    // The driver is found from the test's own program, one folder above the one that holds it, so
    // the working directory does not matter.
    const std::string driver =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().string() + "/orvel-drive";
    // printf turns each \n into a line break, so the driver reads three commands: wait, shot and
    // quit. It gets its own profile because the session in the window still has the other one
    // open.
    Shell("printf 'wait 1\\nshot " + shot.string() + " 1080\\nquit\\n' | SDL_VIDEODRIVER=offscreen " + driver +
          " --profile " + profile.string() + " --scene Showcase --now 2026-03-10T12:00:00Z 2>/dev/null");
    const auto loaded = Platform::LoadPng(shot.string());
    ASSERT_TRUE(loaded.has_value());
    const Platform::Image headless = Platform::ScaleToWidth(*loaded, COMPARE_WIDTH);
    // Both pictures are read with one index below, so their sizes must agree; a different aspect
    // ratio already fails here.
    ASSERT_EQ(headless.width, windowed.width);
    ASSERT_EQ(headless.height, windowed.height);
    double difference = 0;
    for (std::size_t i = 0; i < windowed.pixels.size(); ++i) {
        difference += std::abs(static_cast<int>(windowed.pixels[i]) - static_cast<int>(headless.pixels[i]));
    }
    // The mean runs over every channel of every pixel: a quarter of the values off by 8 would give
    // 2.0 and fail.
    const double mean = difference / static_cast<double>(windowed.pixels.size());
    // The pictures are saved before the check, so a failing run leaves them too.
    if (const char* keep = std::getenv("ORVEL_WINDOW_SHOTS")) {
        Platform::SavePng(windowed, std::string(keep) + "/showcase-window.png");
        Platform::SavePng(headless, std::string(keep) + "/showcase-headless.png");
    }
    EXPECT_LT(mean, 2.0) << "mean difference per channel";
}

} // namespace
} // namespace Orvel
