#pragma once

namespace Vantrel::Platform
{

// How a texture is sampled between its pixels.
enum class FilterMode
{
    Point,
    Bilinear,
};

} // namespace Vantrel::Platform
