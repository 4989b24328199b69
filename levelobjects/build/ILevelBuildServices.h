#pragma once

#include "data/tables/ModeType.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine::UserLevelEditor
{

class UserLevelData;

// What the level builder hands to or asks of the rest of the match: the mode rules (the level's mode, the
// spawn point of a player), the follow camera's start and the race's checkpoints. The scene wires the real
// services in (SceneLevelBuildServices); tests give their own.
class ILevelBuildServices
{
public:
    virtual ~ILevelBuildServices() = default;

    // The match takes the level's mode and settings.
    virtual void SetLevelMode(const std::shared_ptr<UserLevelData>& level) = 0;
    virtual Data::ModeType Mode() const = 0;
    // Moves the follow camera to a place without blending.
    virtual void SetCameraSpawnPoint(const Platform::Vector3& position) = 0;
    // Hands the built checkpoints, in race order, to the race's checkpoint manager; false when the scene has
    // none.
    virtual bool SetCheckPoints(const std::vector<Platform::Transform*>& checkPoints) = 0;
    // The mode rules' choice of a player's place among the built spawn points.
    virtual Platform::Transform* GetSpawnPoint(std::int32_t playerId, std::uint8_t rank,
                                               Platform::Transform* spawnPointPool,
                                               Platform::Transform* startingPoint,
                                               Platform::Transform* defaultSpawnPoint) = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
