/*
 * Captures the screen into a texture and thins out near-black pixels in its top band. StartCapture
 * prepares the header and camera and asks the renderer for a picture; HandleCaptured receives it,
 * edits a copy, uploads that and puts the header and culling mask back. The pixel list behind
 * PixsToErase is shared by all takers and steers both halves: while it is empty the header is
 * hidden and the band searched, and once filled its stored alphas are applied again.
 */
#include "ui/widgets/BookScreenshotTaker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "toolkit/core/Statics.h"

namespace Orvel {
namespace ScreenshotDetail {

// The result is an exclusive bound: with height 10 and share 0.75, ceil(7.5) is 8, so it returns 2
// and the band is rows 0 and 1.
int FirstBandRow(int height, float percFromTop) {
    // Rows from the bottom at or above ceil(height × share) form the band; as rows from the top, those before this.
    return height - static_cast<int>(std::ceil(static_cast<float>(height) * percFromTop));
}

void ResetPixels() {
    BookScreenshotTaker::PixsToErase().clear();
}

} // namespace ScreenshotDetail

std::vector<PixErase>& BookScreenshotTaker::PixsToErase() {
    static std::vector<PixErase> pixels;
    // The comma expression makes the registration part of a static's initialisation, so it runs
    // once, on the first call, however often the list is fetched.
    static const bool registered = (ZarnTools::RegisterStaticReset(&ScreenshotDetail::ResetPixels), true);
    (void)registered;
    return pixels;
}

void BookScreenshotTaker::DescribeFields(Engine::Fields& fields) {
    fields.Optional("CurrentCam", m_CurrentCam);
    fields.Optional("Header", m_Header);
    fields.Optional("PercentageOfTextureToIterate", m_PercentageOfTextureToIterate);
}

void BookScreenshotTaker::OnStart() {
    if (m_CurrentCam.IsEmpty()) {
        m_CurrentCam = Engine::Handle<Engine::Camera>(GetObject().GetComponent<Engine::Camera>());
    }
    if (const Engine::Object* header = m_Header.Get()) {
        if (const auto* drawable = header->GetComponentInChildren<Engine::Drawable>(true)) {
            // One layer stands for the whole header: MoveHeaderTo later gives it to all the
            // header's drawables, inactive ones included.
            m_InitialHeaderLayer = drawable->RenderLayer();
        }
    }
}

void BookScreenshotTaker::MoveHeaderTo(int layer) {
    const Engine::Object* header = m_Header.Get();
    if (header == nullptr) {
        return;
    }
    std::vector<Engine::Drawable*> drawables;
    header->GetComponentsInChildren(drawables, true);
    for (Engine::Drawable* drawable : drawables) {
        drawable->SetRenderLayer(layer);
    }
}

void BookScreenshotTaker::StartCapture() {
    Engine::Camera* camera = m_CurrentCam.Get();
    if (PixsToErase().empty()) {
        MoveHeaderTo(HEADER_RENDER_LAYER);
        m_HeaderMoved = true;
        if (camera != nullptr) {
            m_InitialCullingMask = camera->CullingMask();
            // Clears bit 8 alone, so a mask of 0xFFFFFFFF becomes 0xFFFFFEFF and the other layers
            // still draw. The old mask must be saved first, as HandleCaptured restores it from
            // there.
            camera->SetCullingMask(m_InitialCullingMask & ~(1u << HEADER_RENDER_LAYER));
        }
    } else if (camera != nullptr) {
        camera->SetClearMode(Engine::CameraClear::Nothing);
    }
    // Until the new picture arrives GetCapturedTexture answers nothing, so a caller can't mistake
    // the previous picture for this one.
    m_Captured.reset();
    m_Capture = true;
    if (auto* renderer = GetRuntime().GetService<Engine::Renderer>()) {
        // The callback holds a handle, not a bare pointer, so a picture that comes after the taker
        // is gone is dropped.
        const Engine::Handle<BookScreenshotTaker> self(this);
        renderer->RequestCapture([self](const Platform::Image& image) {
            if (BookScreenshotTaker* taker = self.Get()) {
                taker->HandleCaptured(image);
            }
        });
    }
}

void BookScreenshotTaker::HandleCaptured(const Platform::Image& image) {
    // One request takes one picture: the flag falls at the end of the first delivery, and a
    // further one is ignored.
    if (!m_Capture) {
        return;
    }
    Platform::Image pixels = image;
    EraseBlackPixels(pixels, m_PercentageOfTextureToIterate);
    if (auto* renderer = GetRuntime().GetService<Engine::Renderer>()) {
        m_Captured = renderer->CreateTexture(std::move(pixels), false);
    }
    m_Capture = false;
    if (m_HeaderMoved) {
        MoveHeaderTo(m_InitialHeaderLayer);
        if (Engine::Camera* camera = m_CurrentCam.Get()) {
            camera->SetCullingMask(m_InitialCullingMask);
        }
        m_HeaderMoved = false;
    }
}

void BookScreenshotTaker::ErasePixels(Platform::Image& texture, float percFromTop) {
    const int lastRow = ScreenshotDetail::FirstBandRow(texture.height, percFromTop);
    for (int y = 0; y < lastRow; ++y) {
        for (int x = 0; x < texture.width; ++x) {
            // Premultiplied, white at no alpha is nothing at all.
            texture.Set(x, y, {0, 0, 0, 0});
        }
    }
}

void BookScreenshotTaker::EraseBlackPixels(Platform::Image& texture, float percFromTop) {
    std::vector<PixErase>& erase = PixsToErase();
    if (!erase.empty()) {
        for (const PixErase& pixel : erase) {
            // Undoes the index y * width + x: at width 100, index 250 is x 50, y 2. It names the
            // same pixel only at the width it was recorded with.
            const int x = pixel.ind % texture.width;
            const int y = pixel.ind / texture.width;
            // A picture shorter than the first one has no such row.
            if (y >= texture.height) {
                continue;
            }
            Platform::Rgba8 colour = texture.At(x, y);
            // Kept colours may not outshine the new alpha in premultiplied pixels.
            colour.r = std::min(colour.r, pixel.a);
            colour.g = std::min(colour.g, pixel.a);
            colour.b = std::min(colour.b, pixel.a);
            colour.a = pixel.a;
            texture.Set(x, y, colour);
        }
        return;
    }
    const int lastRow = ScreenshotDetail::FirstBandRow(texture.height, percFromTop);
    for (int y = lastRow - 1; y >= 0; --y) {
        for (int x = texture.width - 1; x >= 0; --x) {
            Platform::Rgba8 colour = texture.At(x, y);
            const int sum = colour.r + colour.g + colour.b;
            // The limit of 21 keeps the sum within a byte, and no channel exceeds the sum, so the
            // pixel stays valid as premultiplied. For example (5, 6, 7) gets alpha 18, pure black
            // gets 0, and (10, 10, 10) with sum 30 is left alone.
            if (sum <= NEAR_BLACK_SUM) {
                colour.a = static_cast<std::uint8_t>(sum);
                texture.Set(x, y, colour);
                // If nothing is ever pushed the list stays empty, and the next capture hides the
                // header and searches again.
                erase.push_back({y * texture.width + x, colour.a});
            }
        }
    }
}

void BookScreenshotTaker::OnDestroy() {
    // Covers a taker destroyed between the request and the picture, which would otherwise leave
    // the header on the capture layer.
    if (m_HeaderMoved) {
        MoveHeaderTo(m_InitialHeaderLayer);
    }
}

} // namespace Orvel
