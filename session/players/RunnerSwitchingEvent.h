#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::UI
{

// Tells the runner-switching screen that the offered runners were rolled again: all of them (ResetRunner)
// or the one of the selected slot (ResetRunnerSlot).
struct RunnerSwitchingEvent : Platform::BusEvent<RunnerSwitchingEvent>
{
    enum class E : std::int32_t
    {
        ResetRunner = 0,
        ResetRunnerSlot = 1,
    };

    E EventType{};
    std::int32_t SelectedSlotIdx = -1;

    static void Trigger(E eventType, std::int32_t selectedSlotIdx)
    {
        RunnerSwitchingEvent& e = Instance();
        e.EventType = eventType;
        e.SelectedSlotIdx = selectedSlotIdx;
        Raise();
    }
};

} // namespace Vantrel::UI
