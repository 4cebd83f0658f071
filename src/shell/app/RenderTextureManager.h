#pragma once

#include <memory>
#include <vector>

namespace Engine {
class RenderTexture;
}

namespace Orvel {

/// A pool of offscreen pictures for cameras that draw into a texture; it starts with one, made at start-up.
class RenderTextureManager {
public:
    static constexpr int TEXTURE_SIZE = 256;

    RenderTextureManager();
    ~RenderTextureManager();
    RenderTextureManager(const RenderTextureManager&) = delete;
    RenderTextureManager& operator=(const RenderTextureManager&) = delete;

    /// Makes the first texture of the pool.
    void Initialize();
    /// Gives every pooled texture back to the renderer.
    void UnInitialize();

    /// Makes a texture and adds it to the pool; nothing where nothing draws (no renderer).
    void AddRenderTextureToPool();
    /// Takes the first pooled texture, making one first when the pool is empty; null where nothing draws.
    std::unique_ptr<Engine::RenderTexture> AquireRenderTexture();
    void ReleaseRenderTexture(std::unique_ptr<Engine::RenderTexture> texture);

    std::size_t PooledCount() const { return m_RenderTexturePool.size(); }

private:
    std::vector<std::unique_ptr<Engine::RenderTexture>> m_RenderTexturePool;
};

} // namespace Orvel
