/*
 * Keeps the pixel vector in step with the picture's size and bounds single-pixel access to it. The
 * constructor, LoadImage and Reinitialize set size and pixels together, and single-pixel reads and
 * writes find their place through Index. LoadImage calls Apply itself; after SetPixel, SetPixels32
 * or Reinitialize the caller must do so, or Version stays the same.
 */
#include "platform/render/Texture2D.h"

#include "platform/engine/math/Mathf.h"
#include "platform/render/ImageCodec.h"

#include <algorithm>

namespace Vantrel::Platform
{

// The vector is sized from the clamped members, so _width and _height must stay declared before
// _pixels.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format), _mipChain(mipChain),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height))
{
}

// Rows are stored one after another: in a texture 4 wide, (1, 2) is at 2 * 4 + 1 = 9. The caller
// keeps x and y in range.
std::size_t Texture2D::Index(int x, int y) const
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> data)
{
    ImageCodec::Image image;
    std::string error;
    if (!ImageCodec::Decode(data, image, error))
    {
        return false;
    }
    _width = image.width;
    _height = image.height;
    _format = TextureFormat::RGBA32;
    _pixels = std::move(image.pixels);
    Apply();
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const
{
    return ImageCodec::EncodePng(_width, _height, _pixels);
}

Color32 Texture2D::GetPixel32(int x, int y) const
{
    x = Mathf::Clamp(x, 0, _width - 1);
    y = Mathf::Clamp(y, 0, _height - 1);
    return _pixels[Index(x, y)];
}

Color Texture2D::GetPixel(int x, int y) const
{
    return GetPixel32(x, y);
}

void Texture2D::SetPixel(int x, int y, const Color& color)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
    {
        return;
    }
    _pixels[Index(x, y)] = Color32(color);
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels)
{
    // Compares the count, not the shape: 16 colours fit a 4 x 4 texture whatever picture they came
    // from.
    if (pixels.size() != _pixels.size())
    {
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), _pixels.begin());
    return true;
}

void Texture2D::Reinitialize(int width, int height)
{
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), Color32());
}

} // namespace Vantrel::Platform
