#pragma once

#include "platform/net/Tick.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Vantrel::Platform::Net
{

class ByteReader;
class ByteWriter;
class StateFrame;

// Delta compression of state frames. A snapshot describes a frame against a baseline frame both sides hold
// (the newest one the receiver acknowledged), or against nothing:
//   removed objects: count, then ids as ascending differences;
//   objects that changed, are new or are restated: count, then per object its id difference shifted left by
//   two with its kind in the low bits (0 changed, 1 new, 2 every word changed, 3 restated); a new object
//   follows with its word count and words, a changed one with its changed words (ChangedWords: a bit mask or
//   a list of word indices, whichever is shorter, and the zig-zag coded difference to the baseline word of
//   each), one whose every word changed with the differences alone; a restated one has the baseline's
//   words, taken again at the frame's tick, and nothing follows it.
// Unchanged objects of the baseline are left out. All other numbers are LEB128.
//
// Restating matters to a receiver that keeps, per object, the newest state it has taken: it may hold a newer
// state than its baseline (from a snapshot it took but had not acknowledged when this one was built), and an
// object that went back to the baseline's words since must still reach it.
class SnapshotCodec
{
public:
    SnapshotCodec() = delete;

    // Limits a decoder accepts.
    static constexpr std::size_t kMaxObjects = 1u << 16;
    static constexpr std::size_t kMaxObjectWords = 1u << 16;

    // What the encoding keeps of the state ticks of `current`'s objects.
    enum class StateTicks
    {
        // Only the words: every unchanged object is left out, and the receiver's copy of it keeps the
        // baseline's tick.
        Ignored,
        // An unchanged object whose state tick is newer than its baseline's is restated, so that the rebuilt
        // frame has every object at the state tick `current` gives it (the state authority's client views).
        Kept,
    };

    static void Encode(const StateFrame& current, const StateFrame* baseline, ByteWriter& writer,
                       StateTicks ticks = StateTicks::Ignored);
    // About the bytes one object adds to a snapshot: sent whole when `baseline` is empty (a new object), as
    // its changes to `baseline` otherwise (the id difference counted as two bytes).
    static std::size_t EstimateObjectBytes(std::span<const std::uint32_t> words,
                                           std::span<const std::uint32_t> baseline);
    // Rebuilds the frame of `frameTick` the sender encoded into `out`: the objects sent (restated ones
    // included) get that tick as their state tick, those copied from the baseline keep theirs. False, with
    // `out` unusable and the reason in `refusal` when given, for a malformed snapshot: truncated or
    // oversized counts, ids out of order, a removed, changed or restated object the baseline lacks, a new
    // object the baseline has, changed words past an object's words or without a difference, bytes left.
    static bool Decode(ByteReader& reader, const StateFrame* baseline, StateFrame& out,
                       Tick frameTick = Tick(), std::string_view* refusal = nullptr);
};

} // namespace Vantrel::Platform::Net
