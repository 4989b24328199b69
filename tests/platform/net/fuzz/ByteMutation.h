#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace Vantrel::Platform::Net::Fuzzing
{

// One to four random edits of a byte string (bit flips, random and extreme bytes, insertions, deletions, a
// cut, a repeated chunk): the deterministic loops' stand-in for the fuzzer's mutations.
inline std::vector<std::uint8_t> Mutate(std::vector<std::uint8_t> bytes, std::mt19937& random)
{
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e)
    {
        const std::size_t at = bytes.empty() ? 0 : random() % bytes.size();
        switch (random() % 7)
        {
        case 0: // flip a bit
            if (!bytes.empty())
            {
                bytes[at] = static_cast<std::uint8_t>(bytes[at] ^ (1u << (random() % 8)));
            }
            break;
        case 1: // a random byte
            if (!bytes.empty())
            {
                bytes[at] = static_cast<std::uint8_t>(random());
            }
            break;
        case 2: // an extreme byte (large counts and lengths)
            if (!bytes.empty())
            {
                bytes[at] = (random() % 2) != 0 ? 0xFF : 0x80;
            }
            break;
        case 3: // insert
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                         static_cast<std::uint8_t>(random()));
            break;
        case 4: // delete
            if (!bytes.empty())
            {
                bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
            }
            break;
        case 5: // truncate
            bytes.resize(at);
            break;
        case 6: // repeat a chunk
        {
            const std::size_t length = std::min<std::size_t>(bytes.size() - at, 1 + random() % 8);
            std::vector<std::uint8_t> chunk(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                            bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
            break;
        }
        }
    }
    return bytes;
}

} // namespace Vantrel::Platform::Net::Fuzzing
