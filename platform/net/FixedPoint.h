#pragma once

#include <cstdint>

namespace Vantrel::Platform::Net
{

// Networked floats travel as signed 32-bit integers of the value times 1000, rounded half away from zero,
// and read back with a resolution of 0.001. Values beyond the integer range are clamped; NaN travels as 0.
class FixedPoint
{
public:
    FixedPoint() = delete;

    static constexpr float kScale = 1000.0f;
    static constexpr float kResolution = 0.001f;

    static std::int32_t Encode(float value);
    // The float nearest to raw / 1000 (so 100000 reads as exactly 100).
    static float Decode(std::int32_t raw) { return static_cast<float>(raw) / kScale; }
};

} // namespace Vantrel::Platform::Net
