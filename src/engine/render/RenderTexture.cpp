/*
 * Owns one GPU render target and the texture that shows it, until either this object or the
 * renderer goes. The constructor registers with the renderer, whose destructor calls Release on
 * textures still registered.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Renderer.h"

namespace Engine {

RenderTexture::RenderTexture(Renderer& renderer, int width, int height)
    : m_Renderer(&renderer), m_Width(width), m_Height(height) {
    Platform::Gpu& gpu = renderer.Gpu();
    m_Target = gpu.CreateRenderTarget(width, height);
    if (m_Target) {
        m_Texture = {gpu.TargetTexture(m_Target).id, width, height};
    }
    renderer.Track(*this);
}

RenderTexture::~RenderTexture() {
    if (m_Renderer != nullptr) {
        m_Renderer->Untrack(*this);
    }
    Release();
}

void RenderTexture::Release() {
    if (m_Renderer != nullptr && m_Target) {
        m_Renderer->Gpu().DestroyRenderTarget(m_Target);
    }
    m_Target = {};
    m_Texture = {};
    // Clearing this makes a second Release do nothing and keeps the destructor from calling
    // Untrack on a renderer that is gone.
    m_Renderer = nullptr;
}

Platform::Image RenderTexture::ReadPixels() {
    if (!IsValid()) {
        return {};
    }
    Platform::Gpu& gpu = m_Renderer->Gpu();
    gpu.PushTarget(m_Target);
    Platform::Image pixels = gpu.ReadPixels();
    gpu.PopTarget();
    return pixels;
}

} // namespace Engine
