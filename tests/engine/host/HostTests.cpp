/*
 * Drives a Host without window, graphics or audio and checks what reaches its runtime. Injected
 * window events wait until the next Frame, which turns them into input state, screen state and
 * application callbacks; the listener component counts the callbacks. The second test checks that
 * the clock and screen height given in the options arrive in the runtime.
 */
#include <gtest/gtest.h>

#include "engine/host/Host.h"
#include "platform/clock/VirtualClock.h"

namespace Engine {
namespace {

/// Counts the application callbacks it receives.
class AppListener : public Component {
public:
    explicit AppListener(int& quitCount) : quits(quitCount) {}
    int pauses = 0;
    int resumes = 0;
    int focusLost = 0;
    /// Kept outside, since quitting destroys the listener.
    int& quits;

protected:
    // The conditional yields the counter itself, not a copy, so the increment lands in the chosen
    // member.
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
    void OnApplicationFocus(bool focused) override { focusLost += focused ? 0 : 1; }
    void OnApplicationQuit() override { ++quits; }
};

HostOptions Headless() {
    HostOptions options;
    options.headless = true;
    options.graphics = false;
    options.audio = false;
    return options;
}

TEST(Host, TurnsWindowEventsIntoInputAndCallbacks) {
    int quits = 0;
    Host host(Headless());
    auto& listener = host.GetRuntime().CreateObject("Listener").AddComponent<AppListener>(quits);
    using Type = Platform::InputEventType;
    host.Inject({.type = Type::PointerDown, .x = 300, .y = 900});
    host.Frame(1.0f / 60);
    EXPECT_TRUE(host.GetRuntime().GetInput().PointerWentDown());
    EXPECT_EQ(host.GetRuntime().GetInput().PointerPosition(), (Vec2{300, 900}));
    host.Inject({.type = Type::PointerUp, .x = 300, .y = 900});
    host.Inject({.type = Type::KeyDown, .key = Platform::Key::Back});
    host.Frame(1.0f / 60);
    EXPECT_TRUE(host.GetRuntime().GetInput().PointerWentUp());
    EXPECT_TRUE(host.GetRuntime().GetInput().GetKeyDown(Key::Back));
    // A frame with nothing injected, which shows that the key press does not linger.
    host.Frame(1.0f / 60);
    EXPECT_FALSE(host.GetRuntime().GetInput().GetKeyDown(Key::Back)) << "a key goes down in one frame only";

    host.Inject({.type = Type::Minimised});
    host.Inject({.type = Type::FocusLost});
    host.Frame(1.0f / 60);
    EXPECT_TRUE(host.GetRuntime().GetScreen().minimised);
    host.Inject({.type = Type::Restored});
    host.Inject({.type = Type::CloseRequested});
    host.Frame(1.0f / 60);
    // The listener's own counters have to be read before Shutdown, which destroys it; the quit
    // count lives in the test and can be read afterwards.
    EXPECT_EQ(listener.pauses, 1);
    EXPECT_EQ(listener.resumes, 1);
    EXPECT_EQ(listener.focusLost, 1);
    EXPECT_TRUE(host.QuitRequested());
    host.Shutdown();
    EXPECT_EQ(quits, 1);
}

TEST(Host, GivesTheRuntimeItsClockAndScreen) {
    // Declared before the host, so it outlives the host that is handed its address.
    Platform::VirtualClock clock(1'000'000);
    HostOptions options = Headless();
    options.clock = &clock;
    options.screenHeight = 2400;
    Host host(options);
    EXPECT_EQ(host.GetRuntime().GetClock(), &clock);
    EXPECT_EQ(host.GetRuntime().GetScreen().height, 2400);
}

} // namespace
} // namespace Engine
