#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListExecutor.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/TextureStore.h"
#include "platform/gpu/Gpu.h"
#include "platform/window/Window.h"

namespace Engine {

class Camera;
class RenderTexture;
class SpriteMask;

/// Draws the frame: every enabled camera in depth order (those with a render texture first), each drawing the
/// active drawables of its layers, sorted, into one reused draw list that the GPU gets in as few calls as it can.
/// It is also the store of run-time textures and custom materials. With the null GPU everything runs the same,
/// pixels aside. Made after the runtime and gone before it; it registers itself as a system and as a service.
class Renderer final : public System, public TextureStore {
public:
    using CaptureCallback = std::function<void(const Platform::Image&)>;

    /// Without a window the screen is shown at the runtime's screen size times its window scale.
    Renderer(Runtime& runtime, Platform::Gpu& gpu, const Platform::Window* window = nullptr);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Platform::Gpu& Gpu() { return m_Gpu; }
    Runtime& GetRuntime() { return m_Runtime; }
    /// How the logical screen sits in the back buffer.
    Platform::ScreenMapping Mapping() const;

    // Run-time textures (premultiplied RGBA8 rows from the top)
    TextureRef CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, bool mipmaps) override;
    TextureRef CreateTexture(Platform::Image&& premultiplied, bool mipmaps) override;
    TextureRef CreateTexture(Platform::Image&& premultiplied, std::vector<Platform::Image>&& mipLevels) override;
    void UpdateTexture(const TextureRef& texture, int x, int y, int width, int height,
                       std::span<const std::uint8_t> rgba) override;
    void DestroyTexture(const TextureRef& texture) override;
    TextureRef CreateCoverageTexture(int width, int height, std::span<const std::uint8_t> coverage) override;
    void UpdateCoverageTexture(const TextureRef& texture, int x, int y, int width, int height,
                               std::span<const std::uint8_t> coverage) override;
    TextureRef ReserveTexture(int width, int height, bool mipmaps) override;
    bool FillTexture(const TextureRef& texture, std::span<const std::uint8_t> levels, bool mipmaps) override;
    void AddPending(PendingTextures& pending) override;
    void RemovePending(PendingTextures& pending) override;

    /// Compiles a shader for effects; draws name it through the returned material. Id 0 when it fails.
    MaterialRef CreateMaterial(std::string name, const Platform::ShaderSource& source);
    /// The material of that name (id 0 when there is none).
    MaterialRef FindMaterial(std::string_view name) const;
    bool HasMaterial(std::string_view name) const { return FindMaterial(name).id != 0; }

    /// The frame's drawing step: draws unless the screen is minimised, then answers the capture requests.
    void OnDraw() override;
    /// Draws every camera into the back buffer now.
    void DrawFrame();
    /// Whether each frame is drawn (a window), or only frames whose picture is asked for (the driver).
    void SetDrawsEveryFrame(bool draws) { m_DrawsEveryFrame = draws; }
    bool DrawsEveryFrame() const { return m_DrawsEveryFrame; }

    /// After the next drawn frame, calls back with the screen (the logical screen as the back buffer holds it,
    /// without the bars) or, given a camera that draws into a render texture, with that texture. Pixels are
    /// premultiplied, rows from the top.
    void RequestCapture(CaptureCallback callback, Handle<Camera> camera = {});
    /// Draws the current state now and returns the screen's pixels, as a capture would.
    Platform::Image CaptureNow();

    /// What the last drawn frame cost.
    Platform::FrameStats LastFrameStats() const { return m_LastStats; }
    int DrawCallCount() const { return m_LastStats.drawCalls; }

private:
    friend class RenderTexture;
    struct CaptureRequest {
        CaptureCallback callback;
        Handle<Camera> camera;
    };
    struct CameraItem {
        Camera* camera = nullptr;
        int sequence = 0;
    };
    struct NamedMaterial {
        std::string name;
        MaterialRef material;
    };

    void Track(RenderTexture& texture) { m_RenderTextures.push_back(&texture); }
    void Untrack(RenderTexture& texture);
    void GatherCameras();
    void GatherDrawables();
    bool UnderMask(const Drawable& drawable) const;
    void DrawCamera(Camera& camera, const Platform::ScreenMapping& mapping);
    Platform::Image ReadScreen();
    void AnswerCaptures();

    Runtime& m_Runtime;
    Platform::Gpu& m_Gpu;
    const Platform::Window* m_Window;
    DrawList m_List;
    DrawListExecutor m_Executor;
    std::vector<Camera*> m_FoundCameras;
    std::vector<CameraItem> m_Cameras;
    std::vector<Drawable*> m_FoundDrawables;
    std::vector<DrawItem> m_Drawables;
    std::vector<const Object*> m_MaskObjects;
    std::vector<CaptureRequest> m_Captures;
    std::vector<CaptureRequest> m_Answering;
    std::vector<NamedMaterial> m_Materials;
    std::vector<RenderTexture*> m_RenderTextures;
    std::vector<PendingTextures*> m_Pending;
    Platform::FrameStats m_LastStats;
    bool m_DrawsEveryFrame = true;
};

} // namespace Engine
