#pragma once

#include "data/tables/ModeType.h"
#include "framework/core/IPlayerManager.h"
#include "match/core/session/players/IPlayer.h"
#include "platform/net/PlayerRef.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Vantrel::Engine
{

// The registry of the current session's participants. Each peer keeps its own, a service of its runner: a
// participant is added to and removed from the registry of its networked object's runner (of the runner in
// scope when it has none), and every other call works on the registry of the runner in scope
// (Platform::Net::RunnerScope), or on the process's own registry for code of no runner. Every instance sees
// the same registries. Keys are player ids (the reference's raw value minus 1), walked in the order they were
// first added since the last reset; none values are skipped by every query.
class PlayerManager final : public Core::IPlayerManager
{
public:
    // IPlayerManager
    IPlayer* Local() const override;
    void SetLocal(IPlayer* player) override;
    void RegisterPlayer(IPlayer* player) override { AddPlayer(player); }
    void DeregisterPlayer(IPlayer* player) override { RemovePlayer(player); }

    IPlayer* GetPlayerByPlayerRef(Platform::Net::PlayerRef player) const { return Get(player); }

    static void AddPlayer(IPlayer* player);
    // A leaver in a lobby scene is forgotten; in a match it stays in TotalPlayers as a snapshot, eliminated
    // at the tick it left unless the game result has begun.
    static void RemovePlayer(IPlayer* player);
    // Drops every entry, in every registry, that still names a participant being destroyed, without a
    // leaver's snapshot: a record removed without being despawned (its runner gone) must leave nothing behind
    // that others would read.
    static void ForgetDestroyed(const IPlayer* player);
    static void ResetPlayerManager();

    static std::vector<IPlayer*> TotalPlayers();
    static std::vector<IPlayer*> ActivePlayers();
    static std::int32_t ActivePlayerCount();
    static std::int32_t GetAlivePlayerCount();
    static IPlayer* Get(Platform::Net::PlayerRef player);
    static IPlayer* GetTotalPlayer(Platform::Net::PlayerRef player);
    static IPlayer* GetPlayerFromID(std::int32_t playerId);
    // How many participants come before the player in registry order (0 when it is not registered).
    static std::int32_t GetPlayOrder(Platform::Net::PlayerRef player);
    static std::map<std::int32_t, std::int32_t> HeroComposition();
    // The final order of a mode; none for a mode without one.
    static std::optional<std::vector<IPlayer*>> RankOrderedPlayers(Data::ModeType mode);
    // Every participant by lives kept, then the later elimination first (those never eliminated before any),
    // then the better last rank in the race (none after), then registry order.
    static std::vector<IPlayer*> LifeOrderedPlayers();
};

} // namespace Vantrel::Engine
