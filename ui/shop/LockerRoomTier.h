#pragma once

#include <cstdint>

namespace Vantrel::UI
{

// The rarity tiers of the locker room's filter, as flags: a filter option is the union of the tiers it shows.
enum class LockerRoomTier : std::int32_t
{
    None = 0,
    Common = 1,
    Rare = 2,
    Epic = 4,
    Legendary = 8,
    Mythic = 16,
    All = 31,
};

constexpr LockerRoomTier operator|(LockerRoomTier a, LockerRoomTier b)
{
    return static_cast<LockerRoomTier>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr LockerRoomTier operator&(LockerRoomTier a, LockerRoomTier b)
{
    return static_cast<LockerRoomTier>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

} // namespace Vantrel::UI
