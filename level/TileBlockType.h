/*
 * Fixes the 32-bit number of each tile shape, with a check for known numbers and a lookup of their
 * names.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Vantrel::Engine
{

// The shape of a tile. Stored in level files as "Vantrel.Engine.TileBlockType".
enum class TileBlockType : std::int32_t
{
    // Negative, so that zero, the value of a zero-initialised shape, means Block.
    NONE = -1,
    Block = 0,
    RampLeft = 1,
    RampRight = 2,
    EaveLeft = 3,
    EaveRight = 4,
};

// A cast from an integer can produce a number with no enumerator: -1 passes here, 5 does not.
constexpr bool IsDefined(TileBlockType value)
{
    return value == TileBlockType::NONE || value == TileBlockType::Block ||
           value == TileBlockType::RampLeft || value == TileBlockType::RampRight ||
           value == TileBlockType::EaveLeft || value == TileBlockType::EaveRight;
}

constexpr std::string_view ToString(TileBlockType value)
{
    switch (value)
    {
    case TileBlockType::NONE:
        return "NONE";
    case TileBlockType::Block:
        return "Block";
    case TileBlockType::RampLeft:
        return "RampLeft";
    case TileBlockType::RampRight:
        return "RampRight";
    case TileBlockType::EaveLeft:
        return "EaveLeft";
    case TileBlockType::EaveRight:
        return "EaveRight";
    }
    // Reached for a number without an enumerator, such as 5, which yields an empty view.
    return {};
}

} // namespace Vantrel::Engine
