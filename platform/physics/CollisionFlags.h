#pragma once

namespace Vantrel::Platform
{

// Where a CharacterController touched something during its last Move; a combination of bits.
enum class CollisionFlags : int
{
    None = 0,
    Sides = 1,
    Above = 2,
    Below = 4,
};

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b)
{
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b)
{
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b)
{
    return a = a | b;
}
// True when every bit of `bits` is set in `flags`.
constexpr bool HasFlags(CollisionFlags flags, CollisionFlags bits)
{
    return (flags & bits) == bits && bits != CollisionFlags::None;
}

} // namespace Vantrel::Platform
