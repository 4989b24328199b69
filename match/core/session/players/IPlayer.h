/*
 * Gives the registry, the rankings and the leaver's snapshot one view of a participant, whether or
 * not it has a networked object. Getters return values or pointers, so changes go through the
 * setters. Life and DeathTime together describe an elimination: PlayerManager sets both when a
 * player leaves during play and ranks by both.
 */
#pragma once

#include "match/core/skills/deck/DeckItemNetworkStruct.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/PlayerRef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform::Net
{
class NetworkObject;
}

namespace Vantrel::Engine
{

class PlayerPlayData;

// One participant of a match: a connected player, a bot, or the frozen record of a leaver.
class IPlayer
{
public:
    virtual ~IPlayer() = default;

    // May be null, as it is for a leaver's snapshot; check it before use.
    virtual Platform::Net::NetworkObject* NetObject() const = 0;
    virtual Platform::Net::PlayerRef PlayerRef() const = 0;
    // PlayerManager reads 0 as a player whose runner does not exist yet.
    virtual std::int32_t HeroID() const = 0;
    virtual void SetHeroID(std::int32_t value) = 0;
    virtual std::int32_t HeroLevel() const = 0;
    virtual void SetHeroLevel(std::int32_t value) = 0;
    virtual std::int32_t SkinID() const = 0;
    virtual void SetSkinID(std::int32_t value) = 0;
    virtual std::int32_t MasteryLevel() const = 0;
    virtual void SetMasteryLevel(std::int32_t value) = 0;
    virtual float MasteryExp() const = 0;
    virtual void SetMasteryExp(float value) = 0;
    // Returned by value, so changing the result does not change the participant.
    virtual std::vector<DeckItemNetworkStruct> DeckItems() const = 0;
    virtual std::string PlayerName() const = 0;
    virtual void SetPlayerName(const std::string& value) = 0;
    virtual float Mmr() const = 0;
    virtual void SetMmr(float value) = 0;
    virtual bool Ranked() const = 0;
    virtual void SetRanked(bool value) = 0;
    virtual std::uint8_t WinCount() const = 0;
    virtual void SetWinCount(std::uint8_t value) = 0;
    // 0 means never ranked; LifeOrderedPlayers places it after every real rank.
    virtual std::uint8_t LastRank() const = 0;
    virtual void SetLastRank(std::uint8_t value) = 0;
    // Above 0 counts as alive in GetAlivePlayerCount.
    virtual std::uint8_t Life() const = 0;
    virtual void SetLife(std::uint8_t value) = 0;
    virtual float Score() const = 0;
    virtual void SetScore(float value) = 0;
    virtual double Rtt() const = 0;
    virtual Platform::Vector3 LastPosition() const = 0;
    virtual void SetLastPosition(const Platform::Vector3& value) = 0;
    virtual bool Ready() const = 0;
    virtual void SetReady(bool value) = 0;
    virtual bool RoundWin() const = 0;
    virtual void SetRoundWin(bool value) = 0;
    // The simulation tick of the elimination; 0 while in play.
    virtual std::int32_t DeathTime() const = 0;
    virtual void SetDeathTime(std::int32_t value) = 0;
    // Seconds alive in the running phase.
    virtual double AliveTime() const = 0;
    virtual void SetAliveTime(double value) = 0;
    // Shared ownership lets a snapshot keep the data after the participant is gone.
    virtual std::shared_ptr<PlayerPlayData> PlayData() const = 0;
    virtual void SetPlayData(std::shared_ptr<PlayerPlayData> value) = 0;
    // Not every implementation supports this: InactivePlayer throws.
    virtual void ResetReady() = 0;
    virtual bool IsBot() const = 0;
    virtual bool IsValid() const = 0;
};

} // namespace Vantrel::Engine
