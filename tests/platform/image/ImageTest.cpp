/*
 * Checks the arithmetic on images: premultiplying alpha and back, scaling to a width, and a PNG
 * round trip through the temporary folder. Expected values are worked out by hand from tiny
 * pictures, and a file that cannot be read or an image that cannot be written must give an error
 * and no result.
 */
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "platform/image/Png.h"
#include "platform/log/Log.h"
#include "platform/support/GpuTesting.h"

using namespace Platform;

TEST(ImageTest, PremultipliesAndBack) {
    struct Case {
        Rgba8 straight;
        Rgba8 premultiplied;
    };
    // Each channel becomes value * alpha / 255, rounded: 128 * 128 / 255 gives 64 and 10 * 51 /
    // 255 gives 2. Zero alpha wipes the colour, which nothing can bring back.
    const std::vector<Case> cases = {
        {{255, 255, 255, 255}, {255, 255, 255, 255}},
        {{255, 128, 0, 128}, {128, 64, 0, 128}},
        {{200, 100, 50, 0}, {0, 0, 0, 0}},
        {{10, 20, 30, 51}, {2, 4, 6, 51}},
    };
    for (const Case& c : cases) {
        Image image = Image::Filled(1, 1, c.straight);
        PremultiplyAlpha(image);
        EXPECT_EQ(image.At(0, 0), c.premultiplied);
        UnpremultiplyAlpha(image);
        const Rgba8 back = image.At(0, 0);
        if (c.straight.a >= 128) { // low alpha keeps too few bits of colour to come back
            EXPECT_PRED3(PlatformTesting::Near, back, c.straight, 2);
        }
    }
}

TEST(ImageTest, ScalesByAreaDownAndLinearlyUp) {
    // Each 2x2 block of the 4x2 image averages into one pixel of the 2x1 result.
    Image source = Image::Filled(4, 2, {0, 0, 0, 255});
    // Two red pixels of four average to 127.5, rounded up to 128; one green of 200 in four gives
    // 50.
    source.Set(0, 0, {255, 0, 0, 255});
    source.Set(1, 1, {255, 0, 0, 255});
    source.Set(2, 0, {0, 200, 0, 255});
    const Image half = ScaleToWidth(source, 2);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.At(0, 0), (Rgba8{128, 0, 0, 255}));
    EXPECT_EQ(half.At(1, 0), (Rgba8{0, 50, 0, 255}));

    // A third: every source pixel counts by the share of it that each result pixel covers.
    Image ramp = Image::Filled(3, 1, {});
    ramp.Set(1, 0, {90, 90, 90, 90});
    // Each result pixel covers 1.5 source pixels, one empty and half of the middle one: 90 * 0.5 /
    // 1.5 = 30.
    const Image one = ScaleToWidth(ramp, 2);
    EXPECT_EQ(one.At(0, 0).r, 30);
    EXPECT_EQ(one.At(1, 0).r, 30);

    Image pair = Image::Filled(2, 1, {0, 0, 0, 255});
    pair.Set(1, 0, {200, 0, 0, 255});
    // Result pixel centres fall at -0.25, 0.25, 0.75 and 1.25 in source pixels. The outer two are
    // held at the end colours, and the inner two give 200 * 0.25 = 50 and 200 * 0.75 = 150.
    const Image grown = ScaleToWidth(pair, 4);
    ASSERT_EQ(grown.height, 2);
    EXPECT_EQ(grown.At(0, 0).r, 0);
    EXPECT_EQ(grown.At(1, 0).r, 50);
    EXPECT_EQ(grown.At(2, 1).r, 150);
    EXPECT_EQ(grown.At(3, 1).r, 200);

    EXPECT_EQ(ScaleToWidth(Image::Filled(1080, 1920, {}), 540).height, 960);
}

TEST(ImageTest, PngRoundTripKeepsEveryChannel) {
    Image image = Image::Filled(3, 2, {});
    image.Set(0, 0, {255, 0, 0, 255});
    // Full green at alpha 128 would come back changed if the colours were premultiplied on the
    // way.
    image.Set(1, 0, {0, 255, 0, 128});
    image.Set(2, 1, {10, 20, 30, 40});
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "orvel-round-trip.png";
    ASSERT_TRUE(SavePng(image, path.string()));
    const std::optional<Image> loaded = LoadPng(path.string());
    // The file is removed before the result is asserted, so a failed load leaves nothing behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->width, 3);
    EXPECT_EQ(loaded->height, 2);
    EXPECT_EQ(loaded->pixels, image.pixels);

    Log::Capture log;
    EXPECT_FALSE(LoadPng((std::filesystem::path(testing::TempDir()) / "orvel-missing.png").string()));
    EXPECT_FALSE(SavePng(Image{}, path.string()));
    EXPECT_EQ(log.Count(Log::Level::Error), 2);
}
