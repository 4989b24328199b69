/*
 * Stores the words of all objects in one array, with entries in ascending id order that point into
 * it by offset.
 */
#include "platform/net/StateFrame.h"

#include <algorithm>

namespace Vantrel::Platform::Net
{

// The words must not come from this same frame, as insert cannot read from the vector it grows.
void StateFrame::Append(NetworkId id, std::span<const std::uint32_t> words, Tick stateTick)
{
    _entries.push_back(Entry{id, static_cast<std::uint32_t>(_words.size()),
                             static_cast<std::uint32_t>(words.size()), stateTick});
    _words.insert(_words.end(), words.begin(), words.end());
}

// The span holds until the next append, which may move the words.
std::span<std::uint32_t> StateFrame::AppendZeroed(NetworkId id, std::size_t count)
{
    const auto offset = static_cast<std::uint32_t>(_words.size());
    _entries.push_back(Entry{id, offset, static_cast<std::uint32_t>(count), FrameTick});
    _words.resize(_words.size() + count, 0u);
    return std::span<std::uint32_t>(_words.data() + offset, count);
}

// Null when absent; the binary search relies on the ascending order.
const StateFrame::Entry* StateFrame::Find(NetworkId id) const
{
    const auto it = std::lower_bound(_entries.begin(), _entries.end(), id,
                                     [](const Entry& entry, NetworkId key) { return entry.Id < key; });
    return it != _entries.end() && it->Id == id ? &*it : nullptr;
}

} // namespace Vantrel::Platform::Net
