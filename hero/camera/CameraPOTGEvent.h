#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/net/WordCodec.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine
{

// The highlight of the match's winner, on the event bus and as the highlight camera's networked command:
// the world position to show and for how many seconds of real time.
struct CameraPOTGEvent : Platform::BusEvent<CameraPOTGEvent>
{
    enum class E : std::int32_t
    {
        On = 0,
        Off = 1,
    };
    E EventType = E::On;
    Platform::Vector3 WinnerTargetPosition;
    float WinnerDurationTime = 0.0f;

    static void Trigger(E eventType, const Platform::Vector3& winnerTargetPosition, float winnerDurationTime)
    {
        CameraPOTGEvent& e = Instance();
        e.EventType = eventType;
        e.WinnerTargetPosition = winnerTargetPosition;
        e.WinnerDurationTime = winnerDurationTime;
        Raise();
    }
};
VANTREL_NET_ENUM(CameraPOTGEvent::E, On, Off)
VANTREL_NET_STRUCT(CameraPOTGEvent, EventType, WinnerTargetPosition, WinnerDurationTime)

} // namespace Vantrel::Engine
