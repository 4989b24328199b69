#include "platform/net/SnapshotCodec.h"

#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/StateFrame.h"

#include <algorithm>
#include <vector>

namespace Vantrel::Platform::Net
{
namespace
{

struct Update
{
    NetworkId id;
    bool isNew;
    std::vector<std::uint32_t> words;
};

} // namespace

void SnapshotCodec::Encode(const StateFrame& current, const StateFrame* baseline, ByteWriter& writer)
{
    static const std::vector<StateFrame::Entry> kNone;
    const auto& base = baseline != nullptr ? baseline->Entries() : kNone;
    const auto& now = current.Entries();

    // Removed: in the baseline, not in the current frame (or with another width, sent again as new).
    std::vector<NetworkId> removed;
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
                removed.push_back(entry.Id);
            }
        }
    }
    writer.WriteVarU32(static_cast<std::uint32_t>(removed.size()));
    std::uint32_t previous = 0;
    for (NetworkId id : removed)
    {
        writer.WriteVarU32(id.Raw - previous);
        previous = id.Raw;
    }

    ByteWriter objects(current.WordCount() + now.size() * 4);
    std::uint32_t count = 0;
    previous = 0;
    std::size_t j = 0;
    std::vector<std::uint8_t> mask;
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
            objects.WriteVarU32(((entry.Id.Raw - previous) << 1) | 1u);
            objects.WriteVarU32(entry.Count);
            for (std::uint32_t word : words)
            {
                objects.WriteVarU32(word);
            }
            previous = entry.Id.Raw;
            ++count;
            continue;
        }
        const auto old = baseline->WordsOf(base[j]);
        if (std::equal(words.begin(), words.end(), old.begin()))
        {
            continue;
        }
        mask.assign((entry.Count + 7) / 8, 0);
        for (std::size_t i = 0; i < words.size(); ++i)
        {
            if (words[i] != old[i])
            {
                mask[i / 8] = static_cast<std::uint8_t>(mask[i / 8] | (1u << (i % 8)));
            }
        }
        objects.WriteVarU32((entry.Id.Raw - previous) << 1);
        objects.WriteBytes(mask);
        for (std::size_t i = 0; i < words.size(); ++i)
        {
            if (words[i] != old[i])
            {
                objects.WriteVarI32(static_cast<std::int32_t>(words[i] - old[i]));
            }
        }
        previous = entry.Id.Raw;
        ++count;
    }
    writer.WriteVarU32(count);
    writer.WriteBytes(objects.Bytes());
}

bool SnapshotCodec::Decode(ByteReader& reader, const StateFrame* baseline, StateFrame& out)
{
    out.Clear();
    static const std::vector<StateFrame::Entry> kNone;
    const auto& base = baseline != nullptr ? baseline->Entries() : kNone;

    std::uint32_t removedCount = 0;
    if (!reader.ReadVarU32(removedCount) || removedCount > base.size())
    {
        return reader.Fail();
    }
    std::vector<NetworkId> removed;
    removed.reserve(removedCount);
    std::uint64_t id = 0;
    for (std::uint32_t i = 0; i < removedCount; ++i)
    {
        std::uint32_t delta = 0;
        if (!reader.ReadVarU32(delta) || delta == 0 || id + delta > 0xFFFFFFFFull)
        {
            return reader.Fail();
        }
        id += delta;
        const NetworkId removedId{static_cast<std::uint32_t>(id)};
        if (baseline == nullptr || baseline->Find(removedId) == nullptr)
        {
            return reader.Fail();
        }
        removed.push_back(removedId);
    }
    const auto isRemoved = [&](NetworkId which)
    { return std::binary_search(removed.begin(), removed.end(), which); };

    std::uint32_t objectCount = 0;
    if (!reader.ReadVarU32(objectCount) || objectCount > kMaxObjects || objectCount > reader.Remaining())
    {
        return reader.Fail();
    }
    std::vector<Update> updates;
    updates.reserve(objectCount);
    id = 0;
    for (std::uint32_t i = 0; i < objectCount; ++i)
    {
        std::uint32_t header = 0;
        if (!reader.ReadVarU32(header))
        {
            return false;
        }
        const std::uint32_t delta = header >> 1;
        if (delta == 0 || id + delta > 0xFFFFFFFFull)
        {
            return reader.Fail();
        }
        id += delta;
        Update update{NetworkId{static_cast<std::uint32_t>(id)}, (header & 1u) != 0, {}};
        const StateFrame::Entry* old = baseline != nullptr ? baseline->Find(update.id) : nullptr;
        const bool inBaseline = old != nullptr && !isRemoved(update.id);
        if (update.isNew)
        {
            std::uint32_t count = 0;
            if (inBaseline || !reader.ReadVarU32(count) || count > kMaxObjectWords ||
                count > reader.Remaining())
            {
                return reader.Fail();
            }
            update.words.resize(count);
            for (auto& word : update.words)
            {
                if (!reader.ReadVarU32(word))
                {
                    return false;
                }
            }
        }
        else
        {
            if (!inBaseline)
            {
                return reader.Fail();
            }
            const auto oldWords = baseline->WordsOf(*old);
            update.words.assign(oldWords.begin(), oldWords.end());
            std::span<const std::uint8_t> mask;
            if (!reader.ReadSpan((oldWords.size() + 7) / 8, mask))
            {
                return false;
            }
            bool any = false;
            for (std::size_t w = 0; w < mask.size() * 8; ++w)
            {
                if ((mask[w / 8] & (1u << (w % 8))) == 0)
                {
                    continue;
                }
                if (w >= oldWords.size())
                {
                    return reader.Fail();
                }
                std::int32_t change = 0;
                if (!reader.ReadVarI32(change))
                {
                    return false;
                }
                update.words[w] = oldWords[w] + static_cast<std::uint32_t>(change);
                any = true;
            }
            if (!any)
            {
                return reader.Fail();
            }
        }
        updates.push_back(std::move(update));
    }
    if (!reader.AtEnd())
    {
        return reader.Fail();
    }

    // Merge the baseline's kept objects with the updates, by ascending id.
    out.Reserve(base.size() + updates.size(), baseline != nullptr ? baseline->WordCount() : 0);
    std::size_t u = 0;
    for (const auto& entry : base)
    {
        while (u < updates.size() && updates[u].id < entry.Id)
        {
            out.Append(updates[u].id, updates[u].words);
            ++u;
        }
        if (u < updates.size() && updates[u].id == entry.Id)
        {
            out.Append(updates[u].id, updates[u].words);
            ++u;
            continue;
        }
        if (!isRemoved(entry.Id))
        {
            out.Append(entry.Id, baseline->WordsOf(entry));
        }
    }
    for (; u < updates.size(); ++u)
    {
        out.Append(updates[u].id, updates[u].words);
    }
    return true;
}

} // namespace Vantrel::Platform::Net
