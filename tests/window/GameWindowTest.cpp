// The first minutes of the game in a real window through the X server: real mouse clicks on the consent notice, the
// hub, the tutorial and the board; the window resized while a level is played and closed as a window manager
// closes it. Runs under Xvfb (see CMakeLists).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/window/Window.h"
#include "shell/app/GameSession.h"
#include "shell/driver/DriveSession.h"

// Last: the X headers define short macros that other headers would trip on.
#include <X11/Xlib.h>

namespace Orvel {
namespace {

std::string GameWindowShell(const std::string& command) {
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

/// Game seconds between two looks while waiting for something to show.
constexpr double GAME_WINDOW_STEP = 0.25;

/// The game on a fresh profile in a real window, driven by xdotool; `look` tells where everything is.
class GameWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Platform::HasDisplay()) {
            GTEST_SKIP() << "no display: run this under Xvfb";
        }
        m_Profile = std::filesystem::temp_directory_path() / ("orvel-game-window-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_Profile);
        Open(false);
        m_WindowId = GameWindowShell("xdotool search --sync --name '^Orvel$' | head -1");
        while (!m_WindowId.empty() && (m_WindowId.back() == '\n' || m_WindowId.back() == ' ')) {
            m_WindowId.pop_back();
        }
        ASSERT_FALSE(m_WindowId.empty()) << "the game's window is not on the display";
    }

    void TearDown() override {
        m_Driver.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Profile, ignored);
    }

    void Open(bool headless) {
        SessionOptions options;
        options.profile = m_Profile;
        options.audio = false;
        options.headless = headless;
        options.graphics = !headless;
        options.virtualNowMicros = 1'773'144'000'000'000;
        options.locale = "en_US";
        auto session = GameSession::Open(options);
        ASSERT_NE(session, nullptr);
        m_Driver = std::make_unique<DriveSession>(std::move(session));
    }

    nlohmann::json Look() { return nlohmann::json::parse(m_Driver->Look()); }

    nlohmann::json WaitForButton(const std::string& panel, const std::string& name, double seconds = 30) {
        for (double waited = 0; waited <= seconds; waited += GAME_WINDOW_STEP) {
            const nlohmann::json look = Look();
            for (const auto& button : look["buttons"]) {
                if (button["panel"] == panel && button["name"] == name) {
                    return button;
                }
            }
            m_Driver->Wait(GAME_WINDOW_STEP);
        }
        ADD_FAILURE() << panel << " " << name << " never answered; on screen: " << Look().dump();
        return nullptr;
    }

    /// Clicks the mouse where a point of the screen shows in the window as it is now.
    void Click(float x, float y) {
        const Platform::PointF at = m_Driver->Session().GetHost().Window().Mapping().LogicalToWindow({x, y});
        GameWindowShell("xdotool mousemove --window " + m_WindowId + " " + std::to_string(static_cast<int>(at.x)) +
                        " " + std::to_string(static_cast<int>(at.y)) + " click 1");
        m_Driver->Wait(0.2);
    }

    bool ClickWhenShown(const std::string& panel, const std::string& name, double seconds = 30) {
        const nlohmann::json button = WaitForButton(panel, name, seconds);
        if (!button.is_null()) {
            Click(button["x"].get<float>(), button["y"].get<float>());
        }
        return !button.is_null();
    }

    /// Answers the level's tutorial and clicks every tile round to its solution.
    void SolveByClicks() {
        nlohmann::json board;
        for (double waited = 0; waited <= 30; waited += GAME_WINDOW_STEP) {
            const nlohmann::json look = Look();
            for (const auto& button : look["buttons"]) {
                if (button["panel"] == "TutorialDialog" && button["name"] == "m_ContinueButton") {
                    Click(button["x"].get<float>(), button["y"].get<float>());
                }
            }
            if (look["board"].is_object() && look["board"]["input"].get<bool>() &&
                Look()["board"]["input"].get<bool>()) {
                board = Look()["board"];
                break;
            }
            m_Driver->Wait(GAME_WINDOW_STEP);
        }
        ASSERT_TRUE(board.is_object()) << "the board never took taps";
        for (const auto& cell : board["cells"]) {
            const int solution = cell["solution"].get<int>();
            const int needed = solution < 0 ? 0 : ((solution - cell["turns"].get<int>()) % 4 + 4) % 4;
            for (int i = 0; i < needed; ++i) {
                Click(cell["x"].get<float>(), cell["y"].get<float>());
                m_Driver->Wait(0.2);
            }
        }
    }

    void Resize(int width, int height) {
        GameWindowShell("xdotool windowsize " + m_WindowId + " " + std::to_string(width) + " " +
                        std::to_string(height));
        m_Driver->Wait(0.5);
    }

    /// Asks the window to close as a window manager does, and runs frames until the game has heard it.
    void CloseTheWindow() {
        Display* display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        const auto window = static_cast<Window>(std::stoul(m_WindowId));
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
        XCloseDisplay(display);
        for (int frame = 0; frame < 300 && !m_Driver->Session().GetHost().QuitRequested(); ++frame) {
            m_Driver->Wait(DriveSession::FRAME_SECONDS);
        }
        EXPECT_TRUE(m_Driver->Session().GetHost().QuitRequested()) << "the close never reached the game";
        // As the game's program does once its window has closed.
        m_Driver->Session().Quit();
        m_Driver.reset();
    }

    std::filesystem::path m_Profile;
    std::unique_ptr<DriveSession> m_Driver;
    std::string m_WindowId;
};

// Consent, the hub's play button, then the first five levels by clicks while the window is made narrow, wide and
// square between and during levels. The window closes while the fifth level's won scroll is up, before its gold was
// due: the next start finds the five levels won, the sixth open and the gold paid.
TEST_F(GameWindow, TheFirstMinutesByMouseThroughResizesAndAClose) {
    ASSERT_TRUE(ClickWhenShown("", "Play"));
    ASSERT_TRUE(ClickWhenShown("CarouselMainMenu", "Play"));
    struct Size {
        int width;
        int height;
    };
    const std::array<Size, 4> sizes{Size{480, 1000}, Size{1300, 1100}, Size{900, 900}, Size{600, 1300}};
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        SolveByClicks();
        Resize(sizes.at(static_cast<std::size_t>(level - 1)).width,
               sizes.at(static_cast<std::size_t>(level - 1)).height);
        ASSERT_TRUE(ClickWhenShown("GameOver", "m_ContinueButton"));
    }
    SolveByClicks();
    ASSERT_FALSE(WaitForButton("GameOver", "m_ContinueButton").is_null());
    CloseTheWindow();

    Open(true);
    for (int step = 0; step < 200 && Look()["state"] != "MainHub"; ++step) {
        m_Driver->Wait(GAME_WINDOW_STEP);
    }
    ASSERT_EQ(Look()["state"], "MainHub");
    EXPECT_EQ(Look()["gold"], "150") << "the first gold of the game, 25 for level 5";
    const auto answer = nlohmann::json::parse(m_Driver->Execute("pref uprogress"));
    ASSERT_TRUE(answer["value"].is_string());
    const nlohmann::json levels =
        nlohmann::json::parse(answer["value"].get<std::string>())["uprogress"].at(0)["level_progress"];
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(levels.at(static_cast<std::size_t>(level - 1))["stars"], 3) << level;
    }
    EXPECT_TRUE(levels.at(5)["unlocked"].get<bool>());
    EXPECT_EQ(levels.at(5)["stars"], 0);
}

} // namespace
} // namespace Orvel
