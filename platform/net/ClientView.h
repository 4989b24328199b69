#pragma once

#include "platform/net/StateFrame.h"
#include "platform/net/StateHistory.h"
#include "platform/net/Tick.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Vantrel::Platform::Net
{

// What one client holds of the session's state, as the state authority knows it, and the choice of what the
// client's next snapshot carries.
//
// A snapshot is the client's view at its tick: the objects it carries with their current words and, for the
// objects it leaves out, the words the acknowledged view had. It carries every object that changed since that
// view, and every object sent with other words after the state that view holds of it (the client may hold
// those newer words; when the object went back to the view's words, it is restated). Under a byte budget
// these go by priority: first those whose newest change has not been sent yet, then those whose newest words
// are on their way unacknowledged; within each, the one sent longest ago first, so that no object starves.
// The views are kept by tick as the baselines of later snapshots.
class ClientView
{
public:
    explicit ClientView(std::size_t history = 32) : _views(history) {}

    // Builds the view at `current`'s tick against the acknowledged view of `acked` (the baseline, or null
    // when that view is not kept) within `budgetBytes` (0: no limit; at least one object is always taken).
    // `changedAt[i]` is the tick of the last change of `current`'s i-th object. The view is kept once
    // committed.
    const StateFrame& Plan(const StateFrame& current, std::span<const Tick> changedAt, Tick acked,
                           std::size_t budgetBytes);
    // The baseline of the last plan.
    const StateFrame* Baseline() const { return _baseline; }
    // The objects the last plan carries.
    std::size_t PlannedObjects() const { return _taken; }
    // Keeps the last plan's view for later baselines.
    void Commit();
    void Clear();

private:
    struct Candidate
    {
        std::uint32_t Index;    // in the current frame
        std::int32_t BaseIndex; // in the baseline, -1: not there
        bool Fresh;             // its newest change has not been sent
        std::int32_t LastSent;  // tick it was last sent at, 0: never
        std::uint32_t Bytes;
    };

    StateHistory _views;
    StateFrame _planned;
    const StateFrame* _baseline = nullptr;
    std::size_t _taken = 0;
    // The sendings of an object: the tick it was last sent at, and the last one whose words may have
    // differed from those sent before (0: never).
    struct Sending
    {
        std::int32_t Last = 0;
        std::int32_t LastWithNewWords = 0;
    };

    struct SentObject
    {
        std::uint32_t Id;
        Sending Value;
        bool Current; // in the last planned frame
    };

    // Records the last plan's sendings (`_sendingOf`) in `_sent`.
    void RecordSendings(const std::vector<StateFrame::Entry>& now);

    std::vector<SentObject> _sent; // by ascending object id
    std::vector<SentObject> _nextSent;
    std::vector<Sending> _sendingOf; // per current object
    std::vector<Candidate> _candidates;
    std::vector<std::int32_t> _baseIndexOf; // per current object
    std::vector<std::uint8_t> _take;        // per current object
};

} // namespace Vantrel::Platform::Net
