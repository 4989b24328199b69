/*
 * Numbers the tile kinds and pairs each with its text name.
 */
#pragma once

#include "data/tables/EnumTraits.h"

#include <array>
#include <cstdint>

namespace Vantrel::Engine::Data
{

// Tile kind of the level format.
enum class TileType : int32_t
{
    // Because the values start at -1, a table index is the value plus one: Block is 0 but sits at
    // index 1. Do not index Entries by value.
    NONE = -1,
    Block = 0,
    Ramp = 1,
    Climb = 2,
    Wire = 3,
    Eave = 4,
};

template <> struct EnumTraits<TileType>
{
    static constexpr std::array<EnumEntry<TileType>, 6> Entries{{
        EnumEntry<TileType>{TileType::NONE, "NONE"},
        EnumEntry<TileType>{TileType::Block, "Block"},
        EnumEntry<TileType>{TileType::Ramp, "Ramp"},
        EnumEntry<TileType>{TileType::Climb, "Climb"},
        EnumEntry<TileType>{TileType::Wire, "Wire"},
        EnumEntry<TileType>{TileType::Eave, "Eave"},
    }};
};

} // namespace Vantrel::Engine::Data
