#pragma once

#include <cstdint>

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine
{

// What the spawners need of the level's spawner: the spawn point of a player, chosen by the player's rank in
// the previous round. The level spawner registers itself as the process's one instance while it exists
// (active or not).
class ILevelSpawnPoints
{
public:
    virtual ~ILevelSpawnPoints() = default;

    // The spawn point of the player for the rank, or null.
    virtual Platform::Transform* GetPlayerSpawnPoint(std::int32_t playerId, std::uint8_t rank) = 0;

    static ILevelSpawnPoints* Instance() { return Slot(); }
    static void SetInstance(ILevelSpawnPoints* spawner) { Slot() = spawner; }

private:
    static ILevelSpawnPoints*& Slot()
    {
        static ILevelSpawnPoints* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
