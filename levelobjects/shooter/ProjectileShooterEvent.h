#pragma once

#include "platform/net/WordCodec.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine::LevelObjects
{

// A command to the projectile shooters: start or stop all of them, or one by its index (−1 for all). Raised
// on the bus; the shooters' manager keeps the last one, with the tick it was written at, as its networked
// property, so that every peer where it changes starts or stops its shooters.
struct ProjectileShooterEvent : Platform::BusEvent<ProjectileShooterEvent>
{
    enum class E : std::int32_t
    {
        StartAll = 0,
        StopAll = 1,
        StartSpawn = 2,
        StopSpawn = 3,
    };

    E EventType{};
    std::int32_t SpawnerIndex = -1;
    std::int32_t Tick = 0;

    bool operator==(const ProjectileShooterEvent& other) const
    {
        return EventType == other.EventType && SpawnerIndex == other.SpawnerIndex && Tick == other.Tick;
    }

    static void Trigger(E eventType, std::int32_t spawnerIndex)
    {
        ProjectileShooterEvent& e = Instance();
        e.EventType = eventType;
        e.SpawnerIndex = spawnerIndex;
        Raise();
    }
};

VANTREL_NET_ENUM(ProjectileShooterEvent::E, StartAll, StopSpawn)
VANTREL_NET_STRUCT(ProjectileShooterEvent, EventType, SpawnerIndex, Tick)

} // namespace Vantrel::Engine::LevelObjects
