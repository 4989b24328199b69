#pragma once

#include <cstdint>

namespace Vantrel::Engine::Item
{

// The wire's own fixed point: a value is stored as (value x 999.99994 + 0.5) truncated towards zero when it
// is not negative, (value x 999.99994 - 0.5) truncated when it is, and read back as stored x 0.001. Values
// beyond the int32 range are held at its ends and NaN is stored as 0, so no conversion is undefined.
class WireFixedPoint
{
public:
    WireFixedPoint() = delete;

    static constexpr float kEncodeScale = 999.99994f;
    static constexpr float kDecodeStep = 0.001f;

    static std::int32_t Encode(float value);
    static float Decode(std::int32_t stored) { return static_cast<float>(stored) * kDecodeStep; }
    // The value as it reads back after a write.
    static float Round(float value) { return Decode(Encode(value)); }
};

} // namespace Vantrel::Engine::Item
