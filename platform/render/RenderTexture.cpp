/*
 * Allocates a fixed-size colour texture on demand and fills it from another texture by
 * nearest-pixel scaling.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <vector>

namespace Vantrel::Platform
{

RenderTexture::RenderTexture(int width, int height, int depth)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _depth(std::max(depth, 0))
{
}

bool RenderTexture::Create()
{
    // An existing buffer is kept, so holders of ColorBuffer go on seeing the same texture across
    // repeated calls.
    if (_colorBuffer == nullptr)
    {
        _colorBuffer = std::make_shared<Texture2D>(_width, _height);
    }
    return true;
}

void RenderTexture::Blit(const Texture2D& source)
{
    Create();
    std::vector<Color32> pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
    for (int y = 0; y < _height; ++y)
    {
        // The division rounds down, so the row stays below the source height: 4 source rows on 8
        // target rows give 7 * 4 / 8 = 3 for y = 7. The product is 64-bit so that large sizes do
        // not overflow int.
        const int sourceY = static_cast<int>((static_cast<long long>(y) * source.Height()) / _height);
        for (int x = 0; x < _width; ++x)
        {
            const int sourceX = static_cast<int>((static_cast<long long>(x) * source.Width()) / _width);
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                   static_cast<std::size_t>(x)] = source.GetPixel32(sourceX, sourceY);
        }
    }
    _colorBuffer->SetPixels32(pixels);
    _colorBuffer->Apply();
}

} // namespace Vantrel::Platform
