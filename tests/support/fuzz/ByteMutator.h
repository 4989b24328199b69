/*
 * Draws its choices from one seeded generator, so the same seed and the same sequence of calls
 * with the same inputs give the same bytes again. Mutate works on its own copy of the input and
 * applies one to four edits in turn, each to the result of the one before. Pick shares the
 * generator, so adding or moving a call to it can change the mutations that follow.
 */
#pragma once

// Deterministic mutations of byte strings, for the GoogleTest loops that drive the fuzz entry points under
// compilers without libFuzzer: bit flips, random and extreme bytes, insertions, deletions, truncation,
// repeated chunks and splices of another input.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace Vantrel::Testing::Fuzz
{

class ByteMutator
{
public:
    explicit ByteMutator(std::uint32_t seed) : _random(seed) {}

    std::vector<std::uint8_t> Mutate(std::vector<std::uint8_t> bytes, const std::vector<std::uint8_t>& other)
    {
        // A remainder of the raw number keeps runs equal across standard libraries; the results of
        // std::uniform_int_distribution may differ between them.
        const int edits = 1 + static_cast<int>(_random() % 4);
        for (int e = 0; e < edits; ++e)
        {
            // For a non-empty buffer this is a valid index, so insertions land before an existing
            // byte and never after the last. An empty buffer gives 0, and only the inserting cases
            // 3 and 7 can then change it.
            const std::size_t at = bytes.empty() ? 0 : _random() % bytes.size();
            switch (_random() % 8)
            {
            case 0:
                if (!bytes.empty())
                    bytes[at] = static_cast<std::uint8_t>(bytes[at] ^ (1u << (_random() % 8)));
                break;
            case 1:
                if (!bytes.empty())
                    bytes[at] = static_cast<std::uint8_t>(_random());
                break;
            case 2: // bytes that read as large counts, quotes, brackets and separators
            {
                static constexpr std::uint8_t kSpecial[] = {0xFF, 0x80, 0x00, '"',  '<', '>', '{',  '}',
                                                            '[',  ']',  ',',  '\n', '9', '-', '\\', 0x7F};
                if (!bytes.empty())
                    bytes[at] = kSpecial[_random() % sizeof kSpecial];
                break;
            }
            case 3:
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                             static_cast<std::uint8_t>(_random()));
                break;
            case 4:
                if (!bytes.empty())
                    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            case 5:
                bytes.resize(at);
                break;
            case 6:
            {
                const std::size_t length = std::min<std::size_t>(bytes.size() - at, 1 + _random() % 16);
                // The chunk is a separate copy because a vector's own range must not be inserted
                // into itself. With "abcd", at 1, length 2 and two copies, the result is
                // "abcbcbcd".
                const std::vector<std::uint8_t> chunk(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                                      bytes.begin() +
                                                          static_cast<std::ptrdiff_t>(at + length));
                const int copies = 1 + static_cast<int>(_random() % 8);
                // The size is checked before each insertion, so repeating can grow the buffer to
                // at most 65551 bytes: 65535 plus a chunk of 16.
                for (int c = 0; c < copies && bytes.size() < 1u << 16; ++c)
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
                break;
            }
            case 7: // splice in a piece of another input
                if (!other.empty())
                {
                    const std::size_t from = _random() % other.size();
                    const std::size_t length = std::min<std::size_t>(other.size() - from, 1 + _random() % 64);
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 other.begin() + static_cast<std::ptrdiff_t>(from),
                                 other.begin() + static_cast<std::ptrdiff_t>(from + length));
                }
                break;
            }
        }
        return bytes;
    }

    // An empty range also gives 0, so a caller must rule out emptiness before using the result as
    // an index.
    std::size_t Pick(std::size_t count) { return count == 0 ? 0 : _random() % count; }

private:
    std::mt19937 _random;
};

} // namespace Vantrel::Testing::Fuzz
