#pragma once

#include "platform/net/TickTimer.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::UI
{

// Tells the runner-switching screen and its slots that a slot's toggle was turned on (SelectRunner, with the
// slot) or off (UnSelectRunner); that the offered runners were rolled again: all of them (ResetRunner) or the
// one of a slot (ResetRunnerSlot); or that the race countdown began (StartCountDown, with the countdown's
// shared timer and the peer whose countdown it is). Each trigger writes only its own fields; the others keep
// what the previous raise left.
struct RunnerSwitchingEvent : Platform::BusEvent<RunnerSwitchingEvent>
{
    enum class E : std::int32_t
    {
        SelectRunner = 0,
        UnSelectRunner = 1,
        ResetRunner = 2,
        ResetRunnerSlot = 3,
        StartCountDown = 4,
    };

    E EventType{};
    std::int32_t SelectedSlotIdx = -1;
    Platform::Net::TickTimer CountdownTimer;
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(E eventType, std::int32_t selectedSlotIdx)
    {
        RunnerSwitchingEvent& e = Instance();
        e.EventType = eventType;
        e.SelectedSlotIdx = selectedSlotIdx;
        e.Source = nullptr;
        Raise();
    }
    static void Trigger(E eventType)
    {
        RunnerSwitchingEvent& e = Instance();
        e.EventType = eventType;
        e.Source = nullptr;
        Raise();
    }
    static void Trigger(E eventType, Platform::Net::TickTimer countdownTimer)
    {
        RunnerSwitchingEvent& e = Instance();
        e.EventType = eventType;
        e.CountdownTimer = countdownTimer;
        e.Source = nullptr;
        Raise();
    }
    static void TriggerCountDown(Platform::Net::TickTimer countdownTimer,
                                 const Platform::Net::NetworkRunner* source)
    {
        RunnerSwitchingEvent& e = Instance();
        e.EventType = E::StartCountDown;
        e.CountdownTimer = countdownTimer;
        e.Source = source;
        Raise();
    }
};

} // namespace Vantrel::UI
