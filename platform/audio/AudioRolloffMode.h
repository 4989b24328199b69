#pragma once

namespace Vantrel::Platform
{

// How a spatial source fades with distance between its minimum and maximum distance.
enum class AudioRolloffMode
{
    // Full volume up to the minimum distance, then minDistance / distance, silent beyond the maximum.
    Logarithmic = 0,
    // Full volume up to the minimum distance, falling in a straight line to silence at the maximum.
    Linear = 1,
    // No curve editor here: treated as Linear.
    Custom = 2,
};

} // namespace Vantrel::Platform
