/*
 * Numbers the array forms of a stream and tells which of them, the three Offset ones, carry lower
 * bounds that a reader has to get past.
 */
#pragma once

#include <cstdint>

namespace Vantrel::Platform::Serial
{

enum class BinaryArrayType : std::uint8_t
{
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

constexpr bool HasLowerBounds(BinaryArrayType type)
{
    return type == BinaryArrayType::SingleOffset || type == BinaryArrayType::JaggedOffset ||
           type == BinaryArrayType::RectangularOffset;
}

} // namespace Vantrel::Platform::Serial
