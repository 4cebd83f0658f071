#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/DrawList.h"
#include "toolkit/events/Event.h"
#include "ui/panels/UIPanel.h"

namespace Engine {
class Camera;
class Image;
class PageCurl;
} // namespace Engine

namespace Orvel {

class BookScreenshotTaker;

/// The hard mode's turn between levels: it photographs the screen unseen, lays the picture over it as a page,
/// tells its opener (who swaps the level beneath) and lets the page curl away; once the page has flipped the
/// panel closes.
class UICurlingPagePanel : public UIPanel {
public:
    static constexpr std::string_view NO_TAKER_ERROR =
        "Cannot take a screenshot. BookScreenshotTaker or Render Camera has not been assigned";

    /// Raised at the end of the frame in which the page has come to lie over the screen.
    ZarnTools::Event<> OnCaptureTaken;

    void DescribeFields(Engine::Fields& fields) override;

    /// Takes the camera whose `BookScreenshotTaker` photographs the screen, hides the panel and starts the capture.
    void Initialize(Engine::Camera* renderCamera);
    /// Shows the picture on both faces of the page, shows the panel and starts the turn.
    void SetCurlingPageProperties(const Engine::TextureRef& texture);
    /// Ends the capture routine.
    void StopRoutines();

protected:
    void OnDestroy() override;

private:
    Engine::Routine CaptureRoutine();

    Engine::Handle<Engine::Image> m_RenderTarget;
    Engine::Handle<Engine::Image> m_PageBack;
    Engine::Handle<Engine::PageCurl> m_PageCurl;
    Engine::RoutineHandle m_CaptureRoutine;
    Engine::Handle<Engine::Camera> m_RenderCamera;
    Engine::Handle<BookScreenshotTaker> m_BookScreenshot;
};

} // namespace Orvel
