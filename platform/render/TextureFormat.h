#pragma once

namespace Vantrel::Platform
{

// Pixel layouts of a Texture2D. Pixels are kept as 8-bit RGBA whatever the format; the format records what
// the data held when it was loaded.
enum class TextureFormat
{
    RGBA32 = 4,
    RGB24 = 3,
    Alpha8 = 1,
};

} // namespace Vantrel::Platform
