/*
 * Provides the window, GPU and scene that the drawing tests share. The window and the GPU are made
 * once, on first use, and serve the whole program, while GlRenderTest builds a new RenderScene on
 * them for each test, so objects and textures do not pass from one test to the next. The scene
 * owns the sprites, textures and targets it hands out by reference, and they last until it is
 * destroyed.
 */
#include "engine/support/RenderTesting.h"

#include <cstdlib>
#include <ostream>

namespace RenderTesting {

Platform::SdlWindow* SharedWindow() {
    // The pointer is released from its owner, so the window is never closed. A null result is kept
    // as well, and a failed attempt is not repeated.
    static Platform::SdlWindow* const window = [] {
        Platform::WindowOptions options;
        options.headless = true;
        options.windowScale = 0.1f; // 108 by 192 pixels
        return Platform::SdlWindow::Create(options).release();
    }();
    return window;
}

Platform::GlesGpu* SharedGpu() {
    // Asking for the window first makes sure it exists before the GPU is created. The GPU is
    // destroyed at program exit, with the window still open.
    static const std::unique_ptr<Platform::GlesGpu> gpu =
        SharedWindow() != nullptr ? Platform::GlesGpu::Create() : nullptr;
    return gpu.get();
}

// Channels are only scaled and premultiplying is not undone. For alpha 255, or for all zeros, both
// forms are the same.
Engine::Color ToColor(Platform::Rgba8 colour) {
    constexpr float MAX = 255.0f;
    return {colour.r / MAX, colour.g / MAX, colour.b / MAX, colour.a / MAX};
}

bool PixelsDiffer(Platform::Rgba8 a, Platform::Rgba8 b, int tolerance) {
    // The bytes are promoted to int before subtracting, so the difference cannot wrap. With a
    // tolerance of 1, 254 matches 255 and 253 does not.
    return std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance || std::abs(a.b - b.b) > tolerance ||
           std::abs(a.a - b.a) > tolerance;
}

RenderScene::RenderScene(Platform::Gpu& gpu, const Platform::Window* window) {
    // The same scale SharedWindow opens with; the two belong together.
    m_Runtime.GetScreen().windowScale = 0.1f;
    m_Renderer = std::make_unique<Engine::Renderer>(m_Runtime, gpu, window);
}

RenderScene::~RenderScene() {
    // Sprites from PartOf add no entry here, so a shared texture is destroyed once.
    for (const Engine::TextureRef& texture : m_Textures) {
        m_Renderer->DestroyTexture(texture);
    }
    // Objects go with the runtime; the targets before the renderer that made them.
    m_Targets.clear();
}

const Engine::Sprite& RenderScene::SpriteOf(const Platform::Image& image, const std::string& name) {
    const Engine::TextureRef texture = m_Renderer->CreateTexture(image.width, image.height, image.pixels, false);
    m_Textures.push_back(texture);
    // A deque keeps its elements in place when it grows at the end, so references returned earlier
    // stay valid.
    Engine::Sprite& sprite = m_Sprites.emplace_back();
    sprite.name = name;
    sprite.texture = texture;
    sprite.uv = {0, 0, 1, 1};
    sprite.size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    return sprite;
}

// The uv is measured on the texture, so the size comes out right only if `whole` covers all of it.
// Half the width of an 8 by 4 sprite gives 4 by 4.
const Engine::Sprite& RenderScene::PartOf(const Engine::Sprite& whole, const Engine::Rect& uv) {
    Engine::Sprite& sprite = m_Sprites.emplace_back(whole);
    sprite.uv = uv;
    sprite.size = {whole.size.x * uv.width, whole.size.y * uv.height};
    return sprite;
}

const Engine::Sprite& RenderScene::Solid(Platform::Rgba8 colour, int width, int height) {
    return SpriteOf(Platform::Image::Filled(width, height, colour));
}

Engine::SpriteRenderer& RenderScene::AddSprite(const Engine::Sprite& sprite, Engine::Vec2 position, Engine::Vec2 size,
                                               int order, Engine::Object* parent) {
    Engine::Object& object = m_Runtime.CreateObject(sprite.name, parent);
    object.SetLocalPosition({position.x, position.y, 0});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(&sprite);
    renderer.SetSize(size);
    renderer.SetSortingOrder(order);
    return renderer;
}

Engine::Camera& RenderScene::AddCamera(Engine::Vec2 position, float orthographicSize, Platform::Rgba8 clear,
                                       Engine::RenderTexture* target) {
    Engine::Object& object = m_Runtime.CreateObject("Camera");
    object.SetLocalPosition({position.x, position.y, 0});
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(orthographicSize);
    camera.SetClearColor(ToColor(clear));
    camera.SetTarget(target);
    return camera;
}

Engine::RenderTexture& RenderScene::AddTarget(int width, int height) {
    // The target sits behind a unique_ptr, so its address does not change as more are added.
    return *m_Targets.emplace_back(std::make_unique<Engine::RenderTexture>(*m_Renderer, width, height));
}

void GlRenderTest::SetUp() {
    // The skip leaves m_Scene null, so a derived SetUp has to check IsSkipped before it calls
    // Scene().
    if (SharedGpu() == nullptr) {
        GTEST_SKIP() << "No OpenGL ES 3 context can be made on this machine";
    }
    m_Scene = std::make_unique<RenderScene>(*SharedGpu(), SharedWindow());
}

Platform::Rgba8 GlRenderTest::PixelAt(Engine::RenderTexture& target, int x, int y) {
    // Push and pop are paired so that the target bound before the read is bound again after it.
    SharedGpu()->PushTarget(target.Target());
    const Platform::Image pixel = SharedGpu()->ReadPixels({x, y, 1, 1});
    SharedGpu()->PopTarget();
    return pixel.At(0, 0);
}

} // namespace RenderTesting

namespace Platform {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in Rgba8's own namespace.
// The channels are widened to int because a stream would print bytes as characters.
void PrintTo(const Rgba8& c, std::ostream* os) {
    *os << "rgba(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}
} // namespace Platform
