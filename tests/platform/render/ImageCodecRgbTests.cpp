// The 24-bit RGB PNG form of the image codec: three channels in the file, the colours kept, the alpha
// dropped, the rows in the texture's bottom-up order, and the refusals of a wrong size.
#include "platform/render/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

TEST(ImageCodecRgb, WritesThreeChannelsThatDecodeToTheSamePixels)
{
    // 3 x 2, bottom row first, with alphas the file must not keep.
    const std::vector<Color32> pixels = {
        {255, 0, 0, 0}, {0, 255, 0, 10}, {0, 0, 255, 128}, {1, 2, 3, 255}, {200, 100, 50, 7}, {9, 8, 7, 0},
    };
    const std::vector<std::uint8_t> png = ImageCodec::EncodePngRgb(3, 2, pixels);
    ASSERT_FALSE(png.empty());

    ImageCodec::Image image;
    std::string error;
    ASSERT_TRUE(ImageCodec::Decode(png, image, error)) << error;
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.channels, 3);
    ASSERT_EQ(image.pixels.size(), pixels.size());
    for (std::size_t index = 0; index < pixels.size(); ++index)
    {
        EXPECT_EQ(image.pixels[index].r, pixels[index].r) << index;
        EXPECT_EQ(image.pixels[index].g, pixels[index].g) << index;
        EXPECT_EQ(image.pixels[index].b, pixels[index].b) << index;
        EXPECT_EQ(image.pixels[index].a, 255) << index;
    }
}

TEST(ImageCodecRgb, RefusesASizeThatDoesNotMatchThePixels)
{
    const std::vector<Color32> four(4, Color32{1, 2, 3, 4});
    struct SizeCase
    {
        int width;
        int height;
    };
    for (const SizeCase size :
         {SizeCase{0, 4}, SizeCase{4, 0}, SizeCase{-2, -2}, SizeCase{3, 1}, SizeCase{2, 3}})
    {
        EXPECT_TRUE(ImageCodec::EncodePngRgb(size.width, size.height, four).empty())
            << size.width << " x " << size.height;
    }
    EXPECT_FALSE(ImageCodec::EncodePngRgb(2, 2, four).empty());
}

} // namespace
} // namespace Vantrel::Platform
