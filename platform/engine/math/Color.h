/*
 * A float colour value type with channel-wise arithmetic, interpolation and hex text conversion.
 * Arithmetic does not clamp, so results may leave [0, 1]; the limit is applied when a colour is
 * turned into Color32, which the text output does. Equality is delegated to Vector4.
 */
#pragma once

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector4.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Vantrel::Platform
{

// A colour with float channels, normally in [0, 1].
struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default-constructed colour is fully transparent, while the three-channel constructor sets
    // alpha to 1.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(float r_, float g_, float b_) : r(r_), g(g_), b(b_), a(1.0f) {}
    // Channels map in order, r, g, b, a to x, y, z, w. Both directions are explicit, so a vector
    // never turns into a colour silently.
    constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not the sum of Red and Green: the green and blue channels correspond to the bytes 235 and 4.
    static constexpr Color Yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // There is no range check: any index above 2 reaches alpha.
    float& operator[](std::size_t i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](std::size_t i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // The weights add up to 1, so white gives 1. Alpha plays no part.
    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    // Alpha takes part in the operators like the other channels, so adding two opaque colours
    // gives alpha 2.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float d) const { return {r * d, g * d, b * d, a * d}; }
    constexpr Color operator/(float d) const { return {r / d, g / d, b / d, a / d}; }
    // Approximate, as vectors compare.
    bool operator==(const Color& o) const { return Vector4(*this) == Vector4(o); }
    bool operator!=(const Color& o) const { return !(*this == o); }

    static Color Lerp(const Color& a, const Color& b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // A t outside [0, 1] extrapolates: from 0.2 to 0.6 at t = 1.5 gives 0.2 + 0.4 * 1.5 = 0.8.
    static Color LerpUnclamped(const Color& a, const Color& b, float t)
    {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }

    // Parses "#RRGGBB", "#RRGGBBAA", "#RGB" or "#RGBA" (hex digits of either case); false and `color`
    // untouched on anything else.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // Six upper-case hex digits, no '#': "FF0000". Channels are clamped to [0, 1] and rounded.
    static std::string ToHtmlStringRGB(const Color& color);
    // Eight upper-case hex digits, no '#': "FF000080".
    static std::string ToHtmlStringRGBA(const Color& color);
};

// Lets the scalar stand on the left as well.
constexpr Color operator*(float d, const Color& c)
{
    return c * d;
}

} // namespace Vantrel::Platform
