/*
 * Decodes little-endian numbers, variable-length integers and length-prefixed texts from bytes it
 * does not own. Reads check the remaining length through Need before the position moves, and one
 * failure makes later reads fail too. Spans handed out point into the source buffer, which must
 * outlive them.
 */
#include "platform/net/ByteReader.h"

namespace Vantrel::Platform::Net
{

bool ByteReader::Need(std::size_t count)
{
    // Comparing with what remains avoids _pos + count, which could wrap for a huge count; _pos
    // never passes the size, so the subtraction cannot wrap.
    if (_failed || _bytes.size() - _pos < count)
    {
        _failed = true;
        return false;
    }
    return true;
}

bool ByteReader::ReadU8(std::uint8_t& out)
{
    out = 0;
    if (!Need(1))
    {
        return false;
    }
    out = _bytes[_pos++];
    return true;
}

bool ByteReader::ReadU16(std::uint16_t& out)
{
    out = 0;
    if (!Need(2))
    {
        return false;
    }
    // The low byte comes first: 0x34, 0x12 gives 0x1234.
    out = static_cast<std::uint16_t>(_bytes[_pos] | (_bytes[_pos + 1] << 8));
    _pos += 2;
    return true;
}

bool ByteReader::ReadU32(std::uint32_t& out)
{
    out = 0;
    if (!Need(4))
    {
        return false;
    }
    for (int i = 0; i < 4; ++i)
    {
        out |= static_cast<std::uint32_t>(_bytes[_pos + static_cast<std::size_t>(i)]) << (8 * i);
    }
    _pos += 4;
    return true;
}

bool ByteReader::ReadU64(std::uint64_t& out)
{
    out = 0;
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    // With 4 to 7 bytes left the low half is consumed before the high half fails; the locals keep
    // it out of the result.
    if (!ReadU32(low) || !ReadU32(high))
    {
        return false;
    }
    out = static_cast<std::uint64_t>(low) | (static_cast<std::uint64_t>(high) << 32);
    return true;
}

bool ByteReader::ReadI32(std::int32_t& out)
{
    std::uint32_t bits = 0;
    const bool ok = ReadU32(bits);
    out = static_cast<std::int32_t>(bits);
    return ok;
}

bool ByteReader::ReadVarU32(std::uint32_t& out)
{
    out = 0;
    std::uint32_t value = 0;
    // Seven bits per byte, lowest group first: 0xAC, 0x02 gives 44 + (2 << 7) = 300.
    for (int shift = 0; shift < 35; shift += 7)
    {
        std::uint8_t byte = 0;
        if (!ReadU8(byte))
        {
            return false;
        }
        // The fifth byte has room for only bits 28 to 31, so its upper four bits, the continuation
        // bit among them, must be clear.
        if (shift == 28 && (byte & 0xF0) != 0)
        {
            return Fail(); // more than 32 bits
        }
        value |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
        {
            out = value;
            return true;
        }
    }
    return Fail();
}

bool ByteReader::ReadVarI32(std::int32_t& out)
{
    std::uint32_t bits = 0;
    const bool ok = ReadVarU32(bits);
    // Undoes the zig-zag coding: the low bit is the sign, so 3 gives 1 ^ 0xFFFFFFFF = -2 and 4
    // gives 2.
    out = static_cast<std::int32_t>((bits >> 1) ^ (~(bits & 1) + 1));
    return ok;
}

bool ByteReader::ReadSpan(std::size_t count, std::span<const std::uint8_t>& out)
{
    out = {};
    if (!Need(count))
    {
        return false;
    }
    out = _bytes.subspan(_pos, count);
    _pos += count;
    return true;
}

bool ByteReader::ReadString(std::string& out, std::size_t maxBytes)
{
    out.clear();
    std::uint32_t length = 0;
    if (!ReadVarU32(length))
    {
        return false;
    }
    if (length > maxBytes)
    {
        return Fail();
    }
    std::span<const std::uint8_t> bytes;
    if (!ReadSpan(length, bytes))
    {
        return false;
    }
    out.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
}

bool ByteReader::ReadWords(std::span<std::uint32_t> out)
{
    // Checking the whole length first means no partly filled output, and the reads below cannot
    // run short.
    if (!Need(out.size() * 4))
    {
        for (auto& w : out)
        {
            w = 0;
        }
        return false;
    }
    for (auto& w : out)
    {
        ReadU32(w);
    }
    return true;
}

} // namespace Vantrel::Platform::Net
