/*
 * Lends render textures out of a pool: acquiring hands ownership to the caller, and releasing puts
 * the texture at the back for reuse. UnInitialize destroys the pooled textures and does not touch
 * those still lent out.
 */
#include "shell/app/RenderTextureManager.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace Orvel {

RenderTextureManager::RenderTextureManager() = default;

// Defaulted here, where RenderTexture is a complete type; the header only declares it, and
// destroying the pool needs the whole type.
RenderTextureManager::~RenderTextureManager() = default;

void RenderTextureManager::Initialize() {
    AddRenderTextureToPool();
}

void RenderTextureManager::UnInitialize() {
    m_RenderTexturePool.clear();
}

void RenderTextureManager::AddRenderTextureToPool() {
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    Engine::Renderer* renderer = runtime != nullptr ? runtime->GetService<Engine::Renderer>() : nullptr;
    if (renderer == nullptr) {
        return;
    }
    m_RenderTexturePool.push_back(std::make_unique<Engine::RenderTexture>(*renderer, TEXTURE_SIZE, TEXTURE_SIZE));
}

std::unique_ptr<Engine::RenderTexture> RenderTextureManager::AquireRenderTexture() {
    if (m_RenderTexturePool.empty()) {
        AddRenderTextureToPool();
    }
    if (m_RenderTexturePool.empty()) {
        return nullptr;
    }
    std::unique_ptr<Engine::RenderTexture> texture = std::move(m_RenderTexturePool.front());
    // The move left a null pointer in the front slot, so the slot must go as well.
    m_RenderTexturePool.erase(m_RenderTexturePool.begin());
    return texture;
}

void RenderTextureManager::ReleaseRenderTexture(std::unique_ptr<Engine::RenderTexture> texture) {
    if (texture) {
        m_RenderTexturePool.push_back(std::move(texture));
    }
}

} // namespace Orvel
