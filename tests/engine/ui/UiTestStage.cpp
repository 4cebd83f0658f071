/*
 * Builds a small UI world and plays a single finger on it. Input calls set the pointer and then
 * step the runtime, so each event is handled in a frame of its own. The finger's last position is
 * remembered between calls, so MoveTo and Release carry on from the Press before them.
 */
#include "UiTestStage.h"

namespace Engine::UiTest {

Stage::Stage() {
    // ScreenOf computes with MIN_HEIGHT, so the runtime's screen must have that height for taps to
    // land.
    runtime.GetScreen().height = Screen::MIN_HEIGHT;
    runtime.AddSystem(layout);
    canvas = &AddCanvas("Canvas", 0);
}

Object& Stage::AddCanvas(const std::string& name, int sortingOrder) {
    Object& object = runtime.CreateObject(name);
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    return object;
}

Object& Stage::Box(const std::string& name, Vec2 center, Vec2 size, Object* parent, bool panel) {
    Object& object = runtime.CreateObject(name, parent != nullptr ? parent : canvas);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(center);
    if (panel) {
        object.AddComponent<Panel>();
    }
    return object;
}

// The world origin is the middle of the screen: on 1080 by 1920, world (100, 200) becomes (640,
// 760).
Vec2 Stage::ScreenOf(Vec2 world) {
    return {world.x + static_cast<float>(Screen::WIDTH) / 2, static_cast<float>(Screen::MIN_HEIGHT) / 2 - world.y};
}

Vec2 Stage::ScreenOf(const Object& object) {
    return ScreenOf(object.WorldPosition().XY());
}

void Stage::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        runtime.Step(FRAME);
    }
}

void Stage::Press(Vec2 screen) {
    m_Finger = screen;
    runtime.GetInput().PointerDown(screen);
    Frame();
}

void Stage::MoveTo(Vec2 screen, int steps) {
    // Copied because m_Finger changes in the loop. From x 0 to 100 in 4 steps gives 25, 50, 75 and
    // 100; zero steps move nothing.
    const Vec2 from = m_Finger;
    for (int i = 1; i <= steps; ++i) {
        m_Finger = Lerp(from, screen, static_cast<float>(i) / static_cast<float>(steps));
        runtime.GetInput().PointerMove(m_Finger);
        Frame();
    }
}

void Stage::Release() {
    runtime.GetInput().PointerUp(m_Finger);
    Frame();
}

void Stage::Tap(Vec2 screen) {
    Press(screen);
    Release();
}

} // namespace Engine::UiTest
