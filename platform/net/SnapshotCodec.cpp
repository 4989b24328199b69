#include "platform/net/SnapshotCodec.h"

#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/StateFrame.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Vantrel::Platform::Net
{
namespace
{

std::uint8_t* PutVar(std::uint8_t* p, std::uint32_t value)
{
    while (value >= 0x80)
    {
        *p++ = static_cast<std::uint8_t>(value | 0x80);
        value >>= 7;
    }
    *p++ = static_cast<std::uint8_t>(value);
    return p;
}

std::uint8_t* PutVar64(std::uint8_t* p, std::uint64_t value)
{
    while (value >= 0x80)
    {
        *p++ = static_cast<std::uint8_t>(value | 0x80);
        value >>= 7;
    }
    *p++ = static_cast<std::uint8_t>(value);
    return p;
}

// An object's header: its id difference and how it follows.
enum ObjectKind : std::uint64_t
{
    kChangedWithMask = 0,
    kNew = 1,
    kEveryWordChanged = 2, // no mask: a difference for every word
    kRestated = 3,         // the baseline's words, taken at the frame's tick
};

std::uint64_t ObjectHeader(std::uint32_t delta, ObjectKind kind)
{
    return (static_cast<std::uint64_t>(delta) << 2) | kind;
}

std::uint8_t* PutZigZag(std::uint8_t* p, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    return PutVar(p, (bits << 1) ^ static_cast<std::uint32_t>(-static_cast<std::int32_t>(bits >> 31)));
}

// A bounds-checked reading position over the snapshot's bytes (the hot loop of a client's update).
class Cursor
{
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : _p(bytes.data()), _end(bytes.data() + bytes.size())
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
        out = static_cast<std::int32_t>((bits >> 1) ^ (~(bits & 1) + 1));
        return true;
    }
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

std::size_t VarBytes(std::uint32_t value)
{
    std::size_t bytes = 1;
    while (value >= 0x80)
    {
        value >>= 7;
        ++bytes;
    }
    return bytes;
}

} // namespace

std::size_t SnapshotCodec::EstimateObjectBytes(std::span<const std::uint32_t> words,
                                               std::span<const std::uint32_t> baseline)
{
    std::size_t bytes = 2;
    if (baseline.size() != words.size())
    {
        bytes += VarBytes(static_cast<std::uint32_t>(words.size()));
        for (std::uint32_t word : words)
        {
            bytes += VarBytes(word);
        }
        return bytes;
    }
    std::size_t changed = 0;
    for (std::size_t i = 0; i < words.size(); ++i)
    {
        if (words[i] != baseline[i])
        {
            ++changed;
            const auto bits = words[i] - baseline[i];
            bytes +=
                VarBytes((bits << 1) ^ static_cast<std::uint32_t>(-static_cast<std::int32_t>(bits >> 31)));
        }
    }
    return changed == words.size() ? bytes : bytes + (words.size() + 7) / 8;
}

void SnapshotCodec::Encode(const StateFrame& current, const StateFrame* baseline, ByteWriter& writer,
                           StateTicks ticks)
{
    static const std::vector<StateFrame::Entry> kNone;
    const auto& base = baseline != nullptr ? baseline->Entries() : kNone;
    const auto& now = current.Entries();

    // An upper bound of the output: every varint at most 5 bytes (an object's header 10), masks one bit per
    // word.
    const std::size_t bound =
        10 + 5 * base.size() + now.size() * 16 + current.WordCount() * 5 + current.WordCount() / 8;
    const std::size_t start = writer.Size();
    std::uint8_t* const begin = writer.Extend(bound);
    std::uint8_t* p = begin;

    // Removed: in the baseline, not in the current frame (or with another width, sent again as new).
    std::uint8_t* const removedCountAt = p;
    p += 5;
    std::uint32_t removedCount = 0;
    std::uint32_t previous = 0;
    {
        std::size_t j = 0;
        for (const auto& entry : base)
        {
            while (j < now.size() && now[j].Id < entry.Id)
            {
                ++j;
            }
            if (j == now.size() || now[j].Id != entry.Id || now[j].Count != entry.Count)
            {
                p = PutVar(p, entry.Id.Raw - previous);
                previous = entry.Id.Raw;
                ++removedCount;
            }
        }
    }
    // The count goes in front of the ids: move them up behind its actual length.
    {
        std::uint8_t countBytes[5];
        const std::size_t countLength =
            static_cast<std::size_t>(PutVar(countBytes, removedCount) - countBytes);
        std::memmove(removedCountAt + countLength, removedCountAt + 5,
                     static_cast<std::size_t>(p - removedCountAt - 5));
        std::memcpy(removedCountAt, countBytes, countLength);
        p -= 5 - countLength;
    }

    std::uint8_t* const objectCountAt = p;
    p += 5;
    std::uint32_t count = 0;
    previous = 0;
    std::size_t j = 0;
    for (const auto& entry : now)
    {
        while (j < base.size() && base[j].Id < entry.Id)
        {
            ++j;
        }
        const auto words = current.WordsOf(entry);
        const bool inBaseline = j < base.size() && base[j].Id == entry.Id && base[j].Count == entry.Count;
        if (!inBaseline)
        {
            p = PutVar64(p, ObjectHeader(entry.Id.Raw - previous, kNew));
            p = PutVar(p, entry.Count);
            for (std::uint32_t word : words)
            {
                p = PutVar(p, word);
            }
            previous = entry.Id.Raw;
            ++count;
            continue;
        }
        const std::uint32_t* old = baseline->WordsOf(base[j]).data();
        const std::uint32_t* fresh = words.data();
        const std::size_t n = words.size();
        if (std::memcmp(fresh, old, n * sizeof(std::uint32_t)) == 0)
        {
            if (ticks == StateTicks::Kept && entry.StateTick.Raw > base[j].StateTick.Raw)
            {
                p = PutVar64(p, ObjectHeader(entry.Id.Raw - previous, kRestated));
                previous = entry.Id.Raw;
                ++count;
            }
            continue;
        }
        bool every = true;
        for (std::size_t i = 0; i < n && every; ++i)
        {
            every = fresh[i] != old[i];
        }
        if (every)
        {
            p = PutVar64(p, ObjectHeader(entry.Id.Raw - previous, kEveryWordChanged));
            for (std::size_t i = 0; i < n; ++i)
            {
                p = PutZigZag(p, static_cast<std::int32_t>(fresh[i] - old[i]));
            }
            previous = entry.Id.Raw;
            ++count;
            continue;
        }
        p = PutVar64(p, ObjectHeader(entry.Id.Raw - previous, kChangedWithMask));
        // The mask without branches, then the differences of its set bits in order.
        std::uint8_t* const mask = p;
        const std::size_t maskBytes = (n + 7) / 8;
        for (std::size_t byte = 0; byte < maskBytes; ++byte)
        {
            const std::size_t first = byte * 8;
            const std::size_t last = std::min(n, first + 8);
            unsigned bits = 0;
            for (std::size_t i = first; i < last; ++i)
            {
                bits |= static_cast<unsigned>(fresh[i] != old[i]) << (i - first);
            }
            mask[byte] = static_cast<std::uint8_t>(bits);
        }
        p += maskBytes;
        for (std::size_t byte = 0; byte < maskBytes; ++byte)
        {
            for (unsigned bits = mask[byte]; bits != 0; bits &= bits - 1)
            {
                const std::size_t i = byte * 8 + static_cast<std::size_t>(__builtin_ctz(bits));
                p = PutZigZag(p, static_cast<std::int32_t>(fresh[i] - old[i]));
            }
        }
        previous = entry.Id.Raw;
        ++count;
    }
    {
        std::uint8_t countBytes[5];
        const std::size_t countLength = static_cast<std::size_t>(PutVar(countBytes, count) - countBytes);
        std::memmove(objectCountAt + countLength, objectCountAt + 5,
                     static_cast<std::size_t>(p - objectCountAt - 5));
        std::memcpy(objectCountAt, countBytes, countLength);
        p -= 5 - countLength;
    }
    writer.Truncate(start + static_cast<std::size_t>(p - begin));
}

bool SnapshotCodec::Decode(ByteReader& reader, const StateFrame* baseline, StateFrame& out, Tick frameTick)
{
    out.Clear();
    out.FrameTick = frameTick;
    static const std::vector<StateFrame::Entry> kNone;
    const auto& base = baseline != nullptr ? baseline->Entries() : kNone;
    std::span<const std::uint8_t> bytes;
    if (!reader.ReadSpan(reader.Remaining(), bytes))
    {
        return false;
    }
    Cursor cursor(bytes);

    // Removed objects: ascending ids the baseline has.
    std::uint32_t removedCount = 0;
    if (!cursor.Var(removedCount) || removedCount > base.size())
    {
        return reader.Fail();
    }
    std::vector<NetworkId> removed;
    removed.reserve(removedCount);
    std::uint64_t id = 0;
    for (std::size_t i = 0, b = 0; i < removedCount; ++i)
    {
        std::uint32_t delta = 0;
        if (!cursor.Var(delta) || delta == 0 || id + delta > 0xFFFFFFFFull)
        {
            return reader.Fail();
        }
        id += delta;
        while (b < base.size() && base[b].Id.Raw < id)
        {
            ++b;
        }
        if (b == base.size() || base[b].Id.Raw != id)
        {
            return reader.Fail();
        }
        removed.push_back(NetworkId{static_cast<std::uint32_t>(id)});
    }

    std::uint32_t objectCount = 0;
    if (!cursor.Var(objectCount) || objectCount > kMaxObjects || objectCount > cursor.Remaining())
    {
        return reader.Fail();
    }
    out.Reserve(base.size() + objectCount, baseline != nullptr ? baseline->WordCount() : 0);

    // Walk the baseline alongside: its kept objects below each update's id are copied as they are.
    std::size_t b = 0;
    std::size_t r = 0;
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
            return reader.Fail();
        }
        const std::uint64_t delta = header >> 2;
        if (delta == 0 || id + delta > 0xFFFFFFFFull)
        {
            return reader.Fail();
        }
        id += delta;
        const NetworkId objectId{static_cast<std::uint32_t>(id)};
        copyBelow(id);
        const bool atBaseline = b < base.size() && base[b].Id == objectId;
        const bool wasRemoved = atBaseline && r < removed.size() && removed[r] == objectId;
        if ((header & 3u) == kNew)
        {
            std::uint32_t count = 0;
            if ((atBaseline && !wasRemoved) || !cursor.Var(count) || count > kMaxObjectWords ||
                count > cursor.Remaining())
            {
                return reader.Fail();
            }
            auto words = out.AppendZeroed(objectId, count);
            for (std::uint32_t& word : words)
            {
                if (!cursor.Var(word))
                {
                    return reader.Fail();
                }
            }
            if (atBaseline)
            {
                ++r; // the removed entry it replaces
                ++b;
            }
            continue;
        }
        if (!atBaseline || wasRemoved)
        {
            return reader.Fail();
        }
        const auto old = baseline->WordsOf(base[b]);
        ++b;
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
                return reader.Fail();
            }
            for (std::uint32_t& word : words)
            {
                std::int32_t change = 0;
                if (!cursor.ZigZag(change) || change == 0)
                {
                    return reader.Fail();
                }
                word += static_cast<std::uint32_t>(change);
            }
            continue;
        }
        const std::size_t maskBytes = (old.size() + 7) / 8;
        const std::uint8_t* mask = cursor.Take(maskBytes);
        if (mask == nullptr)
        {
            return reader.Fail();
        }
        bool any = false;
        for (std::size_t byte = 0; byte < maskBytes; ++byte)
        {
            for (std::uint32_t bits = mask[byte]; bits != 0; bits &= bits - 1)
            {
                const std::size_t w = byte * 8 + static_cast<std::size_t>(__builtin_ctz(bits));
                std::int32_t change = 0;
                if (w >= words.size() || !cursor.ZigZag(change))
                {
                    return reader.Fail();
                }
                words[w] += static_cast<std::uint32_t>(change);
                any = true;
            }
        }
        if (!any)
        {
            return reader.Fail();
        }
    }
    if (cursor.Remaining() != 0)
    {
        return reader.Fail();
    }
    copyBelow(0x100000000ull);
    return true;
}

} // namespace Vantrel::Platform::Net
