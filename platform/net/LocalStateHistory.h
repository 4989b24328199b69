#pragma once

#include "platform/net/Tick.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Vantrel::Platform::Net
{

// A behaviour's per-peer values kept by tick on a predicting client, so that a tick run again starts from
// what the first run of the tick before it left (see NetworkBehaviour::SaveLocalState). Ticks live in a ring
// by tick number: a tick `Capacity()` or more older than the newest one is gone.
template <class T> class LocalStateHistory
{
public:
    explicit LocalStateHistory(std::size_t capacity = 128) : _slots(capacity == 0 ? 1 : capacity) {}

    std::size_t Capacity() const { return _slots.size(); }

    void Store(Tick tick, const T& value)
    {
        Slot& slot = _slots[Index(tick)];
        slot.SlotTick = tick;
        slot.Value = value;
    }

    // The values kept for the tick, or null when they are gone or were never kept.
    const T* Find(Tick tick) const
    {
        const Slot& slot = _slots[Index(tick)];
        return slot.Value.has_value() && slot.SlotTick.Raw == tick.Raw ? &*slot.Value : nullptr;
    }

    void Clear()
    {
        for (Slot& slot : _slots)
        {
            slot.Value.reset();
        }
    }

private:
    struct Slot
    {
        Tick SlotTick;
        std::optional<T> Value;
    };

    std::size_t Index(Tick tick) const { return static_cast<std::size_t>(tick.Raw) % _slots.size(); }

    std::vector<Slot> _slots;
};

} // namespace Vantrel::Platform::Net
