/*
 * Stores inputs and predicted states in slots picked by tick number modulo the capacity. SlotFor
 * claims a slot for writing and wipes what another tick left there, while Find only reads and
 * returns null when the slot belongs to another tick. With 64 slots, writing tick 70 takes slot 6
 * and so evicts tick 6.
 */
#include "platform/net/PredictionHistory.h"

#include <stdexcept>

namespace Vantrel::Platform::Net
{

PredictionHistory::PredictionHistory(std::size_t capacity) : _slots(capacity)
{
    // An empty ring would make the modulo in SlotFor and Find divide by zero.
    if (capacity == 0)
    {
        throw std::invalid_argument("a prediction history keeps at least one tick");
    }
}

PredictionHistory::Slot& PredictionHistory::SlotFor(Tick tick)
{
    Slot& slot = _slots[static_cast<std::size_t>(static_cast<std::uint32_t>(tick.Raw)) % _slots.size()];
    if (slot.SlotTick != tick)
    {
        slot.SlotTick = tick;
        slot.HasInput = false;
        slot.HasState = false;
        slot.Input.Clear();
        slot.State.Clear();
    }
    return slot;
}

const PredictionHistory::Slot* PredictionHistory::Find(Tick tick) const
{
    if (tick.Raw <= 0)
    {
        return nullptr;
    }
    const Slot& slot = _slots[static_cast<std::size_t>(static_cast<std::uint32_t>(tick.Raw)) % _slots.size()];
    return slot.SlotTick == tick ? &slot : nullptr;
}

void PredictionHistory::StoreInput(Tick tick, const NetworkInput& input)
{
    if (tick.Raw <= 0)
    {
        return;
    }
    Slot& slot = SlotFor(tick);
    slot.Input = input;
    slot.HasInput = true;
}

const NetworkInput* PredictionHistory::FindInput(Tick tick) const
{
    const Slot* slot = Find(tick);
    return slot != nullptr && slot->HasInput ? &slot->Input : nullptr;
}

bool PredictionHistory::HasInputs(Tick first, Tick last) const
{
    if (last.Raw < first.Raw)
    {
        return true;
    }
    // The ring can't hold a longer range: with 64 slots, 1..64 is looked up tick by tick, 1..65
    // fails at once.
    if (static_cast<std::size_t>(last.Raw - first.Raw) >= _slots.size())
    {
        return false;
    }
    for (std::int32_t t = first.Raw; t <= last.Raw; ++t)
    {
        if (FindInput(Tick(t)) == nullptr)
        {
            return false;
        }
    }
    return true;
}

StateFrame& PredictionHistory::StateSlot(Tick tick)
{
    // SlotFor leaves a slot of the same tick untouched, so a tick that is run again needs its old
    // state cleared here.
    Slot& slot = SlotFor(tick);
    slot.State.Clear();
    slot.State.FrameTick = tick;
    slot.HasState = true;
    return slot.State;
}

const StateFrame* PredictionHistory::FindState(Tick tick) const
{
    const Slot* slot = Find(tick);
    return slot != nullptr && slot->HasState ? &slot->State : nullptr;
}

void PredictionHistory::ForgetStates()
{
    for (Slot& slot : _slots)
    {
        // SlotTick and HasInput stay, so FindInput still finds the inputs.
        slot.HasState = false;
        slot.State.Clear();
    }
}

void PredictionHistory::Clear()
{
    for (Slot& slot : _slots)
    {
        slot = Slot();
    }
}

} // namespace Vantrel::Platform::Net
