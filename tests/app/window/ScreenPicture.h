#pragma once

// A screenshot of the virtual X server's screen as the tests read it: the PNG that ImageMagick's import
// wrote, decoded by the game's own image codec, its pixels addressed from the top left as on the screen.

#include "platform/engine/math/Color32.h"
#include "platform/render/ImageCodec.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Testing
{

class ScreenPicture
{
public:
    using Image = Platform::ImageCodec::Image;

    // A screen region in pixels from the top left, its right and bottom edges excluded.
    struct Region
    {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        constexpr int Area() const { return (right - left) * (bottom - top); }
    };

    ScreenPicture() = delete;

    // The picture in the file; none, with the reason in `error`, when it does not decode.
    static std::optional<Image> Read(const std::filesystem::path& path, std::string& error)
    {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        Image image;
        if (!Platform::ImageCodec::Decode(bytes, image, error))
        {
            return std::nullopt;
        }
        return image;
    }

    // The pixel in column x of screen row y (row 0 at the top; the codec's rows run bottom-up).
    static const Platform::Color32& At(const Image& image, int x, int y)
    {
        const int row = image.height - 1 - y;
        return image.pixels[static_cast<std::size_t>(row * image.width + x)];
    }

    // How many pixels of the region (clipped to the picture) are `wanted`.
    static int Count(const Image& image, const Region& region,
                     const std::function<bool(const Platform::Color32&)>& wanted)
    {
        int count = 0;
        for (int y = region.top; y < region.bottom && y < image.height; ++y)
        {
            for (int x = region.left; x < region.right && x < image.width; ++x)
            {
                count += wanted(At(image, x, y)) ? 1 : 0;
            }
        }
        return count;
    }
};

} // namespace Vantrel::Testing
