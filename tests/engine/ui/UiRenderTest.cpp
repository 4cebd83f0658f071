/*
 * Runs a whole screen through the real path: layout, canvas, draw list, GPU and back to pixels.
 * The layout is done once, and the same canvas is then drawn at each scale into a render target of
 * matching size. Checks cover the labels, one pixel of a button and the log, which must hold no
 * errors or warnings at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/ui/Canvas.h"
#include "engine/ui/ResultScreen.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRenderSupport.h"
#include "platform/image/Png.h"
#include "platform/log/Log.h"

namespace Engine {
namespace UiRenderTests {

// Draws a result screen on the GPU at two window sizes and looks at it: every text fits with all its glyphs, the
// faces of buttons show their colours. Set ORVEL_UI_PREVIEW to a folder to get the pictures.
TEST(UiRender, ResultScreenDrawsSharpAtTwoWindowSizes) {
    Platform::Gpu* gpu = UiTests::SharedGpu();
    if (gpu == nullptr) {
        GTEST_SKIP() << "No OpenGL ES 3 context on this machine";
    }
    // Starts before the services and the screen are made, so messages from setting them up count
    // in the final checks too.
    Log::Capture log;
    Runtime runtime;
    UiTests::GpuTextureStore store(*gpu);
    UiTests::PngSpriteLibrary sprites(*gpu);
    UiTextService text;
    text.SetTextureStore(&store);
    runtime.SetService<UiTextService>(&text);
    runtime.SetService<SpriteLibrary>(&sprites);
    ScreenTests::ScreenBuilder builder(runtime);
    Object& canvas = ScreenTests::BuildResultScreen(runtime, builder);
    UiLayoutSystem::LayoutSubtree(canvas);
    UiLayoutSystem::LayoutSubtree(canvas);

    const char* preview = std::getenv("ORVEL_UI_PREVIEW");
    for (const float scale : {0.5f, 1.0f}) {
        DrawList list;
        DrawContext context;
        // The same scale goes to ExecuteDrawList below. The two must agree, or the list would be
        // prepared for one pixel density and shown at another.
        context.pixelsPerUnit = scale;
        canvas.GetComponent<Canvas>()->Draw(list, context);
        // Gives 540 by 960 at scale 0.5 and 1080 by 1920 at 1.
        const int width = static_cast<int>(1080 * scale);
        const int height = static_cast<int>(1920 * scale);
        gpu->BeginFrame({});
        const Platform::RenderTargetHandle target = gpu->CreateRenderTarget(width, height);
        gpu->PushTarget(target);
        gpu->Clear({10, 5, 24, 255});
        UiTests::ExecuteDrawList(*gpu, list, {1080, 1920}, scale);
        // Read while the target is still bound, so before it is popped and destroyed.
        Platform::Image image = gpu->ReadPixels();
        gpu->PopTarget();
        gpu->DestroyRenderTarget(target);

        for (Label* label : builder.Labels()) {
            EXPECT_TRUE(label->Fits()) << label->Text();
            EXPECT_TRUE(label->MissingGlyphs().empty()) << label->Text();
        }
        // The green button's face, left of its label.
        const Platform::Rgba8 face = image.At(static_cast<int>(390 * scale), static_cast<int>(1190 * scale));
        // The clear colour (10, 5, 24) cannot pass by itself, as 5 is not above 10 + 40, so an
        // undrawn button fails here.
        EXPECT_GT(face.g, face.r + 40) << "green at scale " << scale;
        EXPECT_GT(face.g, face.b + 40) << "green at scale " << scale;
        if (preview != nullptr) {
            // PNG stores straight alpha while the rendered pixels are premultiplied. This changes
            // the image in place, after the face colour has been copied out.
            Platform::UnpremultiplyAlpha(image);
            Platform::SavePng(
                image, (std::filesystem::path(preview) / ("ui-result-" + std::to_string(width) + ".png")).string());
        }
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 0) << log.Text();
    EXPECT_EQ(log.Count(Log::Level::Warning), 0) << log.Text();
    // The services are locals declared after the runtime and so die before it; clearing them keeps
    // the runtime from holding dangling pointers.
    runtime.SetService<UiTextService>(nullptr);
    runtime.SetService<SpriteLibrary>(nullptr);
    text.SetTextureStore(nullptr);
}

} // namespace UiRenderTests
} // namespace Engine
