/*
 * A four-byte colour that converts implicitly to and from Color, so either can be passed where the
 * other is expected. Going to bytes loses precision and any value outside [0, 1].
 */
#pragma once

#include "platform/engine/math/Color.h"

#include <cstdint>

namespace Vantrel::Platform
{

// A colour with byte channels.
struct Color32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_)
    {
    }
    // Each channel clamped to [0, 1], scaled by 255 and rounded.
    Color32(const Color& c);
    // Dividing by 255.0f keeps this in floating point and maps 255 to exactly 1.
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 Lerp(const Color32& a, const Color32& b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // An unclamped t may extrapolate, but each channel is held to 0 to 255.
    static Color32 LerpUnclamped(const Color32& a, const Color32& b, float t);

    constexpr bool operator==(const Color32& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color32& o) const { return !(*this == o); }
};

} // namespace Vantrel::Platform
