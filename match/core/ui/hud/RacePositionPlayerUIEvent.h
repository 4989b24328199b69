/*
 * Tells listeners what happened to one player's race-position marker: Trigger writes the kind,
 * player, health share and raising peer into the one shared instance and then raises it.
 */
#pragma once

#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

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
    // The spawn, score and win triggers of the mode rules pass 0 here.
    float HpPercentage = 0.0f;

    // The peer that raised it; null when the raiser passes none, as ProcessHeroSpawn does.
    const Platform::Net::NetworkRunner* Source = nullptr;

    static void Trigger(E eventType, Platform::Net::PlayerRef playerRef, float hpPercentage,
                        const Platform::Net::NetworkRunner* source = nullptr)
    {
        RacePositionPlayerUIEvent& e = Instance();
        e.EventType = eventType;
        e.PlayerRef = playerRef;
        e.HpPercentage = hpPercentage;
        e.Source = source;
        Raise();
    }
};

} // namespace Vantrel::UI
