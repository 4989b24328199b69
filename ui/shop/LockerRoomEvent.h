#pragma once

#include "platform/toolkit/BusEvent.h"
#include "ui/shop/LockerRoomFilterType.h"
#include "ui/shop/LockerRoomOption.h"

#include <cstdint>

namespace Vantrel::UI
{

// What the locker room's parts tell each other: a runner or skin chosen, the tier filter changed, a skin
// bought. Each Trigger fills only its own fields; the others keep the previous event's values.
struct LockerRoomEvent : Platform::BusEvent<LockerRoomEvent>
{
    enum class E : std::int32_t
    {
        ChangeRunner = 0,
        ChangeSkin = 1,
        ChangeOption = 2,
        PurchasedSkin = 3,
    };

    E EventType{};
    LockerRoomFilterType FilterType{};
    std::int32_t RunnerId = 0;
    std::int32_t RunnerSkinId = 0;
    LockerRoomOption LockerOption;

    static void Trigger(E eventType, LockerRoomOption lockerOption)
    {
        LockerRoomEvent& e = Instance();
        e.EventType = eventType;
        e.LockerOption = lockerOption;
        Raise();
    }

    static void Trigger(E eventType, LockerRoomFilterType filterType, std::int32_t runnerId,
                        std::int32_t runnerSkinId)
    {
        LockerRoomEvent& e = Instance();
        e.EventType = eventType;
        e.FilterType = filterType;
        e.RunnerId = runnerId;
        e.RunnerSkinId = runnerSkinId;
        Raise();
    }
};

} // namespace Vantrel::UI
