/*
 * Captures the screen through a camera's BookScreenshotTaker and turns the picture into a curling
 * page. Initialize makes the panel transparent and starts a routine that waits for the texture,
 * puts it on the page, shows the panel and then raises OnCaptureTaken. The page's flip signal
 * later closes the panel. The routine's handle is shared state: while it runs, another Initialize
 * starts no second capture.
 */
#include "screens/loading/UICurlingPagePanel.h"

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageCurl.h"
#include "platform/log/Log.h"
#include "ui/widgets/BookScreenshotTaker.h"

namespace Orvel {

void UICurlingPagePanel::DescribeFields(Engine::Fields& fields) {
    UIPanel::DescribeFields(fields);
    fields.Required("RenderTarget", m_RenderTarget);
    fields.Required("PageBack", m_PageBack);
    fields.Required("PageCurl", m_PageCurl);
}

void UICurlingPagePanel::Initialize(Engine::Camera* renderCamera) {
    m_RenderCamera = Engine::Handle<Engine::Camera>(renderCamera);
    m_BookScreenshot = Engine::Handle<BookScreenshotTaker>(
        renderCamera != nullptr ? renderCamera->GetObject().GetComponent<BookScreenshotTaker>() : nullptr);
    // Transparent rather than closed, so the panel stays out of the picture while its routine
    // runs.
    if (Engine::CanvasGroup* group = PanelCanvasGroup()) {
        group->SetAlpha(0);
    }
    if (!m_CaptureRoutine.IsRunning()) {
        m_CaptureRoutine = StartRoutine(CaptureRoutine());
    }
    Engine::PageCurl::PageFlipped().Connect(*this, [this] { Close(); });
}

Engine::Routine UICurlingPagePanel::CaptureRoutine() {
    // Without a camera the routine ends quietly and OnCaptureTaken is not raised.
    if (m_RenderCamera.IsEmpty()) {
        co_return;
    }
    BookScreenshotTaker* taker = m_BookScreenshot.Get();
    if (taker == nullptr) {
        Log::Error(NO_TAKER_ERROR);
        co_return;
    }
    taker->StartCapture();
    // The texture may take several frames to arrive. The handle is read anew on each pass because
    // the taker can be destroyed meanwhile, and then the wait is given up.
    while (!m_BookScreenshot.Get() || !m_BookScreenshot.Get()->GetCapturedTexture()) {
        if (m_BookScreenshot.IsEmpty()) {
            co_return;
        }
        co_await Engine::Wait::NextFrame();
    }
    SetCurlingPageProperties(*m_BookScreenshot.Get()->GetCapturedTexture());
    // Lets the frame with the page be drawn first, so that whatever listeners change beneath it is
    // already covered.
    co_await Engine::Wait::EndOfFrame();
    // Cleared before the event, so a listener that calls Initialize finds no capture running and
    // can start one.
    m_CaptureRoutine = {};
    OnCaptureTaken.Invoke();
}

void UICurlingPagePanel::SetCurlingPageProperties(const Engine::TextureRef& texture) {
    Engine::Sprite page;
    page.name = "page";
    page.texture = texture;
    // The sprite covers the whole texture at one unit per pixel: a 1920 by 1080 capture gives a
    // page of size 1920 by 1080.
    page.uv = {0, 0, 1, 1};
    page.size = {static_cast<float>(texture.width), static_cast<float>(texture.height)};
    page.pivot = {0, 0};
    for (const auto& face : {m_RenderTarget, m_PageBack}) {
        if (Engine::Image* image = face.Get()) {
            image->SetRuntimeSprite(page);
        }
    }
    Show();
    if (Engine::PageCurl* curl = m_PageCurl.Get()) {
        curl->Play();
    }
}

void UICurlingPagePanel::StopRoutines() {
    StopAllRoutines();
    m_CaptureRoutine = {};
}

void UICurlingPagePanel::OnDestroy() {
    StopRoutines();
    Engine::PageCurl::PageFlipped().DisconnectAll();
    OnCaptureTaken.RemoveAllListeners();
}

} // namespace Orvel
