#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureStore.h"
#include "platform/gpu/Gpu.h"

namespace UiTests {

/// The GPU of one offscreen window, shared by the whole test program; null when no context can be made.
Platform::Gpu* SharedGpu();

/// Textures made from pixels, straight on the GPU.
class GpuTextureStore final : public Engine::TextureStore {
public:
    explicit GpuTextureStore(Platform::Gpu& gpu) : m_Gpu(gpu) {}
    Engine::TextureRef CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, bool mipmaps) override;
    void UpdateTexture(const Engine::TextureRef& texture, int x, int y, int width, int height,
                       std::span<const std::uint8_t> rgba) override;
    Engine::TextureRef CreateCoverageTexture(int width, int height, std::span<const std::uint8_t> coverage) override;
    void UpdateCoverageTexture(const Engine::TextureRef& texture, int x, int y, int width, int height,
                               std::span<const std::uint8_t> coverage) override;
    void DestroyTexture(const Engine::TextureRef& texture) override;

private:
    Platform::Gpu& m_Gpu;
};

/// The built interface sprites ("ui/button_green"), each its own texture, with the borders the art folder gives.
class PngSpriteLibrary final : public Engine::SpriteLibrary {
public:
    explicit PngSpriteLibrary(Platform::Gpu& gpu) : m_Gpu(gpu) {}
    ~PngSpriteLibrary() override;
    const Engine::Sprite* Find(std::string_view name) const override;

private:
    Platform::Gpu& m_Gpu;
    mutable std::map<std::string, std::unique_ptr<Engine::Sprite>, std::less<>> m_Sprites;
};

/// Draws a list whose camera space is a screen of `screenSize` with its centre at the origin (y up), into the
/// bound target at `pixelsPerUnit`.
void ExecuteDrawList(Platform::Gpu& gpu, const Engine::DrawList& list, Engine::Vec2 screenSize, float pixelsPerUnit);

} // namespace UiTests
