#pragma once

#include <memory>

#include "platform/gpu/GlesGpu.h"
#include "platform/support/GpuTesting.h"

namespace PlatformTesting {

/// Draws on the shared offscreen window; each test starts a frame and may draw into a small canvas of its own.
class GlesGpuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (SharedWindow() != nullptr) {
            s_Gpu = Platform::GlesGpu::Create();
        }
    }
    static void TearDownTestSuite() { s_Gpu.reset(); }

    void SetUp() override {
        if (!s_Gpu) {
            GTEST_SKIP() << "No OpenGL ES 3 context can be made on this machine (the offscreen video driver needs "
                            "EGL and Mesa's drivers)";
        }
        Gpu().BeginFrame(SharedWindow()->Mapping());
    }
    void TearDown() override {
        if (m_Canvas) {
            Gpu().PopTarget();
            Gpu().DestroyRenderTarget(m_Canvas);
        }
    }

    static Platform::GlesGpu& Gpu() { return *s_Gpu; }

    /// Pushes a fresh render target, cleared to `background`, with a view of its pixels.
    void UseCanvas(int width, int height, Platform::Rgba8 background) {
        m_Canvas = Gpu().CreateRenderTarget(width, height);
        ASSERT_TRUE(m_Canvas);
        Gpu().PushTarget(m_Canvas);
        Gpu().Clear(background);
    }
    void Fill(const Platform::RectF& area, Platform::Rgba8 colour) { Gpu().Draw(Quad(area, colour).Command()); }
    Platform::Rgba8 PixelAt(int x, int y) { return Gpu().ReadPixels({x, y, 1, 1}).At(0, 0); }

    static inline std::unique_ptr<Platform::GlesGpu> s_Gpu;
    Platform::RenderTargetHandle m_Canvas;
};

} // namespace PlatformTesting
