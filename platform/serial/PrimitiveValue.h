#pragma once

#include "platform/serial/PrimitiveType.h"

#include <cstdint>
#include <string>

namespace Vantrel::Platform::Serial
{

// One primitive value as the stream holds it. Fixed-size types keep their little-endian bits in Bits (so a
// value read and written again gives the same bytes, a bool byte other than 0 and 1 included); Char keeps its
// UTF-8 bytes and Decimal its text in Text.
struct PrimitiveValue
{
    PrimitiveType Type = PrimitiveType::Int32;
    std::uint64_t Bits = 0;
    std::string Text;

    static PrimitiveValue Boolean(bool value);
    static PrimitiveValue Int32(std::int32_t value);
    static PrimitiveValue Int64(std::int64_t value);
    static PrimitiveValue Single(float value);
    static PrimitiveValue Double(double value);
    static PrimitiveValue Decimal(std::string text);

    bool AsBoolean() const { return Bits != 0; }
    std::int32_t AsInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits)); }
    std::int64_t AsInt64() const { return static_cast<std::int64_t>(Bits); }
    float AsSingle() const;
    double AsDouble() const;

    bool operator==(const PrimitiveValue&) const = default;
};

} // namespace Vantrel::Platform::Serial
