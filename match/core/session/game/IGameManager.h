#pragma once

#include "match/core/session/records/NetworkRoomInfo.h"
#include "match/core/session/records/PlayerInfoNetworkStruct.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/PlayerRef.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace Vantrel::Engine
{

// What the match's folders need of the session's networked match manager: the room, the participants'
// descriptions and who has loaded, the round's winner and the match's clock. The manager registers itself
// when it is spawned and reads as gone once it is destroyed.
class IGameManager
{
public:
    using PlayerRef = Platform::Net::PlayerRef;
    using Clock = std::chrono::system_clock;

    virtual ~IGameManager() = default;

    // The live manager, or null.
    static IGameManager* Instance();
    static void SetInstance(IGameManager* manager);
    // Forgets the manager if it is the registered one.
    static void ClearInstance(const IGameManager* manager);

    // The last round's winner id of a live, valid manager; -1 otherwise.
    static std::int32_t RoundWinningPlayerIndex();
    // State authority: the round's winner (a player id or -1); a winner's win count goes up by one. Nothing
    // without a live, valid manager.
    static void SetRoundWinningPlayerIndex(std::int32_t playerId);

    // The networked behaviour behind the manager: its runner, its authority, whether it has state.
    virtual Platform::Net::NetworkBehaviour& Behaviour() = 0;
    virtual const Platform::Net::NetworkBehaviour& Behaviour() const = 0;

    virtual NetworkRoomInfo Room() const = 0;
    // One description per participant, players and bots, in registration order.
    virtual std::size_t PlayerInfoCount() const = 0;
    virtual PlayerInfoNetworkStruct PlayerInfoAt(std::size_t index) const = 0;
    virtual const std::map<PlayerRef, std::string>& LoadedPlayers() const = 0;
    virtual float GetTimeAttackScore() const = 0;

    virtual Clock::time_point MatchStart() const = 0;
    virtual Clock::time_point MatchEnd() const = 0;
    virtual void SetMatchEnd(Clock::time_point at) = 0;
    virtual void SetRoundStart(Clock::time_point at) = 0;

    // State authority with state: hands every peer the record of a player who left while loading.
    virtual void SyncLeaverInLoading(PlayerRef player, const std::string& uid) = 0;

protected:
    // The round's winner of this manager when it is live and valid; -1 otherwise.
    virtual std::int32_t LiveRoundWinner() const = 0;
    // Records the round's winner when this manager is live and valid.
    virtual void SetLiveRoundWinner(std::int32_t playerId) = 0;
};

} // namespace Vantrel::Engine
