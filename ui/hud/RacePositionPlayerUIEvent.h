/*
 * Carries one change of a runner's state to the markers over the event bus.
 */
#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::UI
{

// The race-position marker's event.
struct RacePositionPlayerUIEvent : Platform::BusEvent<RacePositionPlayerUIEvent>
{
    enum class E : std::int32_t
    {
        Spawn = 0,
        Leave = 1,
        Die = 2,
        Win = 3,
        Score = 4,
        UpdateHp = 5,
    };

    E EventType{};
    Platform::Net::PlayerRef PlayerRef;
    float HpPercentage = 0.0f;

    // Refills the object Instance() returns instead of building a new one. All three fields are
    // written on each call, before Raise, so no value of an earlier event is left in them.
    static void Trigger(E eventType, Platform::Net::PlayerRef playerRef, float hpPercentage)
    {
        RacePositionPlayerUIEvent& e = Instance();
        e.EventType = eventType;
        e.PlayerRef = playerRef;
        e.HpPercentage = hpPercentage;
        Raise();
    }
};

} // namespace Vantrel::UI
