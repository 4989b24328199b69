/*
 * Rounds float channels to bytes and blends byte channels, each channel on its own.
 */
#include "platform/engine/math/Color32.h"

namespace Vantrel::Platform
{
namespace
{

std::uint8_t ToByte(float channel)
{
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t)
{
    // The bytes are promoted to int, so b - a may be negative. The cast below drops the fraction:
    // 0 to 255 at 0.5 gives 127.
    const float v = static_cast<float>(a) + static_cast<float>(b - a) * t;
    return static_cast<std::uint8_t>(Mathf::Clamp(v, 0.0f, 255.0f));
}

} // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::LerpUnclamped(const Color32& a, const Color32& b, float t)
{
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

} // namespace Vantrel::Platform
