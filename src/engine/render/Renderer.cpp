/*
 * Turns the runtime's cameras and drawables into one frame on the GPU. OnDraw leads to DrawFrame,
 * which gathers and sorts both kinds once, then lets DrawCamera fill and execute the shared draw
 * list for one camera after another. Capture requests are answered after that, while the finished
 * picture can still be read. The gathered vectors are members that are refilled for each frame, so
 * their pointers count only until the next gathering.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteMask.h"

namespace Engine {

namespace RendererDetail {

Platform::Affine2D ToGpu(const Affine2& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

Affine2 FromGpu(const Platform::Affine2D& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

// Unpacks the premultiplied colour from the lowest byte up: 0x80402010 becomes {0x10, 0x20, 0x40,
// 0x80}.
Platform::Rgba8 ToRgba8(Color color) {
    const std::uint32_t packed = color.ToPremultipliedRgba8();
    constexpr std::uint32_t BYTE = 0xFF;
    return {static_cast<std::uint8_t>(packed & BYTE), static_cast<std::uint8_t>((packed >> 8) & BYTE),
            static_cast<std::uint8_t>((packed >> 16) & BYTE), static_cast<std::uint8_t>(packed >> 24)};
}

// Edges that merely touch count as overlapping, so a rectangle ending at x = 10 meets one starting
// at x = 10.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax();
}

} // namespace RendererDetail

Renderer::Renderer(Runtime& runtime, Platform::Gpu& gpu, const Platform::Window* window)
    : m_Runtime(runtime), m_Gpu(gpu), m_Window(window) {
    m_Runtime.AddSystem(*this);
    m_Runtime.SetService<Renderer>(this);
    m_Runtime.SetService<TextureStore>(this);
}

Renderer::~Renderer() {
    m_Runtime.RemoveSystem(*this);
    // Another object may have taken over the service since, so it is cleared only while it still
    // points here.
    if (m_Runtime.GetService<Renderer>() == this) {
        m_Runtime.SetService<Renderer>(nullptr);
    }
    if (m_Runtime.GetService<TextureStore>() == this) {
        m_Runtime.SetService<TextureStore>(nullptr);
    }
    // Release does not call Untrack, so the list stays unchanged while it is walked.
    for (RenderTexture* texture : m_RenderTextures) {
        texture->Release();
    }
    for (const NamedMaterial& material : m_Materials) {
        m_Gpu.DestroyShader({material.material.id});
    }
}

void Renderer::Untrack(RenderTexture& texture) {
    std::erase(m_RenderTextures, &texture);
}

Platform::ScreenMapping Renderer::Mapping() const {
    if (m_Window != nullptr) {
        return m_Window->Mapping();
    }
    // Without a window the back buffer size is worked out from the screen: 1280x720 at a scale of
    // 0.5 gives 640x360. The lower limit of 1 keeps a tiny scale from rounding to an empty buffer.
    const Screen& screen = m_Runtime.GetScreen();
    const int width = std::max(1, static_cast<int>(std::lround(screen.width * screen.windowScale)));
    const int height = std::max(1, static_cast<int>(std::lround(screen.height * screen.windowScale)));
    return Platform::ScreenMapping::Fit(screen.width, screen.height, width, height);
}

void Renderer::OnDraw() {
    // Returning here also leaves capture requests in their list, so those made while minimised
    // wait for the next drawn frame.
    if (m_Runtime.GetScreen().minimised || (!m_DrawsEveryFrame && m_Captures.empty())) {
        return;
    }
    DrawFrame();
    AnswerCaptures();
}

void Renderer::DrawFrame() {
    const Platform::ScreenMapping mapping = Mapping();
    m_Gpu.BeginFrame(mapping);
    GatherCameras();
    GatherDrawables();
    for (const CameraItem& item : m_Cameras) {
        DrawCamera(*item.camera, mapping);
    }
    m_LastStats = m_Gpu.Stats();
}

void Renderer::GatherCameras() {
    m_FoundCameras.clear();
    m_Runtime.FindComponents(m_FoundCameras);
    m_Cameras.clear();
    for (Camera* camera : m_FoundCameras) {
        // DrawCamera takes a null target to mean the screen, so a lost target is asked about
        // separately and its camera left out.
        const RenderTexture* target = camera->Target();
        if (camera->IsEnabled() && !camera->TargetLost() && (target == nullptr || target->IsValid())) {
            m_Cameras.push_back({camera, static_cast<int>(m_Cameras.size())});
        }
    }
    // Cameras that fill render textures go first, so that the others can show what they drew.
    std::sort(m_Cameras.begin(), m_Cameras.end(), [](const CameraItem& a, const CameraItem& b) {
        // False sorts before true, so a camera with a texture at depth 5 precedes a screen camera
        // at depth -1. The sequence settles equal depths, because std::sort does not keep their
        // order.
        return std::make_tuple(a.camera->Target() == nullptr, a.camera->Depth(), a.sequence) <
               std::make_tuple(b.camera->Target() == nullptr, b.camera->Depth(), b.sequence);
    });
}

void Renderer::GatherDrawables() {
    m_FoundDrawables.clear();
    m_Runtime.FindComponents(m_FoundDrawables);
    // Masks are collected in a pass of their own, since a drawable may be found before the mask
    // above it.
    m_MaskObjects.clear();
    for (Drawable* drawable : m_FoundDrawables) {
        if (drawable->IsEnabled() && dynamic_cast<SpriteMask*>(drawable) != nullptr) {
            m_MaskObjects.push_back(&drawable->GetObject());
        }
    }
    m_Drawables.clear();
    for (Drawable* drawable : m_FoundDrawables) {
        if (drawable->IsEnabled() && !UnderMask(*drawable)) {
            m_Drawables.push_back({drawable, static_cast<int>(m_Drawables.size())});
        }
    }
    SortDrawItems(m_Drawables);
}

// Tells whether a mask sits on the drawable's object or on an ancestor, which keeps the drawable
// out of the frame's own list. A mask does not count its own object, or it would exclude itself,
// but a mask below another mask's object is excluded.
bool Renderer::UnderMask(const Drawable& drawable) const {
    if (m_MaskObjects.empty()) {
        return false;
    }
    const bool isMask = dynamic_cast<const SpriteMask*>(&drawable) != nullptr;
    for (const Object* o = &drawable.GetObject(); o != nullptr; o = o->Parent()) {
        const bool own = o == &drawable.GetObject();
        if ((!own || !isMask) && std::find(m_MaskObjects.begin(), m_MaskObjects.end(), o) != m_MaskObjects.end()) {
            return true;
        }
    }
    return false;
}

void Renderer::DrawCamera(Camera& camera, const Platform::ScreenMapping& mapping) {
    RenderTexture* target = camera.Target();
    Affine2 toPixels;
    float pixelsPerUnit = camera.PixelsPerUnit();
    if (target != nullptr) {
        m_Gpu.PushTarget(target->Target());
    } else {
        toPixels = RendererDetail::FromGpu(mapping.LogicalToDrawableTransform());
        pixelsPerUnit *= mapping.scale;
    }
    // The viewport and the clear are given in the target's own pixels, so the world matrix joins
    // the view only after them.
    m_Gpu.SetView(RendererDetail::ToGpu(toPixels));
    const Rect viewport = camera.ViewportPixels();
    m_Gpu.PushScissor({viewport.x, viewport.y, viewport.width, viewport.height});
    if (camera.ClearMode() == CameraClear::SolidColor) {
        m_Gpu.Clear(RendererDetail::ToRgba8(camera.ClearColor()));
    }
    m_Gpu.SetView(RendererDetail::ToGpu(toPixels * camera.WorldToScreenMatrix()));

    DrawContext context;
    context.pixelsPerUnit = pixelsPerUnit;
    context.view = camera.WorldView();
    context.cullingMask = camera.CullingMask();
    // The list is shared by the cameras; without this, one camera would draw the previous one's
    // commands again.
    m_List.Clear();
    for (const DrawItem& item : m_Drawables) {
        if (item.drawable->InMask(context.cullingMask)) {
            item.drawable->Draw(m_List, context);
        }
    }
    // Prepare must not add or remove pending stores, as that would change the vector during this
    // loop.
    for (PendingTextures* pending : m_Pending) {
        if (!pending->AnyPending()) {
            continue;
        }
        // Pages uploaded on first use come now, before the list that first shows them: what lies outside the
        // camera's view (a page of a carousel beside the screen) draws nothing and waits.
        std::uint32_t asked = 0;
        // Only neighbouring repeats are skipped: textures 3, 3, 7, 3 lead to requests for 3, 7 and
        // 3, so Prepare has to accept a texture it has already filled.
        for (const DrawList::Command& command : m_List.Commands()) {
            if (command.kind == DrawList::CommandKind::Triangles && command.texture.id != asked &&
                RendererDetail::Overlap(command.bounds, context.view)) {
                asked = command.texture.id;
                pending->Prepare(asked);
            }
        }
    }
    m_Executor.Execute(m_List, m_Gpu);
    m_Gpu.PopScissor();
    if (target != nullptr) {
        m_Gpu.PopTarget();
    }
}

void Renderer::RequestCapture(CaptureCallback callback, Handle<Camera> camera) {
    m_Captures.push_back({std::move(callback), camera});
}

Platform::Image Renderer::ReadScreen() {
    return m_Gpu.ReadPixels(Mapping().Letterbox());
}

// Draws even when minimised and leaves waiting capture requests unanswered.
Platform::Image Renderer::CaptureNow() {
    DrawFrame();
    return ReadScreen();
}

void Renderer::AnswerCaptures() {
    if (m_Captures.empty()) {
        return;
    }
    // A callback may ask for the next frame; that request waits in the emptied list.
    m_Answering.swap(m_Captures);
    for (CaptureRequest& request : m_Answering) {
        // A request whose camera handle is empty, or whose camera has no render texture, gets the
        // screen.
        RenderTexture* target = request.camera ? request.camera->Target() : nullptr;
        const Platform::Image image = target != nullptr ? target->ReadPixels() : ReadScreen();
        if (request.callback) {
            request.callback(image);
        }
    }
    // The list must be empty before the next swap, or answered requests would return to
    // m_Captures.
    m_Answering.clear();
}

} // namespace Engine
