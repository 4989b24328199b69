/*
 * Turns a float into its scaled integer, dealing with NaN and out-of-range values before the cast,
 * where they would be undefined.
 */
#include "platform/net/FixedPoint.h"

#include <cmath>
#include <limits>

namespace Vantrel::Platform::Net
{

std::int32_t FixedPoint::Encode(float value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    const float scaled = std::round(value * kScale); // std::round: half away from zero
    // The largest int32 has no exact float, so the bound is 2^31 itself.
    if (scaled >= 2147483648.0f)                     // 2^31
    {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (scaled <= -2147483648.0f)
    {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(scaled);
}

} // namespace Vantrel::Platform::Net
