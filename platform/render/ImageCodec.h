#pragma once

#include "platform/engine/math/Color32.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Platform
{

// Decodes PNG and JPEG files into 8-bit RGBA pixels and encodes RGBA pixels as PNG. Rows are ordered
// bottom-up (row 0 is the bottom of the picture), the way textures address their pixels.
class ImageCodec
{
public:
    // Larger pictures are refused before their pixels are decoded.
    static constexpr int kMaxDimension = 16384;

    struct Image
    {
        int width = 0;
        int height = 0;
        // Channels stored in the file (1 grey, 2 grey + alpha, 3 RGB, 4 RGBA).
        int channels = 0;
        std::vector<Color32> pixels;
    };

    ImageCodec() = delete;

    // False (and `error` set) for data that is not a PNG or JPEG picture, or a picture beyond kMaxDimension.
    static bool Decode(std::span<const std::uint8_t> data, Image& image, std::string& error);
    // An empty result when width or height is not positive or the pixel count does not match.
    static std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const Color32> pixels);
    // The same as a 24-bit RGB file: the pixels' alpha is left out.
    static std::vector<std::uint8_t> EncodePngRgb(int width, int height, std::span<const Color32> pixels);
};

} // namespace Vantrel::Platform
