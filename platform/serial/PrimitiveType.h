#pragma once

#include <cstddef>
#include <cstdint>

namespace Vantrel::Platform::Serial
{

enum class PrimitiveType : std::uint8_t
{
    None = 0, // not a value of the stream: "no primitive type" in a member description
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// True for the types that may stand as a primitive member value or a primitive array element.
constexpr bool IsValuePrimitive(PrimitiveType type)
{
    switch (type)
    {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::Char:
    case PrimitiveType::Decimal:
    case PrimitiveType::Double:
    case PrimitiveType::Int16:
    case PrimitiveType::Int32:
    case PrimitiveType::Int64:
    case PrimitiveType::SByte:
    case PrimitiveType::Single:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
    case PrimitiveType::UInt16:
    case PrimitiveType::UInt32:
    case PrimitiveType::UInt64:
        return true;
    default:
        return false;
    }
}

// Size in bytes of a fixed-size primitive; 0 for Char (1 to 4 bytes of UTF-8) and Decimal (a length-prefixed
// text).
constexpr std::size_t FixedPrimitiveSize(PrimitiveType type)
{
    switch (type)
    {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
        return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    default:
        return 0;
    }
}

} // namespace Vantrel::Platform::Serial
