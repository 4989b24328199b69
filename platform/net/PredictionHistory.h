#pragma once

#include "platform/net/NetworkInput.h"
#include "platform/net/StateFrame.h"
#include "platform/net/Tick.h"

#include <cstddef>
#include <vector>

namespace Vantrel::Platform::Net
{

// A predicting client's record of the newest ticks it ran: per tick the local input it made (and sent) and
// the predicted objects' state after the tick. A correction from the server re-runs the ticks after the
// snapshot's with these inputs, and the stored states tell whether the prediction was right. Ticks live in a
// ring by tick number: a tick `Capacity()` or more older than the newest one is gone.
class PredictionHistory
{
public:
    explicit PredictionHistory(std::size_t capacity);

    std::size_t Capacity() const { return _slots.size(); }

    // Keeps the input of a tick (replacing what a slot held for an older tick).
    void StoreInput(Tick tick, const NetworkInput& input);
    const NetworkInput* FindInput(Tick tick) const;
    // Whether the input of every tick of first..last is kept (true for an empty range).
    bool HasInputs(Tick first, Tick last) const;

    // The emptied frame for the predicted state after `tick`; the tick's input, when kept, stays.
    StateFrame& StateSlot(Tick tick);
    const StateFrame* FindState(Tick tick) const;
    // Forgets every stored state, keeping the inputs.
    void ForgetStates();
    void Clear();

private:
    struct Slot
    {
        Tick SlotTick;
        bool HasInput = false;
        bool HasState = false;
        NetworkInput Input;
        StateFrame State;
    };

    Slot& SlotFor(Tick tick);
    const Slot* Find(Tick tick) const;

    std::vector<Slot> _slots;
};

} // namespace Vantrel::Platform::Net
