/*
 * Appends values to a growing buffer, low byte first, in the layout ByteReader expects. The wider
 * writers build on the narrower ones, and PatchU32 alone overwrites bytes already there.
 */
#include "platform/net/ByteWriter.h"

namespace Vantrel::Platform::Net
{

void ByteWriter::WriteU16(std::uint16_t value)
{
    _bytes.push_back(static_cast<std::uint8_t>(value));
    _bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::WriteU32(std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
    {
        _bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void ByteWriter::WriteU64(std::uint64_t value)
{
    WriteU32(static_cast<std::uint32_t>(value));
    WriteU32(static_cast<std::uint32_t>(value >> 32));
}

void ByteWriter::WriteVarU32(std::uint32_t value)
{
    while (value >= 0x80)
    {
        // The high bit says that more follows, and the cast drops the bits left for later rounds:
        // 300 writes 0xAC, then 0x02.
        _bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    _bytes.push_back(static_cast<std::uint8_t>(value));
}

void ByteWriter::WriteVarI32(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    // The sign moves to the low bit, and a negative value has its other bits inverted: -2 becomes
    // 3, 2 becomes 4.
    WriteVarU32((bits << 1) ^ static_cast<std::uint32_t>(-static_cast<std::int32_t>(bits >> 31)));
}

void ByteWriter::WriteBytes(std::span<const std::uint8_t> bytes)
{
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::WriteString(std::string_view text)
{
    WriteVarU32(static_cast<std::uint32_t>(text.size()));
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void ByteWriter::WriteWords(std::span<const std::uint32_t> words)
{
    for (std::uint32_t word : words)
    {
        WriteU32(word);
    }
}

void ByteWriter::PatchU32(std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        // All four bytes must already exist; at() throws std::out_of_range otherwise.
        _bytes.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

} // namespace Vantrel::Platform::Net
