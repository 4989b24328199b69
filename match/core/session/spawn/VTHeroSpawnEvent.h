#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/BusEvent.h"

#include <cstdint>

namespace Vantrel::Engine
{

// Asks the hero spawner for a player's runner of a hero and skin, at the level's spawn point for the player
// (Spawn) or at a given place (SpawnAtPosition).
struct VTHeroSpawnEvent : Platform::BusEvent<VTHeroSpawnEvent>
{
    enum class E : std::int32_t
    {
        Spawn = 0,
        SpawnAtPosition = 1,
    };

    E EventType{};
    std::int32_t HeroId = 0;
    std::int32_t SkinId = 0;
    Platform::Net::PlayerRef PlayerRef;
    // Used by SpawnAtPosition only.
    Platform::Ref<Platform::Transform> SpawnPosition;

    static void Trigger(E eventType, std::int32_t heroId, std::int32_t skinId,
                        Platform::Net::PlayerRef player, Platform::Transform* spawnPosition)
    {
        VTHeroSpawnEvent& e = Instance();
        e.EventType = eventType;
        e.HeroId = heroId;
        e.SkinId = skinId;
        e.PlayerRef = player;
        e.SpawnPosition = spawnPosition;
        Raise();
    }
};

} // namespace Vantrel::Engine
