/*
 * Moves a position through a byte span for the readers that derive from it. Every read first asks
 * Need for its bytes and only then advances, which keeps _pos from passing the end of _data. The
 * compound reads (counts, strings, type codes) are built on U8 and I32, and note the offset before
 * reading so that an error names where the faulty item starts, not where reading stopped.
 */
#pragma once

#include "platform/serial/BinaryType.h"
#include "platform/serial/NrbfError.h"
#include "platform/serial/PrimitiveType.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace Vantrel::Platform::Serial
{

// The checked reads of a binary serialisation stream: each takes what it reads only when the bytes are
// there and valid, and otherwise throws NrbfError naming the offset and what it was reading. Readers derive
// from it and move through the bytes with it.
class NrbfByteCursor
{
public:
    // Kept out of line and marked cold so that the throwing path does not weigh on the small
    // inlined reads.
    [[noreturn, gnu::cold, gnu::noinline]] static void Fail(const std::string& what, std::size_t offset)
    {
        throw NrbfError(what, offset);
    }

protected:
    NrbfByteCursor(std::span<const std::uint8_t> data, std::size_t maxStringBytes)
        : _data(data), _maxStringBytes(maxStringBytes)
    {
    }

    // Relies on _pos <= _data.size(); a derived reader that sets _pos itself has to keep to that,
    // or the subtraction wraps round.
    std::size_t Remaining() const { return _data.size() - _pos; }

    // Compares with what is left instead of adding to _pos, so a huge request cannot overflow and
    // pass.
    void Need(std::size_t bytes, const char* what) const
    {
        if (bytes > Remaining())
        {
            Fail(std::string("stream ends inside ") + what, _pos);
        }
    }

    std::uint8_t U8(const char* what)
    {
        Need(1, what);
        return _data[_pos++];
    }

    std::int32_t I32(const char* what)
    {
        Need(4, what);
        std::int32_t value = 0;
        // memcpy because the position may have any alignment; the value takes the host's byte
        // order.
        std::memcpy(&value, _data.data() + _pos, 4);
        _pos += 4;
        return value;
    }

    // Accepts 0 to max, both included. A negative number is refused here, so callers can turn the
    // result into an unsigned size.
    std::int32_t Count(const char* what, std::int32_t max)
    {
        const std::size_t offset = _pos;
        const std::int32_t value = I32(what);
        if (value < 0 || value > max)
        {
            Fail(std::string("invalid ") + what + " " + std::to_string(value), offset);
        }
        return value;
    }

    // Checks a length-prefixed string and moves past it; its text is [begin, _pos).
    std::size_t SkipLengthPrefixed(const char* what)
    {
        const std::size_t offset = _pos;
        std::uint32_t length = 0;
        // Seven bits per byte, lowest first, with the high bit set while more follow: AC 02 is
        // 0x2C + (2 << 7) = 300.
        for (int shift = 0;; shift += 7)
        {
            const std::uint8_t byte = U8(what);
            // The fifth byte may add only three bits, which caps a length at 2^31 - 1. The mask
            // also covers the continuation bit, so the loop cannot go on to a sixth byte.
            if (shift == 28 && (byte & 0xF8) != 0)
            {
                Fail(std::string("invalid length of ") + what, offset);
            }
            length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
            {
                break;
            }
        }
        // Tested before Need, so an oversized length is reported as such even when the stream is
        // also too short.
        if (length > _maxStringBytes)
        {
            Fail(std::string("length ") + std::to_string(length) + " of " + what + " exceeds the limit",
                 offset);
        }
        Need(length, what);
        const std::size_t begin = _pos;
        _pos += length;
        return begin;
    }

    // Copies the text out, so the result does not depend on the stream's bytes; SkipLengthPrefixed
    // has left _pos at its end.
    std::string LengthPrefixedString(const char* what)
    {
        const std::size_t begin = SkipLengthPrefixed(what);
        return std::string(reinterpret_cast<const char*>(_data.data() + begin), _pos - begin);
    }

    PrimitiveType ReadPrimitiveType(const char* what)
    {
        const std::size_t offset = _pos;
        const auto type = static_cast<PrimitiveType>(U8(what));
        if (!IsValuePrimitive(type))
        {
            Fail(std::string("invalid primitive type ") + std::to_string(static_cast<int>(type)) + " in " +
                     what,
                 offset);
        }
        return type;
    }

    // Moves past one value without decoding it. Decimal (length-prefixed text) and Char (one UTF-8
    // sequence) vary in width and are handled first; the other types go by their fixed size.
    void SkipPrimitive(PrimitiveType type)
    {
        if (type == PrimitiveType::Decimal)
        {
            (void)SkipLengthPrefixed("a decimal value");
            return;
        }
        if (type == PrimitiveType::Char)
        {
            const std::size_t offset = _pos;
            const std::uint8_t lead = U8("a char value");
            std::size_t size = 0;
            // The lead byte gives the length of the sequence: 41 is one byte, C3 starts two, E2
            // three and F0 four. 80 to BF are continuation bytes and cannot start a character.
            if (lead < 0x80)
                size = 1;
            else if ((lead & 0xE0) == 0xC0)
                size = 2;
            else if ((lead & 0xF0) == 0xE0)
                size = 3;
            else if ((lead & 0xF8) == 0xF0)
                size = 4;
            else
                Fail("invalid UTF-8 char value", offset);
            Need(size - 1, "a char value");
            _pos = offset + size;
            return;
        }
        const std::size_t size = FixedPrimitiveSize(type);
        Need(size, "a primitive value");
        _pos += size;
    }

    BinaryType ReadBinaryType(const char* what)
    {
        const std::size_t offset = _pos;
        const std::uint8_t type = U8(what);
        // PrimitiveArray is the highest code, so this one comparison covers the range; a new code
        // above it has to move the bound.
        if (type > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
        {
            Fail("invalid binary type " + std::to_string(static_cast<int>(type)), offset);
        }
        return static_cast<BinaryType>(type);
    }

    std::span<const std::uint8_t> _data;
    std::size_t _pos = 0;

private:
    std::size_t _maxStringBytes;
};

} // namespace Vantrel::Platform::Serial
