#pragma once

#include <cstdint>

namespace Vantrel::Platform
{

// The post-processing anti-aliasing of a camera.
enum class AntialiasingMode : std::int32_t
{
    None = 0,
    FastApproximate = 1,
    SubpixelMorphological = 2,
};

} // namespace Vantrel::Platform
