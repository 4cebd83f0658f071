#pragma once

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Engine::ScreenTests {

/// A colour as the palette writes it, "#RRGGBB".
Color Hex(std::string_view text);

/// Builds a screen from the top-left corner down, in screen pixels, as a designer measures it.
class ScreenBuilder {
public:
    explicit ScreenBuilder(Runtime& runtime) : m_Runtime(runtime) {}

    /// A rectangle centred at `centre` (from the parent's top-left corner, y down).
    Object& Box(Object& parent, const std::string& name, Vec2 centre, Vec2 size, float rotation = 0);
    /// A rectangle stretched over its parent, less insets.
    Object& Inset(Object& parent, const std::string& name, float left, float bottom, float right, float top);
    Image& Picture(Object& object, const std::string& sprite, ImageType type = ImageType::Simple);
    Label& Text(Object& object, std::string_view text, std::string family, FontWeight weight, float size, Color color);
    /// A glossy button with its label on the face and an icon before it.
    Object& Button(Object& parent, const std::string& colour, Vec2 centre, Vec2 size, std::string_view text, Color edge,
                   const std::string& icon = {});
    Object& RoundButton(Object& parent, const std::string& colour, Vec2 centre, const std::string& icon);
    Object& Badge(Object& parent, Vec2 centre, std::string_view count);
    /// A plate on the parchment: a name on the left, a value on the right.
    Object& Row(Object& parent, std::string_view name, std::string_view value);

    const std::vector<Label*>& Labels() const { return m_Labels; }

private:
    Runtime& m_Runtime;
    std::vector<Label*> m_Labels;
};

/// The result of a level on parchment, a hint panel in Cyrillic and the bottom buttons, after the concept's look.
Object& BuildResultScreen(Runtime& runtime, ScreenBuilder& builder);

} // namespace Engine::ScreenTests
