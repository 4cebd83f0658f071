#pragma once

#include <deque>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/gpu/GlesGpu.h"
#include "platform/window/SdlWindow.h"

namespace RenderTesting {

/// One offscreen window and its GPU for the whole test program: a second context would steal "current" from the
/// first, and closing a window makes the GL driver's own allocations look leaked. Null when none can be made.
Platform::SdlWindow* SharedWindow();
Platform::GlesGpu* SharedGpu();

/// Premultiplied opaque colours that survive blending exactly.
inline constexpr Platform::Rgba8 RED{255, 0, 0, 255};
inline constexpr Platform::Rgba8 GREEN{0, 255, 0, 255};
inline constexpr Platform::Rgba8 BLUE{0, 0, 255, 255};
inline constexpr Platform::Rgba8 WHITE{255, 255, 255, 255};
inline constexpr Platform::Rgba8 BLACK{0, 0, 0, 255};
inline constexpr Platform::Rgba8 CLEAR{0, 0, 0, 0};

Engine::Color ToColor(Platform::Rgba8 colour);
/// Whether two pixels differ by more than the GPU's rounding.
bool PixelsDiffer(Platform::Rgba8 a, Platform::Rgba8 b, int tolerance = 1);

/// A runtime drawn by a renderer on a given GPU, and the few calls that make sprites, cameras and targets.
class RenderScene {
public:
    RenderScene(Platform::Gpu& gpu, const Platform::Window* window);
    ~RenderScene();

    Engine::Runtime& Runtime() { return m_Runtime; }
    Engine::Renderer& Renderer() { return *m_Renderer; }

    /// A sprite showing a whole texture made from `image` (premultiplied), kept as long as the scene.
    const Engine::Sprite& SpriteOf(const Platform::Image& image, const std::string& name = "test");
    /// A sprite sharing another's texture, over a part of it (as an atlas would).
    const Engine::Sprite& PartOf(const Engine::Sprite& whole, const Engine::Rect& uv);
    /// A sprite of one colour, `width` by `height` pixels.
    const Engine::Sprite& Solid(Platform::Rgba8 colour, int width = 4, int height = 4);
    Engine::SpriteRenderer& AddSprite(const Engine::Sprite& sprite, Engine::Vec2 position, Engine::Vec2 size,
                                      int order = 0, Engine::Object* parent = nullptr);
    /// A camera at `position` showing `orthographicSize` world units above and below it, cleared to `clear`.
    Engine::Camera& AddCamera(Engine::Vec2 position, float orthographicSize, Platform::Rgba8 clear,
                              Engine::RenderTexture* target = nullptr);
    Engine::RenderTexture& AddTarget(int width, int height);

    /// One frame of the runtime (which draws).
    void Frame() { m_Runtime.Step(1.0f / 60); }

private:
    Engine::Runtime m_Runtime;
    std::unique_ptr<Engine::Renderer> m_Renderer;
    std::deque<Engine::Sprite> m_Sprites;
    std::deque<Engine::TextureRef> m_Textures;
    std::deque<std::unique_ptr<Engine::RenderTexture>> m_Targets;
};

/// Draws with OpenGL ES on the shared window; skipped where no context can be made.
class GlRenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    RenderScene& Scene() { return *m_Scene; }
    static Platform::Rgba8 PixelAt(Engine::RenderTexture& target, int x, int y);

    std::unique_ptr<RenderScene> m_Scene;
};

} // namespace RenderTesting

namespace Platform {
void PrintTo(const Rgba8& c, std::ostream* os);
}
