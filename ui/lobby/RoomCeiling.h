#pragma once

#include <cmath>

namespace Vantrel::UI
{

// The whole number a room figure rounds up to. A product of 32-bit floats carries rounding noise of a few
// units in the last place (0.25 - 0.1 gives 0.15000001, times 100 gives 15.000001): noise below a millionth
// of the value is not taken for a fraction to round up, so 15 per cent reads 15, not 16.
class RoomCeiling
{
public:
    RoomCeiling() = delete;
    static int Of(float value) { return static_cast<int>(std::ceil(value - std::fabs(value) * 1e-6f)); }
};

} // namespace Vantrel::UI
