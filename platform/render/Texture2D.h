#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/render/TextureFormat.h"
#include "platform/render/TextureWrapMode.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Vantrel::Platform
{

// A picture in memory: width x height pixels of 8-bit RGBA, row 0 at the bottom. Textures are shared
// assets (held by std::shared_ptr); the renderer uploads the pixels after Apply.
class Texture2D
{
public:
    // A texture of the given size, every pixel transparent black. Sizes below 1 become 1.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    bool MipChain() const { return _mipChain; }
    // Clamp unless set: the pictures of screens and models are drawn within their edges.
    TextureWrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }

    // Replaces size and pixels with a decoded PNG or JPEG picture (the format becomes RGBA32). False, with
    // the texture unchanged, when the bytes are not such a picture.
    bool LoadImage(std::span<const std::uint8_t> data);
    // The picture as a PNG file.
    std::vector<std::uint8_t> EncodeToPNG() const;

    // Out-of-range coordinates are clamped to the edge.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Out-of-range coordinates are ignored.
    void SetPixel(int x, int y, const Color& color);
    const std::vector<Color32>& GetPixels32() const { return _pixels; }
    // False (nothing changes) unless there is exactly one colour per pixel.
    bool SetPixels32(std::span<const Color32> pixels);
    // Changes the size; the pixels become transparent black.
    void Reinitialize(int width, int height);

    // Marks the pixels as changed for the renderer.
    void Apply() { ++_version; }
    std::uint64_t Version() const { return _version; }

private:
    std::size_t Index(int x, int y) const;

    std::string _name;
    int _width;
    int _height;
    TextureFormat _format;
    bool _mipChain;
    TextureWrapMode _wrapMode = TextureWrapMode::Clamp;
    std::vector<Color32> _pixels;
    std::uint64_t _version = 0;
};

} // namespace Vantrel::Platform
