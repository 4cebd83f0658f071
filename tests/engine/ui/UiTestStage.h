#pragma once

#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextTarget.h"
#include "engine/ui/UiLayout.h"

namespace Engine::UiTest {

/// A rectangle that takes touches and draws nothing: the stand-in for images.
class Panel : public Graphic {
public:
    void DrawGraphic(DrawList& /*list*/, const UiDrawContext& /*context*/) override {}
};

/// A text graphic that keeps what it was told, with carets ten units apart from its left edge.
class TextProbe : public Graphic, public ITextTarget {
public:
    static constexpr float ADVANCE = 10;
    void DrawGraphic(DrawList& /*list*/, const UiDrawContext& /*context*/) override {}
    void SetPlainText(std::string text) override { shown = std::move(text); }
    std::optional<Engine::Rect> CaretRect(std::size_t index) const override {
        return Engine::Rect{static_cast<float>(index) * ADVANCE, -20, 2, 40};
    }
    std::string shown;
};

/// A runtime with layout, an event system and a screen canvas of 1080 by 1920, driven by frames.
class Stage {
public:
    static constexpr float FRAME = 1.0f / 60;

    Stage();

    Runtime runtime;
    UiLayoutSystem layout{runtime};
    EventSystem events{runtime};
    Object* canvas = nullptr;

    /// An object with a rectangle of `size` centred at `center` in its parent's rectangle, with a panel unless
    /// told otherwise.
    Object& Box(const std::string& name, Vec2 center, Vec2 size, Object* parent = nullptr, bool panel = true);
    /// Another screen canvas, drawn by its sorting order.
    Object& AddCanvas(const std::string& name, int sortingOrder);

    /// The screen point (pixels from the top left) that shows a world point of the canvas.
    static Vec2 ScreenOf(Vec2 world);
    static Vec2 ScreenOf(const Object& object);

    void Frame(int count = 1);
    void Tap(Vec2 screen);
    void Press(Vec2 screen);
    /// Moves the pressed finger in even steps, a frame each.
    void MoveTo(Vec2 screen, int steps = 1);
    void Release();

private:
    Vec2 m_Finger;
};

} // namespace Engine::UiTest
