/*
 * Checks that the GPU without drawing still keeps the books: sizes, view, targets, mask depth,
 * draw counts and errors for unmatched pops.
 */
#include <gtest/gtest.h>

#include "platform/gpu/NullGpu.h"
#include "platform/log/Log.h"
#include "platform/support/GpuTesting.h"

using namespace Platform;

TEST(NullGpuTest, KeepsSizesClipsAndMasksLikeARealOne) {
    NullGpu gpu;
    gpu.BeginFrame(ScreenMapping::Fit(1080, 1920, 540, 960));
    EXPECT_EQ(gpu.TargetSize(), (PixelSize{540, 960}));
    // A 540-pixel window over 1080 logical units gives a scale of 0.5 with no offset.
    EXPECT_EQ(gpu.View(), Affine2D::ScaleOffset(0.5f, 0, 0));

    const TextureHandle atlas = gpu.CreateTexture(Image::Filled(64, 32, {}));
    const RenderTargetHandle target = gpu.CreateRenderTarget(100, 50);
    EXPECT_EQ(gpu.TextureSize(atlas), (PixelSize{64, 32}));
    EXPECT_EQ(gpu.TextureSize(gpu.TargetTexture(target)), (PixelSize{100, 50}));
    EXPECT_NE(gpu.TargetTexture(target), atlas);

    gpu.PushTarget(target);
    EXPECT_EQ(gpu.TargetSize(), (PixelSize{100, 50}));
    EXPECT_EQ(gpu.ReadPixels().width, 100);
    gpu.PopTarget();

    PlatformTesting::Quad quad({0, 0, 10, 10}, {255, 255, 255, 255});
    gpu.BeginMask();
    gpu.Draw(quad.Command(atlas));
    gpu.EndMask();
    EXPECT_EQ(gpu.MaskDepth(), 1);
    gpu.PopMask();
    // The single Draw counts as one call and PopMask adds the other.
    EXPECT_EQ(gpu.Stats().drawCalls, 2) << "the mask and its undoing";

    Log::Capture log;
    // Everything pushed above has been popped, so each of these calls finds nothing and logs one
    // error.
    gpu.PopTarget();
    gpu.PopScissor();
    gpu.PopMask();
    EXPECT_EQ(log.Count(Log::Level::Error), 3);
}
