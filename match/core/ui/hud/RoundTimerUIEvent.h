/*
 * Sends commands to the round timer through one shared event instance, whose fields are all
 * rewritten before it is raised.
 */
#pragma once

#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::UI
{

// Drives the round timer on the match screen.
struct RoundTimerUIEvent : Platform::BusEvent<RoundTimerUIEvent>
{
    enum class E : std::int32_t
    {
        On = 0,
        Off = 1,
        SetTimer = 2,
        StartDecreaseTimer = 3,
        StartIncreaseTimer = 4,
    };

    E EventType{};
    // The crown chaser passes its configured round time with SetTimer and On; the mode rules pass
    // 0 with Off and StartIncreaseTimer.
    float RoundTime = 0.0f;

    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(E eventType, float roundTime, const Platform::Net::NetworkRunner* source = nullptr)
    {
        RoundTimerUIEvent& e = Instance();
        e.EventType = eventType;
        e.RoundTime = roundTime;
        e.Source = source;
        Raise();
    }
};

} // namespace Vantrel::UI
