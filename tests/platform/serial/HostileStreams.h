#pragma once

// Streams built to make a reader spend far more memory than their size: each is well formed, so only a
// value budget that grows with the stream's length stops it.

#include "NrbfBytes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Platform::Serial::Testing
{

class HostileStreams
{
public:
    // A root array of instances of one class with `members` Boolean members: after the first, each instance
    // is a class record of nine bytes followed by one byte per member, so the stream stands for about one
    // decoded value per byte.
    static std::vector<std::uint8_t> BooleanMembers(std::size_t targetBytes, std::int32_t members = 4000)
    {
        const std::int32_t count =
            static_cast<std::int32_t>(targetBytes / (9 + static_cast<std::size_t>(members))) + 1;
        NrbfBytes b;
        b.Header().Library(2, "Game");
        b.U8(16).I32(1).I32(count);
        b.U8(5).I32(3).Str("Flags").I32(members);
        for (std::int32_t m = 0; m < members; ++m)
        {
            b.Str("b" + std::to_string(m));
        }
        for (std::int32_t m = 0; m < members; ++m)
        {
            b.U8(0); // primitive
        }
        for (std::int32_t m = 0; m < members; ++m)
        {
            b.U8(1); // Boolean
        }
        b.I32(2);
        Booleans(b, members);
        for (std::int32_t i = 1; i < count; ++i)
        {
            b.U8(1).I32(4 + i).I32(3);
            Booleans(b, members);
        }
        return b.End().Bytes();
    }

    // A root array of empty strings, six bytes each.
    static std::vector<std::uint8_t> TinyStrings(std::size_t targetBytes)
    {
        const std::int32_t count = static_cast<std::int32_t>(targetBytes / 6) + 1;
        NrbfBytes b;
        b.Header();
        b.U8(17).I32(1).I32(count);
        for (std::int32_t i = 0; i < count; ++i)
        {
            b.String(2 + i, "");
        }
        return b.End().Bytes();
    }

    // A root array of instances each of a class of its own with `members` unnamed Boolean members: four bytes
    // per member and value, the member layouts kept for every class.
    static std::vector<std::uint8_t> ClassLayouts(std::size_t targetBytes, std::int32_t members = 4000)
    {
        const std::int32_t count =
            static_cast<std::int32_t>(targetBytes / (4 * static_cast<std::size_t>(members))) + 1;
        NrbfBytes b;
        b.Header().Library(2, "Game");
        b.U8(16).I32(1).I32(count);
        for (std::int32_t i = 0; i < count; ++i)
        {
            b.U8(5).I32(3 + i).Str("C").I32(members);
            for (std::int32_t m = 0; m < members; ++m)
            {
                b.Str("");
            }
            for (std::int32_t m = 0; m < members; ++m)
            {
                b.U8(0);
            }
            for (std::int32_t m = 0; m < members; ++m)
            {
                b.U8(1);
            }
            b.I32(2);
            Booleans(b, members);
        }
        return b.End().Bytes();
    }

private:
    static void Booleans(NrbfBytes& b, std::int32_t members)
    {
        for (std::int32_t m = 0; m < members; ++m)
        {
            b.U8(static_cast<std::uint8_t>(m & 1));
        }
    }
};

} // namespace Vantrel::Platform::Serial::Testing
