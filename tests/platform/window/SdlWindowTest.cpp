/*
 * Pushes made-up SDL events and a real signal through a window's polling, and compares the
 * translated input events with the expected ones. The SDL tests share one offscreen window, so
 * they first drain what is queued and skip when no such window can be made. The last test covers
 * the window without graphics, whose events come from injection.
 */
#include <csignal>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/support/GpuTesting.h"
#include "platform/window/NullWindow.h"

using namespace Platform;

namespace {

SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event WindowChange(Uint8 change) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = change;
    return e;
}

InputEvent Expect(InputEventType type) {
    return InputEvent{type};
}

} // namespace

TEST(SdlWindowTest, HeadlessWindowHasGraphicsAtItsScale) {
    SdlWindow* window = PlatformTesting::SharedWindow();
    if (window == nullptr) {
        GTEST_SKIP() << "No offscreen window can be made on this machine";
    }
    EXPECT_TRUE(window->HasGraphics());
    EXPECT_EQ(window->VideoDriver(), "offscreen");
    // The shared window is made at scale 0.1, so 1080 by 1920 becomes 108 by 192 and one window
    // point covers ten logical units.
    EXPECT_EQ(window->Mapping(), ScreenMapping::Fit(1080, 1920, 108, 192));
}

TEST(SdlWindowTest, TranslatesSystemEventsThroughThePollingPath) {
    SdlWindow* window = PlatformTesting::SharedWindow();
    if (window == nullptr) {
        GTEST_SKIP() << "No offscreen window can be made on this machine";
    }
    std::vector<InputEvent> drained;
    // Events left by the window's creation or by an earlier test would otherwise be counted in the
    // first case.
    window->PollEvents(drained);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // At scale 0.1 the point (54, 96) arrives as (540, 960).
    motion.motion.x = 54;
    motion.motion.y = 96;
    // The held left button is what makes the expected move count as pressed.
    motion.motion.state = SDL_BUTTON_LMASK;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    // A flipped direction reverses the sign, so 1.5 is expected as -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.mouseX = 10;
    wheel.wheel.mouseY = 20;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "é", sizeof(text.text.text));
    SDL_Event quit{};
    quit.type = SDL_QUIT;

    struct Case {
        SDL_Event sent;
        std::vector<InputEvent> expected;
    };
    InputEvent down = Expect(InputEventType::PointerDown);
    down.x = 100;
    down.y = 200;
    down.pressed = true;
    InputEvent up = Expect(InputEventType::PointerUp);
    up.x = 100;
    up.y = 200;
    InputEvent move = Expect(InputEventType::PointerMove);
    move.x = 540;
    move.y = 960;
    move.pressed = true;
    InputEvent scrolled = Expect(InputEventType::Wheel);
    scrolled.x = 100;
    scrolled.y = 200;
    scrolled.wheelY = -1.5f;
    InputEvent back = Expect(InputEventType::KeyDown);
    back.key = Key::Back;
    InputEvent held = Expect(InputEventType::KeyDown);
    held.key = Key::Backspace;
    held.repeat = true;
    InputEvent enterUp = Expect(InputEventType::KeyUp);
    enterUp.key = Key::Enter;
    InputEvent typed = Expect(InputEventType::Text);
    typed.text = "é";
    // The order matters, because the window remembers its state: the second minimise reports
    // nothing, and the restore after it does. An empty list means that the event is swallowed, as
    // for the right button and a key without a mapping.
    const std::vector<Case> cases = {
        {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), {down}},
        {MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20), {up}},
        {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20), {}},
        {motion, {move}},
        {wheel, {scrolled}},
        {KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), {back}},
        {KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, true), {held}},
        {KeyEvent(SDL_KEYUP, SDLK_KP_ENTER), {enterUp}},
        {KeyEvent(SDL_KEYDOWN, SDLK_q), {}},
        {text, {typed}},
        {WindowChange(SDL_WINDOWEVENT_FOCUS_LOST), {Expect(InputEventType::FocusLost)}},
        {WindowChange(SDL_WINDOWEVENT_MINIMIZED), {Expect(InputEventType::Minimised)}},
        {WindowChange(SDL_WINDOWEVENT_MINIMIZED), {}},
        {WindowChange(SDL_WINDOWEVENT_RESTORED), {Expect(InputEventType::Restored)}},
        {quit, {Expect(InputEventType::CloseRequested)}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // SDL_PushEvent takes a pointer to a mutable event, while the cases are const.
        SDL_Event sent = cases[i].sent;
        ASSERT_EQ(SDL_PushEvent(&sent), 1) << SDL_GetError();
        std::vector<InputEvent> got;
        // Polling after each single push ties the result to its cause.
        window->PollEvents(got);
        EXPECT_EQ(got, cases[i].expected) << "case " << i;
        // Holds after the repeated minimise too, although that one reports no event.
        if (cases[i].sent.type == SDL_WINDOWEVENT && cases[i].sent.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            EXPECT_TRUE(window->IsMinimised());
        }
    }
    EXPECT_FALSE(window->IsMinimised());
}

TEST(SdlWindowTest, TerminationSignalBecomesACloseRequest) {
    SdlWindow* window = PlatformTesting::SharedWindow();
    if (window == nullptr) {
        GTEST_SKIP() << "No offscreen window can be made on this machine";
    }
    std::vector<InputEvent> events;
    window->PollEvents(events);
    events.clear();
    // raise returns only after the handler has run, so the next poll can already see the request.
    // Without a handler, SIGTERM would end the test program.
    std::raise(SIGTERM);
    window->PollEvents(events);
    EXPECT_EQ(events, std::vector<InputEvent>{Expect(InputEventType::CloseRequested)});
}

TEST(NullWindowTest, DeliversOnlyInjectedEventsInOrder) {
    WindowOptions options;
    options.logicalHeight = 2400;
    options.windowScale = 0.5f;
    NullWindow window(options);
    EXPECT_FALSE(window.HasGraphics());
    // Scale 0.5 halves the logical 1080 by 2400 to 540 by 1200.
    EXPECT_EQ(window.Mapping(), ScreenMapping::Fit(1080, 2400, 540, 1200));

    window.Inject(Expect(InputEventType::PointerDown));
    window.Inject(Expect(InputEventType::PointerUp));
    std::vector<InputEvent> events;
    window.PollEvents(events);
    EXPECT_EQ(events,
              (std::vector<InputEvent>{Expect(InputEventType::PointerDown), Expect(InputEventType::PointerUp)}));
    events.clear();
    // The first poll must have used up the injected events, so a second one delivers nothing.
    window.PollEvents(events);
    EXPECT_TRUE(events.empty());
}
