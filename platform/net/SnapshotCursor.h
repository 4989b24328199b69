#pragma once

#include "platform/net/Leb128.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Vantrel::Platform::Net
{

// A bounds-checked reading position over a snapshot's bytes (the hot loop of a client's update): every read
// fails rather than pass the end, and a number longer than its width fails.
class SnapshotCursor
{
public:
    explicit SnapshotCursor(std::span<const std::uint8_t> bytes)
        : _p(bytes.data()), _end(bytes.data() + bytes.size())
    {
    }

    bool Var(std::uint32_t& out)
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 35; shift += 7)
        {
            if (_p == _end)
            {
                return false;
            }
            const std::uint8_t byte = *_p++;
            if (shift == 28 && (byte & 0xF0) != 0)
            {
                return false;
            }
            value |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
            {
                out = value;
                return true;
            }
        }
        return false;
    }
    bool Var64(std::uint64_t& out)
    {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7)
        {
            if (_p == _end)
            {
                return false;
            }
            const std::uint8_t byte = *_p++;
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
            {
                out = value;
                return true;
            }
        }
        return false;
    }
    bool ZigZag(std::int32_t& out)
    {
        std::uint32_t bits = 0;
        if (!Var(bits))
        {
            return false;
        }
        out = Leb128::FromZigZag(bits);
        return true;
    }
    // The next `count` bytes, or null when fewer are left.
    const std::uint8_t* Take(std::size_t count)
    {
        if (static_cast<std::size_t>(_end - _p) < count)
        {
            return nullptr;
        }
        const std::uint8_t* at = _p;
        _p += count;
        return at;
    }
    std::size_t Remaining() const { return static_cast<std::size_t>(_end - _p); }

private:
    const std::uint8_t* _p;
    const std::uint8_t* _end;
};

} // namespace Vantrel::Platform::Net
