#pragma once

#include "platform/net/PlayerRef.h"

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine
{

// The mode rules' choice of where a runner spawns, as the level builder asks for it (the mode rules that
// register as the match's IGameModeManager implement it).
class ISpawnPointRules
{
public:
    virtual ~ISpawnPointRules() = default;

    // The transform a runner of the player spawns at; null for a mode without spawn rules.
    virtual Platform::Transform* GetSpawnPoint(Platform::Net::PlayerRef player, int rank,
                                               Platform::Transform* spawnPointPool,
                                               Platform::Transform* startingPoint,
                                               Platform::Transform* defaultSpawnPoint) const = 0;
};

} // namespace Vantrel::Engine
