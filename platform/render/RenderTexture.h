#pragma once

#include "platform/render/Texture2D.h"

#include <memory>

namespace Vantrel::Platform
{

// A texture that something draws into (a camera, a video player). Its pixels exist between Create and
// Release; drawing into a released texture creates it first. Sizes below 1 become 1.
class RenderTexture
{
public:
    RenderTexture(int width, int height, int depth = 0);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Depth() const { return _depth; }

    // Makes the pixels (transparent black); true, and nothing changes, when they exist already.
    bool Create();
    // Drops the pixels.
    void Release() { _colorBuffer.reset(); }
    bool IsCreated() const { return _colorBuffer != nullptr; }

    // The pixels, or null before Create.
    const std::shared_ptr<Texture2D>& ColorBuffer() const { return _colorBuffer; }
    // Draws the picture over the whole texture, scaled to its size (nearest pixel), creating it first.
    void Blit(const Texture2D& source);

private:
    int _width;
    int _height;
    int _depth;
    std::shared_ptr<Texture2D> _colorBuffer;
};

} // namespace Vantrel::Platform
