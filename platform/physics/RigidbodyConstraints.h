#pragma once

namespace Vantrel::Platform
{

// Axes along which a Rigidbody may not move or about which it may not turn; a combination of bits.
enum class RigidbodyConstraints : int
{
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b)
{
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b)
{
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlags(RigidbodyConstraints flags, RigidbodyConstraints bits)
{
    return (flags & bits) == bits && bits != RigidbodyConstraints::None;
}

} // namespace Vantrel::Platform
