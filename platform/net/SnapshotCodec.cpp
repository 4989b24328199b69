/*
 * Turns a state frame into bytes that rebuild it from a baseline frame, and back. Encode walks the
 * entries of both frames side by side twice, first for the removals, then for the objects to send;
 * Decode makes the matching walk over the baseline as it reads. Both need entries in strictly
 * ascending id order and the same baseline contents on each side, since ids and changed words
 * travel as differences. EstimateObjectBytes prices a single object without writing it.
 */
#include "platform/net/SnapshotCodec.h"

#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/ChangedWords.h"
#include "platform/net/Leb128.h"
#include "platform/net/SnapshotCursor.h"
#include "platform/net/StateFrame.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Vantrel::Platform::Net
{
namespace
{

// An object's header: its id difference and how it follows.
enum ObjectKind : std::uint64_t
{
    kChanged = 0, // some of its words changed (ChangedWords)
    kNew = 1,
    kEveryWordChanged = 2, // a difference for every word
    kRestated = 3,         // the baseline's words, taken at the frame's tick
};

// Widened before the shift, or a difference near the 32-bit limit would lose its top two bits. A
// difference of 5 with kRestated gives 5 * 4 + 3 = 23, one byte as a varint; from a difference of
// 32 on the header needs a second byte.
std::uint64_t ObjectHeader(std::uint32_t delta, ObjectKind kind)
{
    return (static_cast<std::uint64_t>(delta) << 2) | kind;
}

} // namespace

// Different widths price the object as new, the way Encode sends it. Words {1, 300} against an
// empty baseline come to 2 for the header, 1 for the count and 1 + 2 for the words: 6 bytes.
std::size_t SnapshotCodec::EstimateObjectBytes(std::span<const std::uint32_t> words,
                                               std::span<const std::uint32_t> baseline)
{
    std::size_t bytes = 2;
    if (baseline.size() != words.size())
    {
        bytes += Leb128::Bytes(static_cast<std::uint32_t>(words.size()));
        for (std::uint32_t word : words)
        {
            bytes += Leb128::Bytes(word);
        }
        return bytes;
    }
    const ChangedWords::Measure changes = ChangedWords::Measured(words, baseline);
    if (changes.changed == 0)
    {
        return bytes; // restated: the header alone
    }
    // When every word changed, the header's kind says so and no mask or list is written, so its
    // bytes drop out.
    return bytes + changes.differences + (changes.changed == words.size() ? 0 : changes.formBytes);
}

// A null baseline acts as an empty one: nothing is removed and each object goes out as new. The
// output is written through a raw pointer into space claimed once, so nothing may extend the
// writer before the final Truncate.
void SnapshotCodec::Encode(const StateFrame& current, const StateFrame* baseline, ByteWriter& writer,
                           StateTicks ticks)
{
    static const std::vector<StateFrame::Entry> kNone;
    const auto& base = baseline != nullptr ? baseline->Entries() : kNone;
    const auto& now = current.Entries();

    // An upper bound of the output: every varint at most 5 bytes (an object's header 10), a changed object's
    // words in the mask form (the zero and one bit per word), which a list of them never exceeds.
    const std::size_t bound =
        10 + 5 * base.size() + now.size() * 16 + current.WordCount() * 5 + current.WordCount() / 8;
    const std::size_t start = writer.Size();
    std::uint8_t* const begin = writer.Extend(bound);
    std::uint8_t* p = begin;

    // Removed: in the baseline, not in the current frame (or with another width, sent again as new).
    std::uint8_t* const removedCountAt = p;
    // Holds open the longest 32-bit varint, as the count is known only after the walk.
    p += 5;
    std::uint32_t removedCount = 0;
    std::uint32_t previous = 0;
    {
        std::size_t j = 0;
        for (const auto& entry : base)
        {
            // Both lists ascend, so j just moves forward and the walk stays linear.
            while (j < now.size() && now[j].Id < entry.Id)
            {
                ++j;
            }
            if (j == now.size() || now[j].Id != entry.Id || now[j].Count != entry.Count)
            {
                p = Leb128::Put(p, entry.Id.Raw - previous);
                previous = entry.Id.Raw;
                ++removedCount;
            }
        }
    }
    // The count goes in front of the ids: move them up behind its actual length.
    {
        std::uint8_t countBytes[5];
        const std::size_t countLength =
            static_cast<std::size_t>(Leb128::Put(countBytes, removedCount) - countBytes);
        // With three removals the count takes 1 byte, so the ids slide down by 4 and p steps back
        // by 4. The two ranges can overlap, hence memmove.
        std::memmove(removedCountAt + countLength, removedCountAt + 5,
                     static_cast<std::size_t>(p - removedCountAt - 5));
        std::memcpy(removedCountAt, countBytes, countLength);
        p -= 5 - countLength;
    }

    std::uint8_t* const objectCountAt = p;
    p += 5;
    std::uint32_t count = 0;
    // The object ids are a list of their own: their differences start from 0 again, as in Decode.
    previous = 0;
    std::size_t j = 0;
    for (const auto& entry : now)
    {
        while (j < base.size() && base[j].Id < entry.Id)
        {
            ++j;
        }
        const auto words = current.WordsOf(entry);
        // An object whose width changed fails this test after the first walk listed it as removed;
        // Decode accepts a new object under a baseline id only with that removal.
        const bool inBaseline = j < base.size() && base[j].Id == entry.Id && base[j].Count == entry.Count;
        if (!inBaseline)
        {
            p = Leb128::Put64(p, ObjectHeader(entry.Id.Raw - previous, kNew));
            p = Leb128::Put(p, entry.Count);
            for (std::uint32_t word : words)
            {
                p = Leb128::Put(p, word);
            }
            previous = entry.Id.Raw;
            ++count;
            continue;
        }
        // inBaseline implies a baseline entry, so baseline is not null here.
        const std::uint32_t* old = baseline->WordsOf(base[j]).data();
        const std::uint32_t* fresh = words.data();
        const std::size_t n = words.size();
        // An object without words compares equal: memcmp must not be handed the null data of an empty span.
        if (n == 0 || std::memcmp(fresh, old, n * sizeof(std::uint32_t)) == 0)
        {
            // Equal words are sent just to move the state tick forward. An object left out does
            // not touch previous, so the next difference spans it: after id 4, leaving out 6 and
            // sending 9 writes 5.
            if (ticks == StateTicks::Kept && entry.StateTick.Raw > base[j].StateTick.Raw)
            {
                p = Leb128::Put64(p, ObjectHeader(entry.Id.Raw - previous, kRestated));
                previous = entry.Id.Raw;
                ++count;
            }
            continue;
        }
        // n is above 0 here, so an object without words cannot take the every-word form, which
        // Decode refuses for it.
        bool every = true;
        for (std::size_t i = 0; i < n && every; ++i)
        {
            every = fresh[i] != old[i];
        }
        if (every)
        {
            p = Leb128::Put64(p, ObjectHeader(entry.Id.Raw - previous, kEveryWordChanged));
            for (std::size_t i = 0; i < n; ++i)
            {
                p = Leb128::PutDifference(p, fresh[i], old[i]);
            }
            previous = entry.Id.Raw;
            ++count;
            continue;
        }
        p = Leb128::Put64(p, ObjectHeader(entry.Id.Raw - previous, kChanged));
        p = ChangedWords::Write(p, words, std::span<const std::uint32_t>(old, n));
        previous = entry.Id.Raw;
        ++count;
    }
    {
        std::uint8_t countBytes[5];
        const std::size_t countLength = static_cast<std::size_t>(Leb128::Put(countBytes, count) - countBytes);
        std::memmove(objectCountAt + countLength, objectCountAt + 5,
                     static_cast<std::size_t>(p - objectCountAt - 5));
        std::memcpy(objectCountAt, countBytes, countLength);
        p -= 5 - countLength;
    }
    // Gives back the part of the upper bound that was not used.
    writer.Truncate(start + static_cast<std::size_t>(p - begin));
}

// The out frame must not be the baseline itself, as it is cleared before the baseline is read.
// FrameTick is set before any object because AppendZeroed stamps it on the objects sent.
bool SnapshotCodec::Decode(ByteReader& reader, const StateFrame* baseline, StateFrame& out, Tick frameTick,
                           std::string_view* refusal)
{
    out.Clear();
    out.FrameTick = frameTick;
    const auto refuse = [&](std::string_view why)
    {
        if (refusal != nullptr)
        {
            *refusal = why;
        }
        return reader.Fail();
    };
    static const std::vector<StateFrame::Entry> kNone;
    const auto& base = baseline != nullptr ? baseline->Entries() : kNone;
    std::span<const std::uint8_t> bytes;
    // Takes all the reader has left, so nothing else may follow the snapshot in the same reader.
    if (!reader.ReadSpan(reader.Remaining(), bytes))
    {
        return refuse("the snapshot's bytes cannot be read");
    }
    SnapshotCursor cursor(bytes);

    // Removed objects: ascending ids the baseline has.
    std::uint32_t removedCount = 0;
    if (!cursor.Var(removedCount))
    {
        return refuse("the count of removed objects is cut short");
    }
    // Checked ahead of the reserve, so the count cannot claim more memory than the baseline
    // warrants. Without a baseline, any count but 0 fails.
    if (removedCount > base.size())
    {
        return refuse("more objects removed than the baseline holds");
    }
    std::vector<NetworkId> removed;
    removed.reserve(removedCount);
    std::uint64_t id = 0;
    for (std::size_t i = 0, b = 0; i < removedCount; ++i)
    {
        std::uint32_t delta = 0;
        if (!cursor.Var(delta))
        {
            return refuse("the removed objects are cut short");
        }
        // The sum is made in 64 bits so that it cannot wrap: 0xFFFFFFFE + 3 is 0x100000001 and is
        // refused, where 32 bits would give 1. A zero difference would repeat an id, or name id 0
        // at the start.
        if (delta == 0 || id + delta > 0xFFFFFFFFull)
        {
            return refuse("removed object ids out of order");
        }
        id += delta;
        while (b < base.size() && base[b].Id.Raw < id)
        {
            ++b;
        }
        if (b == base.size() || base[b].Id.Raw != id)
        {
            return refuse("a removed object the baseline lacks");
        }
        removed.push_back(NetworkId{static_cast<std::uint32_t>(id)});
    }

    std::uint32_t objectCount = 0;
    // An object takes at least its header byte, so a count above the bytes left cannot be true.
    if (!cursor.Var(objectCount) || objectCount > cursor.Remaining())
    {
        return refuse("the count of objects is cut short");
    }
    if (objectCount > kMaxObjects)
    {
        return refuse("more objects than a snapshot may hold");
    }
    out.Reserve(base.size() + objectCount, baseline != nullptr ? baseline->WordCount() : 0);

    // Walk the baseline alongside: its kept objects below each update's id are copied as they are.
    std::size_t b = 0;
    std::size_t r = 0;
    // Passes each baseline entry once and in order, which keeps the ids appended to out ascending.
    // Each removed id is known to be in the baseline, so r always waits at the next one to be met.
    const auto copyBelow = [&](std::uint64_t limit)
    {
        while (b < base.size() && base[b].Id.Raw < limit)
        {
            if (r < removed.size() && removed[r] == base[b].Id)
            {
                ++r;
            }
            else
            {
                out.Append(base[b].Id, baseline->WordsOf(base[b]), base[b].StateTick);
            }
            ++b;
        }
    };
    id = 0;
    for (std::uint32_t i = 0; i < objectCount; ++i)
    {
        std::uint64_t header = 0;
        if (!cursor.Var64(header))
        {
            return refuse("an object's header is cut short");
        }
        const std::uint64_t delta = header >> 2;
        if (delta == 0 || id + delta > 0xFFFFFFFFull)
        {
            return refuse("object ids out of order");
        }
        id += delta;
        const NetworkId objectId{static_cast<std::uint32_t>(id)};
        copyBelow(id);
        // copyBelow stopped at the first baseline entry not below id, so a match can only be at b.
        const bool atBaseline = b < base.size() && base[b].Id == objectId;
        const bool wasRemoved = atBaseline && r < removed.size() && removed[r] == objectId;
        if ((header & 3u) == kNew)
        {
            if (atBaseline && !wasRemoved)
            {
                return refuse("a new object the baseline already holds");
            }
            std::uint32_t count = 0;
            // A word takes at least one byte, so this bounds the count before AppendZeroed
            // allocates for it.
            if (!cursor.Var(count) || count > cursor.Remaining())
            {
                return refuse("a new object's words are cut short");
            }
            if (count > kMaxObjectWords)
            {
                return refuse("a new object with more words than an object may hold");
            }
            auto words = out.AppendZeroed(objectId, count);
            for (std::uint32_t& word : words)
            {
                if (!cursor.Var(word))
                {
                    return refuse("a new object's words are cut short");
                }
            }
            // Steps past the old entry, or a later copyBelow would meet an id that out already
            // has.
            if (atBaseline)
            {
                ++r; // the removed entry it replaces
                ++b;
            }
            continue;
        }
        if (!atBaseline || wasRemoved)
        {
            return refuse("a changed or restated object the baseline lacks");
        }
        const auto old = baseline->WordsOf(base[b]);
        ++b;
        // AppendZeroed instead of Append, so that the object gets the frame's tick; the baseline's
        // words then serve as the start for the differences.
        auto words = out.AppendZeroed(objectId, old.size());
        std::copy(old.begin(), old.end(), words.begin());
        if ((header & 3u) == kRestated)
        {
            continue;
        }
        if ((header & 3u) == kEveryWordChanged)
        {
            if (words.empty() || words.size() > cursor.Remaining())
            {
                return refuse(words.empty() ? "every word changed of an object without words"
                                            : "an object's changes are cut short");
            }
            for (std::uint32_t& word : words)
            {
                std::int32_t change = 0;
                if (!cursor.ZigZag(change))
                {
                    return refuse("an object's changes are cut short");
                }
                if (change == 0)
                {
                    return refuse("a changed word with no difference");
                }
                // Unsigned addition wraps, so a difference can cross the top of the range:
                // 0xFFFFFFFF with a change of 2 gives 1.
                word += static_cast<std::uint32_t>(change);
            }
            continue;
        }
        // What is left is kChanged; the words already hold the baseline's values, and those it
        // does not list keep them.
        if (const std::string_view why = ChangedWords::Read(cursor, words); !why.empty())
        {
            return refuse(why);
        }
    }
    if (cursor.Remaining() != 0)
    {
        return refuse("bytes left after the last object");
    }
    // The limit is one past the largest 32-bit id, so the rest of the baseline is copied, less its
    // removed objects.
    copyBelow(0x100000000ull);
    return true;
}

} // namespace Vantrel::Platform::Net
