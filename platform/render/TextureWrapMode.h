#pragma once

namespace Vantrel::Platform
{

// How a texture is sampled past its edges: Clamp repeats the edge pixels, Repeat tiles the picture.
enum class TextureWrapMode
{
    Repeat = 0,
    Clamp = 1,
};

} // namespace Vantrel::Platform
