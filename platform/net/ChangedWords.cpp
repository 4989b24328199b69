/*
 * Codes the difference between two equally long runs of 32-bit words as bytes and applies it
 * again. Measured only counts the bytes, Write produces them, and Read changes the baseline's copy
 * in place. Measured and Write must judge the two forms by the same sizes, or a size computed
 * beforehand would not match the bytes written. Read tells the forms apart by the word count and
 * the leading number, so the writer and the reader must agree on kMaskOnlyWords. Words changed
 * before Read refuses its input stay changed, so after a refusal the caller cannot use them as the
 * baseline's copy.
 */
#include "platform/net/ChangedWords.h"

#include "platform/net/Leb128.h"
#include "platform/net/SnapshotCursor.h"

#include <algorithm>
#include <bit>

namespace Vantrel::Platform::Net
{
namespace
{

// The bytes of the mask form: the mask and, for an object that may also be listed, the zero before it.
std::size_t MaskFormBytes(std::size_t wordCount)
{
    // For example, 16 words take 2 bytes, while 17 words take 1 + 3 = 4.
    return (wordCount > ChangedWords::kMaskOnlyWords ? 1 : 0) + (wordCount + 7) / 8;
}

// Calls `changed(i)` for each index at which the words differ, in ascending order. Runs of equal words are
// passed over eight at a time (a loop the compiler turns into vector compares): most words of a changed
// object are unchanged.
template <class Changed>
void ForEachChange(const std::uint32_t* fresh, const std::uint32_t* old, std::size_t n, Changed&& changed)
{
    constexpr std::size_t kBlock = 8;
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
    {
        // The OR of the XORs is zero exactly when all eight pairs are equal, so one test after the
        // inner loop settles the block.
        std::uint32_t any = 0;
        for (std::size_t k = 0; k < kBlock; ++k)
        {
            any |= fresh[i + k] ^ old[i + k];
        }
        if (any == 0)
        {
            continue;
        }
        for (std::size_t k = i; k < i + kBlock; ++k)
        {
            if (fresh[k] != old[k])
            {
                changed(k);
            }
        }
    }
    // The tail of fewer than eight words: with n = 20 the blocks cover 0 to 15 and this loop takes
    // 16 to 19.
    for (; i < n; ++i)
    {
        if (fresh[i] != old[i])
        {
            changed(i);
        }
    }
}

// Applies one changed word's difference; empty when it is sound.
std::string_view TakeDifference(SnapshotCursor& cursor, std::uint32_t& word)
{
    std::int32_t change = 0;
    if (!cursor.ZigZag(change))
    {
        return "an object's changes are cut short";
    }
    // The writer codes only words that differ, so a zero here cannot come from it.
    if (change == 0)
    {
        return "a changed word with no difference";
    }
    // Unsigned addition wraps modulo 2^32, so a difference across the end of the range still lands
    // right: 0xFFFFFFFF plus 2 gives 1.
    word += static_cast<std::uint32_t>(change);
    return {};
}

// Takes the whole mask first, which leaves the cursor at the first difference; the differences are
// then read in the order of the set bits.
std::string_view ReadMask(SnapshotCursor& cursor, std::span<std::uint32_t> words)
{
    const std::size_t maskBytes = (words.size() + 7) / 8;
    const std::uint8_t* mask = cursor.Take(maskBytes);
    if (mask == nullptr)
    {
        return "an object's change mask is cut short";
    }
    bool any = false;
    for (std::size_t byte = 0; byte < maskBytes; ++byte)
    {
        // Clearing the lowest set bit each round visits only the changed words: a first byte of
        // 0b00100100 gives words 2 and 5.
        for (unsigned bits = mask[byte]; bits != 0; bits &= bits - 1)
        {
            const std::size_t w = byte * 8 + static_cast<std::size_t>(std::countr_zero(bits));
            // The last mask byte can have spare bits. 20 words take 3 bytes, so bits 20 to 23 name
            // no word and are refused before anything is indexed.
            if (w >= words.size())
            {
                return "a change mask bit past the object's words";
            }
            if (const std::string_view refusal = TakeDifference(cursor, words[w]); !refusal.empty())
            {
                return refusal;
            }
            any = true;
        }
    }
    return any ? std::string_view() : "a change mask with no word changed";
}

// Expects `listed` to be above zero, as Read ensures; a zero stands for the mask form.
std::string_view ReadList(SnapshotCursor& cursor, std::span<std::uint32_t> words, std::uint32_t listed)
{
    // Each listed word takes two bytes at least: the count is checked against what is left before the loop.
    if (listed > words.size())
    {
        return "more changed words listed than the object has";
    }
    if (listed > cursor.Remaining() / 2)
    {
        return "an object's changes are cut short";
    }
    // 64 bits wide, so that adding a distance near 2^32 cannot wrap round to a small index that
    // passes the range check.
    std::uint64_t next = 0;
    for (std::uint32_t k = 0; k < listed; ++k)
    {
        std::uint32_t distance = 0;
        if (!cursor.Var(distance))
        {
            return "an object's changes are cut short";
        }
        const std::uint64_t index = next + distance;
        if (index >= words.size())
        {
            return "a listed word past the object's words";
        }
        if (const std::string_view refusal = TakeDifference(cursor, words[index]); !refusal.empty())
        {
            return refusal;
        }
        // Counting from the word after this one keeps the indices strictly ascending, so no word
        // can be listed twice. Words 3, 4 and 10 travel as the distances 3, 0 and 5.
        next = index + 1;
    }
    return {};
}

} // namespace

// Sums the differences and the list's distances in one pass, then compares the list with the mask.
// Without any change it reports the mask's size and no difference bytes.
ChangedWords::Measure ChangedWords::Measured(std::span<const std::uint32_t> words,
                                             std::span<const std::uint32_t> baseline)
{
    Measure measure;
    std::size_t list = 0;
    std::size_t next = 0;
    ForEachChange(words.data(), baseline.data(), words.size(),
                  [&](std::size_t i)
                  {
                      ++measure.changed;
                      measure.differences += Leb128::DifferenceBytes(words[i], baseline[i]);
                      list += Leb128::Bytes(static_cast<std::uint32_t>(i - next));
                      next = i + 1;
                  });
    const std::size_t mask = MaskFormBytes(words.size());
    // For 100 words with 3 and 40 changed, the list takes one byte for the count and one each for
    // the distances 3 and 36, so 3 bytes against 1 + 13 for the mask.
    measure.formBytes =
        words.size() <= kMaskOnlyWords || measure.changed == 0
            ? mask
            : std::min(list + Leb128::Bytes(static_cast<std::uint32_t>(measure.changed)), mask);
    return measure;
}

// Builds the mask in the output buffer first, because its bits give both the count of changes and
// the indices needed to measure the list without comparing the words again.
std::uint8_t* ChangedWords::Write(std::uint8_t* p, std::span<const std::uint32_t> words,
                                  std::span<const std::uint32_t> baseline)
{
    const std::size_t n = words.size();
    const std::uint32_t* fresh = words.data();
    const std::uint32_t* old = baseline.data();
    // The mask without branches, where the mask form keeps it (behind its zero), counting its bits.
    const bool mayList = n > kMaskOnlyWords;
    std::uint8_t* const mask = mayList ? p + 1 : p;
    const std::size_t maskBytes = (n + 7) / 8;
    std::size_t changed = 0;
    for (std::size_t byte = 0; byte < maskBytes; ++byte)
    {
        const std::size_t first = byte * 8;
        const std::size_t last = std::min(n, first + 8);
        // Only a full group of eight can take the shortcut; a shorter last group goes to the bit
        // loop, which leaves its spare bits zero.
        if (last == first + 8)
        {
            std::uint32_t any = 0;
            for (std::size_t i = first; i < last; ++i)
            {
                any |= fresh[i] ^ old[i];
            }
            if (any == 0)
            {
                mask[byte] = 0;
                continue;
            }
        }
        unsigned bits = 0;
        for (std::size_t i = first; i < last; ++i)
        {
            bits |= static_cast<unsigned>(fresh[i] != old[i]) << (i - first);
        }
        mask[byte] = static_cast<std::uint8_t>(bits);
        changed += static_cast<std::size_t>(std::popcount(bits));
    }

    const std::size_t maskForm = MaskFormBytes(n);
    // A list needs a byte for the count and at least one per changed word, so with `changed` at
    // maskForm or above it cannot win. Zero changes must stay with the mask, since a leading zero
    // announces that form.
    if (mayList && changed > 0 && changed < maskForm)
    {
        // Few enough changes for a list to be shorter: measure it, stopping once it is not.
        std::size_t list = Leb128::Bytes(static_cast<std::uint32_t>(changed));
        std::size_t next = 0;
        for (std::size_t byte = 0; byte < maskBytes && list < maskForm; ++byte)
        {
            for (unsigned bits = mask[byte]; bits != 0 && list < maskForm; bits &= bits - 1)
            {
                const std::size_t i = byte * 8 + static_cast<std::size_t>(std::countr_zero(bits));
                list += Leb128::Bytes(static_cast<std::uint32_t>(i - next));
                next = i + 1;
            }
        }
        // On a tie the mask stays, which has the same length that Measured reports.
        if (list < maskForm)
        {
            // Written over the mask, from the words.
            p = Leb128::Put(p, static_cast<std::uint32_t>(changed));
            next = 0;
            ForEachChange(fresh, old, n,
                          [&](std::size_t i)
                          {
                              p = Leb128::Put(p, static_cast<std::uint32_t>(i - next));
                              p = Leb128::PutDifference(p, fresh[i], old[i]);
                              next = i + 1;
                          });
            return p;
        }
    }
    if (mayList)
    {
        *p = 0;
    }
    // The differences start right behind the mask, so reading the mask's bits while writing them
    // is sound.
    p = mask + maskBytes;
    for (std::size_t byte = 0; byte < maskBytes; ++byte)
    {
        for (unsigned bits = mask[byte]; bits != 0; bits &= bits - 1)
        {
            const std::size_t i = byte * 8 + static_cast<std::size_t>(std::countr_zero(bits));
            p = Leb128::PutDifference(p, fresh[i], old[i]);
        }
    }
    return p;
}

std::string_view ChangedWords::Read(SnapshotCursor& cursor, std::span<std::uint32_t> words)
{
    // A small object has no leading number; reading one here would swallow the start of its mask.
    if (words.size() <= kMaskOnlyWords)
    {
        return ReadMask(cursor, words);
    }
    std::uint32_t listed = 0;
    if (!cursor.Var(listed))
    {
        return "an object's changes are cut short";
    }
    // The zero has been consumed by now, so both readers start at the first byte of their own
    // form.
    return listed == 0 ? ReadMask(cursor, words) : ReadList(cursor, words, listed);
}

} // namespace Vantrel::Platform::Net
