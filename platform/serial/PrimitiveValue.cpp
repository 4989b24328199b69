/*
 * Packs C++ values into the Bits and Text of a primitive and unpacks floating-point ones, with
 * values narrower than 64 bits in the low bits and zeros above.
 */
#include "platform/serial/PrimitiveValue.h"

#include <bit>

namespace Vantrel::Platform::Serial
{

PrimitiveValue PrimitiveValue::Boolean(bool value)
{
    return PrimitiveValue{PrimitiveType::Boolean, value ? 1u : 0u, {}};
}

PrimitiveValue PrimitiveValue::Int32(std::int32_t value)
{
    // Going through uint32_t stops sign extension: -1 becomes 0x00000000FFFFFFFF. The defaulted
    // operator== compares all 64 bits, so the upper half matters.
    return PrimitiveValue{PrimitiveType::Int32, static_cast<std::uint32_t>(value), {}};
}

PrimitiveValue PrimitiveValue::Int64(std::int64_t value)
{
    return PrimitiveValue{PrimitiveType::Int64, static_cast<std::uint64_t>(value), {}};
}

PrimitiveValue PrimitiveValue::Single(float value)
{
    // Keeps the exact bit pattern, so 1.0f is stored as 0x3F800000 rather than as the number 1.
    return PrimitiveValue{PrimitiveType::Single, std::bit_cast<std::uint32_t>(value), {}};
}

PrimitiveValue PrimitiveValue::Double(double value)
{
    return PrimitiveValue{PrimitiveType::Double, std::bit_cast<std::uint64_t>(value), {}};
}

PrimitiveValue PrimitiveValue::Decimal(std::string text)
{
    return PrimitiveValue{PrimitiveType::Decimal, 0, std::move(text)};
}

float PrimitiveValue::AsSingle() const
{
    return std::bit_cast<float>(static_cast<std::uint32_t>(Bits));
}

double PrimitiveValue::AsDouble() const
{
    return std::bit_cast<double>(Bits);
}

} // namespace Vantrel::Platform::Serial
