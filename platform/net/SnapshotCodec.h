#pragma once

#include "platform/net/Tick.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Vantrel::Platform::Net
{

class ByteReader;
class ByteWriter;
class StateFrame;

// Delta compression of state frames. A snapshot describes a frame against a baseline frame both sides hold
// (the newest one the receiver acknowledged), or against nothing:
//   removed objects: count, then ids as ascending differences;
//   objects that changed or are new: count, then per object its id difference shifted left by two with its
//   kind in the low bits (0 changed, 1 new, 2 every word changed); a new object follows with its word count
//   and words, a changed one with a bit mask of its changed words and, per changed word, the zig-zag coded
//   difference to the baseline word, one whose every word changed with the differences alone.
// Unchanged objects of the baseline are left out. All other numbers are LEB128.
class SnapshotCodec
{
public:
    SnapshotCodec() = delete;

    // Limits a decoder accepts.
    static constexpr std::size_t kMaxObjects = 1u << 16;
    static constexpr std::size_t kMaxObjectWords = 1u << 16;

    static void Encode(const StateFrame& current, const StateFrame* baseline, ByteWriter& writer);
    // About the bytes one object adds to a snapshot: sent whole when `baseline` is empty (a new object), as
    // its changes to `baseline` otherwise (the id difference counted as two bytes).
    static std::size_t EstimateObjectBytes(std::span<const std::uint32_t> words,
                                           std::span<const std::uint32_t> baseline);
    // Rebuilds the frame of `frameTick` the sender encoded into `out`: the objects sent get that tick as
    // their state tick, those copied from the baseline keep theirs. False, with `out` unusable, for a
    // malformed snapshot: truncated or oversized counts, ids out of order, a removed or changed object the
    // baseline lacks, a new object the baseline has, mask bits past an object's words, bytes left.
    static bool Decode(ByteReader& reader, const StateFrame* baseline, StateFrame& out,
                       Tick frameTick = Tick());
};

} // namespace Vantrel::Platform::Net
