#pragma once

#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"
#include "platform/gpu/GpuTypes.h"
#include "platform/image/Image.h"

namespace Engine {

class Renderer;

/// An offscreen picture of a fixed size: a camera draws into it and sprites show it through `Texture()`, which
/// reads upright with the usual UVs. It lives as long as its owner keeps it; cameras hold it by handle. If the
/// renderer goes first the texture becomes empty.
class RenderTexture final : public Handleable {
public:
    RenderTexture(Renderer& renderer, int width, int height);
    ~RenderTexture() override;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool IsValid() const { return m_Renderer != nullptr && static_cast<bool>(m_Target); }
    TextureRef Texture() const { return m_Texture; }
    Platform::RenderTargetHandle Target() const { return m_Target; }

    /// The pixels as last drawn, premultiplied, rows from the top (transparent without a GPU).
    Platform::Image ReadPixels();

private:
    friend class Renderer;
    /// Gives the GPU's target back, when either side goes.
    void Release();

    Renderer* m_Renderer;
    int m_Width;
    int m_Height;
    Platform::RenderTargetHandle m_Target;
    TextureRef m_Texture;
};

} // namespace Engine
