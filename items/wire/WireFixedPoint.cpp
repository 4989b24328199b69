#include "items/wire/WireFixedPoint.h"

#include <cmath>
#include <limits>

namespace Vantrel::Engine::Item
{

std::int32_t WireFixedPoint::Encode(float value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    const float scaled = value >= 0.0f ? value * kEncodeScale + 0.5f : value * kEncodeScale - 0.5f;
    // 2^31 is the first float beyond the range; every float below it converts exactly after truncation.
    constexpr float limit = 2147483648.0f;
    if (scaled >= limit)
    {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (scaled <= -limit)
    {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(scaled);
}

} // namespace Vantrel::Engine::Item
