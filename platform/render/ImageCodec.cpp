#include "platform/render/ImageCodec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <memory>

namespace Vantrel::Platform
{

namespace
{
void AppendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

struct StbFree
{
    void operator()(stbi_uc* p) const { stbi_image_free(p); }
};
} // namespace

bool ImageCodec::Decode(std::span<const std::uint8_t> data, Image& image, std::string& error)
{
    if (data.empty())
    {
        error = "no data";
        return false;
    }
    if (data.size() > static_cast<std::size_t>(INT_MAX))
    {
        error = "data too large";
        return false;
    }
    const auto* bytes = reinterpret_cast<const stbi_uc*>(data.data());
    const int length = static_cast<int>(data.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(bytes, length, &width, &height, &channels) == 0)
    {
        error = stbi_failure_reason() != nullptr ? stbi_failure_reason() : "unknown image format";
        return false;
    }
    // Only the two formats the game ships; stb would also read BMP, GIF, TGA and others.
    const bool png = data.size() >= 8 && std::memcmp(data.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
    const bool jpeg = data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
    if (!png && !jpeg)
    {
        error = "not a PNG or JPEG image";
        return false;
    }
    if (width < 1 || height < 1 || width > kMaxDimension || height > kMaxDimension)
    {
        error = "image size " + std::to_string(width) + " x " + std::to_string(height) + " is not supported";
        return false;
    }
    std::unique_ptr<stbi_uc, StbFree> decoded(
        stbi_load_from_memory(bytes, length, &width, &height, &channels, 4));
    if (!decoded)
    {
        error = stbi_failure_reason() != nullptr ? stbi_failure_reason() : "decoding failed";
        return false;
    }
    image.width = width;
    image.height = height;
    image.channels = channels;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
    {
        // File rows run top-down; texture rows bottom-up.
        const stbi_uc* source = decoded.get() + rowBytes * static_cast<std::size_t>(height - 1 - y);
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)], source,
                    rowBytes);
    }
    return true;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(int width, int height, std::span<const Color32> pixels)
{
    std::vector<std::uint8_t> out;
    if (width < 1 || height < 1 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    {
        return out;
    }
    static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes");
    // Texture rows run bottom-up; the file's rows top-down.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> topDown(rowBytes * static_cast<std::size_t>(height));
    const auto* source = reinterpret_cast<const std::uint8_t*>(pixels.data());
    for (int y = 0; y < height; ++y)
    {
        std::memcpy(topDown.data() + rowBytes * static_cast<std::size_t>(height - 1 - y),
                    source + rowBytes * static_cast<std::size_t>(y), rowBytes);
    }
    if (stbi_write_png_to_func(&AppendBytes, &out, width, height, 4, topDown.data(),
                               static_cast<int>(rowBytes)) == 0)
    {
        out.clear();
    }
    return out;
}

std::vector<std::uint8_t> ImageCodec::EncodePngRgb(int width, int height, std::span<const Color32> pixels)
{
    std::vector<std::uint8_t> out;
    if (width < 1 || height < 1 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    {
        return out;
    }
    // Texture rows run bottom-up; the file's rows top-down.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> topDown(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
    {
        std::uint8_t* row = topDown.data() + rowBytes * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x)
        {
            const Color32& pixel = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                          static_cast<std::size_t>(x)];
            row[x * 3] = pixel.r;
            row[x * 3 + 1] = pixel.g;
            row[x * 3 + 2] = pixel.b;
        }
    }
    if (stbi_write_png_to_func(&AppendBytes, &out, width, height, 3, topDown.data(),
                               static_cast<int>(rowBytes)) == 0)
    {
        out.clear();
    }
    return out;
}

} // namespace Vantrel::Platform
