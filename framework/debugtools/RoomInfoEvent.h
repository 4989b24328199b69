#pragma once

#include "framework/debugtools/DebugRoomInfo.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::VTDebug
{

// The room the player is in, for the room text. The shared instance keeps the room info of the last full
// Trigger; a Trigger with the kind only sends that info again.
struct RoomInfoEvent : Platform::BusEvent<RoomInfoEvent>
{
    enum class E : std::int32_t
    {
        UpdateRoom = 0,
        ClearRoom = 1,
    };

    E EventType{};
    DebugRoomInfo RoomInfo;

    static void Trigger(E eventType, DebugRoomInfo roomInfo)
    {
        RoomInfoEvent& e = Instance();
        e.EventType = eventType;
        e.RoomInfo = std::move(roomInfo);
        Raise();
    }
    static void Trigger(E eventType)
    {
        Instance().EventType = eventType;
        Raise();
    }
};

} // namespace Vantrel::VTDebug
