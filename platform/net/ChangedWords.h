#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Vantrel::Platform::Net
{

class SnapshotCursor;

// How a snapshot carries an object some, but not all, of whose words differ from the baseline's copy: which
// words changed, in whichever of two forms is shorter, then the zig-zag coded difference of each changed word
// in ascending word order. The forms begin with one LEB128 number:
//   0: a bit mask follows, one bit per word ((words + 7) / 8 bytes, the first word in the lowest bit);
//   n: a list of the n changed words follows, each as its distance to the word after the previous one listed
//      (the first: its index), a LEB128 number, followed by its difference.
// The list is taken when it is strictly shorter than the mask with its zero: a runner of a few hundred words
// of which two or three change costs a few bytes instead of a mask of dozens. An object of at most
// kMaskOnlyWords words has its mask alone, without the number: no list is shorter than two bytes.
class ChangedWords
{
public:
    ChangedWords() = delete;

    static constexpr std::size_t kMaskOnlyWords = 16;

    // What `words` change against `baseline` (as long): how many words differ, the bytes of their
    // differences, and the bytes of the shorter form that says which ones they are.
    struct Measure
    {
        std::size_t changed = 0;
        std::size_t differences = 0;
        std::size_t formBytes = 0;
    };
    static Measure Measured(std::span<const std::uint32_t> words, std::span<const std::uint32_t> baseline);
    // The bytes Write adds for `words` against `baseline` (as long, with some but not all words different).
    static std::size_t Bytes(std::span<const std::uint32_t> words, std::span<const std::uint32_t> baseline)
    {
        const Measure measure = Measured(words, baseline);
        return measure.differences + measure.formBytes;
    }
    // Writes the changes at `p` and returns the byte after them. The buffer holds at least
    // 1 + (words + 7) / 8 + 5 * (changed words) bytes (the mask form's length).
    static std::uint8_t* Write(std::uint8_t* p, std::span<const std::uint32_t> words,
                               std::span<const std::uint32_t> baseline);
    // Applies the changes at the cursor to `words`, which hold the baseline's copy. Empty when they are
    // sound; otherwise why they are refused: cut short, a word past the object's words, a count larger than
    // the object, no changed word, or a changed word whose difference is zero.
    static std::string_view Read(SnapshotCursor& cursor, std::span<std::uint32_t> words);
};

} // namespace Vantrel::Platform::Net
