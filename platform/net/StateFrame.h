#pragma once

#include "platform/net/NetworkId.h"
#include "platform/net/Tick.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Vantrel::Platform::Net
{

// The networked state of the objects of a session at one tick: the objects' words by ascending id, each with
// the tick its words were taken at (the frame's tick, or older for an object a snapshot left out and whose
// words come from an earlier frame).
class StateFrame
{
public:
    struct Entry
    {
        NetworkId Id;
        std::uint32_t Offset;
        std::uint32_t Count;
        Tick StateTick;
    };

    Tick FrameTick;

    void Clear()
    {
        FrameTick = Tick();
        _entries.clear();
        _words.clear();
    }
    // Room for at least this much; a frame that must grow takes half as much again, so that frames reused
    // in turn (the views' history) stop growing once the session's state varies within that margin.
    void Reserve(std::size_t objects, std::size_t words)
    {
        if (_entries.capacity() < objects)
        {
            _entries.reserve(objects + objects / 2);
        }
        if (_words.capacity() < words)
        {
            _words.reserve(words + words / 2);
        }
    }
    // Appends an object with words of the frame's tick, or of `stateTick`; ids must be appended in ascending
    // order.
    void Append(NetworkId id, std::span<const std::uint32_t> words) { Append(id, words, FrameTick); }
    void Append(NetworkId id, std::span<const std::uint32_t> words, Tick stateTick);
    // Appends an object with `count` zero words of the frame's tick and returns them to fill.
    std::span<std::uint32_t> AppendZeroed(NetworkId id, std::size_t count);

    const Entry* Find(NetworkId id) const;
    std::span<const std::uint32_t> WordsOf(const Entry& entry) const
    {
        return std::span<const std::uint32_t>(_words.data() + entry.Offset, entry.Count);
    }
    std::span<std::uint32_t> MutableWordsOf(const Entry& entry)
    {
        return std::span<std::uint32_t>(_words.data() + entry.Offset, entry.Count);
    }
    const std::vector<Entry>& Entries() const { return _entries; }
    std::size_t WordCount() const { return _words.size(); }

private:
    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _words;
};

} // namespace Vantrel::Platform::Net
