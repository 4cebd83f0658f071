#pragma once

#include <map>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTextService.h"

namespace UiTests {

/// Sprites made up by a test, by name.
class TestSprites final : public Engine::SpriteLibrary {
public:
    const Engine::Sprite* Find(std::string_view name) const override;
    /// A sprite filling its own texture (uv 0..1), with a border (left, bottom, right, top).
    Engine::Sprite& Add(const std::string& name, Engine::Vec2 size, std::array<float, 4> border = {},
                        std::uint32_t texture = 1);
    const Engine::Sprite* Plain() const override { return m_Plain.texture.id != 0 ? &m_Plain : nullptr; }
    void SetPlain(const Engine::Sprite& plain) { m_Plain = plain; }

private:
    std::map<std::string, Engine::Sprite, std::less<>> m_Sprites;
    Engine::Sprite m_Plain;
};

/// A runtime with a screen-sized canvas, the shared text service and made-up sprites.
class UiScene {
public:
    UiScene();
    ~UiScene();
    UiScene(const UiScene&) = delete;
    UiScene& operator=(const UiScene&) = delete;

    /// An object with a rectangle of a size, centred in its parent (the canvas by default).
    Engine::Object& Add(const std::string& name, Engine::Vec2 size, Engine::Object* parent = nullptr);
    void Layout();
    /// Draws the canvas as a camera of `pixelsPerUnit` would.
    Engine::DrawList Draw(float pixelsPerUnit = 1);

    Engine::Runtime runtime;
    Engine::UiTextService text;
    TestSprites sprites;
    Engine::Object* canvas = nullptr;
};

} // namespace UiTests
