#pragma once

#include "match/core/session/records/NetworkRoomInfo.h"
#include "platform/net/PlayerRef.h"

namespace Vantrel::Platform::Net
{
class NetworkRunner;
}

namespace Vantrel::Engine
{

// The game launcher's world spawn on the state authority: the session's world managers once per session,
// one player's record per joining connection, and its removal when the player leaves. The launcher hands
// the session launcher these three calls.
class IWorldSpawn
{
public:
    virtual ~IWorldSpawn() = default;

    virtual void OnSpawnWorld(Platform::Net::NetworkRunner& runner, const NetworkRoomInfo& room) = 0;
    virtual void OnSpawnPlayer(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player,
                               bool isMatchmaking) = 0;
    virtual void OnDespawnPlayer(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player) = 0;
};

} // namespace Vantrel::Engine
