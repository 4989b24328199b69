#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Vantrel::Platform::Net
{

// Reads what ByteWriter writes, never past the end of its bytes. A read that does not fit, or a malformed
// variable-length integer, fails: it returns false, leaves the output as zero and marks the reader failed,
// so that a decoder may check Ok() once at the end.
class ByteReader
{
public:
    ByteReader() = default;
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    bool ReadU8(std::uint8_t& out);
    bool ReadU16(std::uint16_t& out);
    bool ReadU32(std::uint32_t& out);
    bool ReadU64(std::uint64_t& out);
    bool ReadI32(std::int32_t& out);
    bool ReadVarU32(std::uint32_t& out);
    bool ReadVarI32(std::int32_t& out);
    // A count of `count` bytes, not copied.
    bool ReadSpan(std::size_t count, std::span<const std::uint8_t>& out);
    // A text written by ByteWriter::WriteString whose byte length is at most maxBytes.
    bool ReadString(std::string& out, std::size_t maxBytes);
    bool ReadWords(std::span<std::uint32_t> out);

    // Marks the reader failed (a decoder found a value it refuses).
    bool Fail()
    {
        _failed = true;
        return false;
    }
    bool Ok() const { return !_failed; }
    std::size_t Remaining() const { return _failed ? 0 : _bytes.size() - _pos; }
    bool AtEnd() const { return !_failed && _pos == _bytes.size(); }
    std::size_t Position() const { return _pos; }

private:
    bool Need(std::size_t count);

    std::span<const std::uint8_t> _bytes;
    std::size_t _pos = 0;
    bool _failed = false;
};

} // namespace Vantrel::Platform::Net
