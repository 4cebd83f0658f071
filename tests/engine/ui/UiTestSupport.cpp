/*
 * Provides a canvas scene without a GPU: sprites come from a map filled by the test, and drawing
 * returns the list for inspection. Draw does not lay out, so call Layout after adding or changing
 * objects and before drawing.
 */
#include "engine/ui/UiTestSupport.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace UiTests {

const Engine::Sprite* TestSprites::Find(std::string_view name) const {
    const auto it = m_Sprites.find(name);
    return it == m_Sprites.end() ? nullptr : &it->second;
}

Engine::Sprite& TestSprites::Add(const std::string& name, Engine::Vec2 size, std::array<float, 4> border,
                                 std::uint32_t texture) {
    Engine::Sprite sprite;
    sprite.name = name;
    sprite.texture = {texture, static_cast<int>(size.x), static_cast<int>(size.y)};
    sprite.uv = {0, 0, 1, 1};
    sprite.size = size;
    std::copy(border.begin(), border.end(), sprite.border);
    // A name used again overwrites the sprite in its map node, so pointers from an earlier Find
    // stay valid and see the new values.
    return m_Sprites[name] = sprite;
}

UiScene::UiScene() {
    runtime.SetService<Engine::UiTextService>(&text);
    runtime.SetService<Engine::SpriteLibrary>(&sprites);
    canvas = &runtime.CreateObject("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>();
}

// The text service and sprites are declared after the runtime and are destroyed before it, so it
// must drop its pointers to them first.
UiScene::~UiScene() {
    runtime.SetService<Engine::UiTextService>(nullptr);
    runtime.SetService<Engine::SpriteLibrary>(nullptr);
}

Engine::Object& UiScene::Add(const std::string& name, Engine::Vec2 size, Engine::Object* parent) {
    Engine::Object& object = runtime.CreateObject(name, parent != nullptr ? parent : canvas);
    object.AddComponent<Engine::RectTransform>().SetSizeDelta(size);
    return object;
}

void UiScene::Layout() {
    Engine::UiLayoutSystem::LayoutSubtree(*canvas);
}

Engine::DrawList UiScene::Draw(float pixelsPerUnit) {
    Engine::DrawList list;
    Engine::DrawContext context;
    context.pixelsPerUnit = pixelsPerUnit;
    canvas->GetComponent<Engine::Canvas>()->Draw(list, context);
    return list;
}

} // namespace UiTests
