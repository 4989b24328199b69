#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Vantrel::Platform::Net
{

// Appends little-endian numbers, LEB128 variable-length integers and length-prefixed texts to a byte buffer.
class ByteWriter
{
public:
    ByteWriter() = default;
    explicit ByteWriter(std::size_t reserve) { _bytes.reserve(reserve); }

    void WriteU8(std::uint8_t value) { _bytes.push_back(value); }
    void WriteU16(std::uint16_t value);
    void WriteU32(std::uint32_t value);
    void WriteU64(std::uint64_t value);
    void WriteI32(std::int32_t value) { WriteU32(static_cast<std::uint32_t>(value)); }
    void WriteVarU32(std::uint32_t value);
    // Zig-zag coded, so small magnitudes of either sign stay short.
    void WriteVarI32(std::int32_t value);
    void WriteBytes(std::span<const std::uint8_t> bytes);
    // A variable-length byte count followed by the bytes.
    void WriteString(std::string_view text);
    void WriteWords(std::span<const std::uint32_t> words);

    // Overwrites 4 bytes written earlier (a length filled in afterwards).
    void PatchU32(std::size_t at, std::uint32_t value);
    // Appends `count` zero bytes and returns them to be written in place (for encoders that know an upper
    // bound of their output); Truncate then drops what was not used.
    std::uint8_t* Extend(std::size_t count)
    {
        const std::size_t at = _bytes.size();
        _bytes.resize(at + count);
        return _bytes.data() + at;
    }
    void Truncate(std::size_t size)
    {
        if (size < _bytes.size())
        {
            _bytes.resize(size);
        }
    }

    std::size_t Size() const { return _bytes.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    std::vector<std::uint8_t> Take() { return std::move(_bytes); }
    void Clear() { _bytes.clear(); }

private:
    std::vector<std::uint8_t> _bytes;
};

} // namespace Vantrel::Platform::Net
