#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace Vantrel::Platform::Net
{

// LEB128 numbers written in place into a buffer the caller has sized (the snapshot encoder's hot loop), and
// the zig-zag mapping that keeps small differences of either sign short.
class Leb128
{
public:
    Leb128() = delete;

    // Writes `value` at `p` and returns the byte after it (at most five bytes).
    static std::uint8_t* Put(std::uint8_t* p, std::uint32_t value)
    {
        while (value >= 0x80)
        {
            *p++ = static_cast<std::uint8_t>(value | 0x80);
            value >>= 7;
        }
        *p++ = static_cast<std::uint8_t>(value);
        return p;
    }
    // At most ten bytes.
    static std::uint8_t* Put64(std::uint8_t* p, std::uint64_t value)
    {
        while (value >= 0x80)
        {
            *p++ = static_cast<std::uint8_t>(value | 0x80);
            value >>= 7;
        }
        *p++ = static_cast<std::uint8_t>(value);
        return p;
    }
    static std::uint32_t ZigZag(std::int32_t value)
    {
        const auto bits = static_cast<std::uint32_t>(value);
        return (bits << 1) ^ static_cast<std::uint32_t>(-static_cast<std::int32_t>(bits >> 31));
    }
    static std::int32_t FromZigZag(std::uint32_t bits)
    {
        return static_cast<std::int32_t>((bits >> 1) ^ (~(bits & 1) + 1));
    }
    // The zig-zag coded difference of two words (wrapping).
    static std::uint8_t* PutDifference(std::uint8_t* p, std::uint32_t now, std::uint32_t before)
    {
        return Put(p, ZigZag(static_cast<std::int32_t>(now - before)));
    }
    static std::size_t Bytes(std::uint32_t value)
    {
        // Seven bits a byte, and one byte for zero.
        return (static_cast<std::size_t>(std::bit_width(value | 1u)) + 6) / 7;
    }
    static std::size_t DifferenceBytes(std::uint32_t now, std::uint32_t before)
    {
        return Bytes(ZigZag(static_cast<std::int32_t>(now - before)));
    }
};

} // namespace Vantrel::Platform::Net
