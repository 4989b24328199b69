#pragma once

#include "platform/net/GameMode.h"
#include "platform/net/INetTransport.h"
#include "platform/net/NetworkInput.h"
#include "platform/net/ObjectRegistry.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/RunnerStatistics.h"
#include "platform/net/SessionInfo.h"
#include "platform/net/StartGameArgs.h"
#include "platform/net/Tick.h"

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace Vantrel::Platform::Net
{

// The state of one runner's session that the runner, its server side and its client side all read: the
// settings it started with, whether it runs, the tick and the local clock, the players, the networked
// objects, the tick being simulated with its inputs, and the counters.
class RunnerState
{
public:
    // ---- settings
    const StartGameArgs& Args() const { return _args; }
    // Takes the arguments of a new session: its mode and tick rate come from them.
    void Configure(StartGameArgs args);
    // A client's server, once its session name has been looked up.
    void SetAddress(const NetAddress& address) { _args.Address = address; }
    GameMode Mode() const { return _mode; }
    int TickRate() const { return _tickRate; }
    float DeltaTime() const { return _deltaTime; }
    // The tick rate the server announced.
    void SetTickRate(int tickRate);
    SessionInfo& Session() { return _session; }
    const SessionInfo& Session() const { return _session; }

    // ---- the transport (null in a single-player session and once it is closed)
    INetTransport* Transport() const { return _transport.get(); }
    void SetTransport(std::shared_ptr<INetTransport> transport) { _transport = std::move(transport); }
    // Closes the transport, if any, and lets it go.
    void CloseTransport();

    // ---- lifecycle
    bool IsRunning() const { return _running; }
    void SetRunning(bool running) { _running = running; }
    bool IsStarting() const { return _starting; }
    void SetStarting(bool starting) { _starting = starting; }
    bool IsShuttingDown() const { return _shuttingDown; }
    void SetShuttingDown(bool shuttingDown) { _shuttingDown = shuttingDown; }
    // The state authority of a running session: host, dedicated server or single-player peer.
    bool IsServer() const { return _running && _mode != GameMode::Client; }

    // ---- clocks
    Net::Tick Tick() const { return _tick; }
    void SetTick(Net::Tick tick) { _tick = tick; }
    // Seconds since the runner first updated.
    double LocalTime() const { return _localTime; }
    void AdvanceLocalTime(double seconds) { _localTime += seconds; }
    // The local clock in milliseconds as sent on the wire (never 0).
    std::uint32_t NowMs() const;

    // ---- players
    const std::vector<PlayerRef>& Players() const { return _players; }
    bool HasPlayer(PlayerRef player) const;
    // Keeps the players in ascending order; a player already there is left alone.
    void AddPlayer(PlayerRef player);
    void ErasePlayer(PlayerRef player);
    void ClearPlayers() { _players.clear(); }
    // The lowest reference no player has and none is reserved under.
    PlayerRef AllocatePlayer() const;
    // Keeps a reference from the connections that join (a bot's, which is no connection's player).
    void ReservePlayer(PlayerRef player) { _reserved.insert(player); }
    bool IsReserved(PlayerRef player) const { return _reserved.contains(player); }
    PlayerRef LocalPlayer() const { return _localPlayer; }
    void SetLocalPlayer(PlayerRef player) { _localPlayer = player; }
    PlayerRef HostPlayer() const { return _hostPlayer; }
    void SetHostPlayer(PlayerRef player) { _hostPlayer = player; }

    // ---- objects and counters
    ObjectRegistry& Registry() { return _registry; }
    const ObjectRegistry& Registry() const { return _registry; }
    RunnerStatistics& Statistics() { return _statistics; }
    const RunnerStatistics& Statistics() const { return _statistics; }

    // ---- the tick being simulated
    bool IsSimulating() const { return _simulating; }
    void SetSimulating(bool simulating) { _simulating = simulating; }
    bool IsResimulating() const { return _resimulating; }
    void SetResimulating(bool resimulating) { _resimulating = resimulating; }
    // The inputs of the tick being simulated, by player.
    std::unordered_map<PlayerRef, NetworkInput>& TickInputs() { return _tickInputs; }
    // A player's input of the tick being simulated; null outside a tick or when the player has none.
    const NetworkInput* TickInputOf(PlayerRef player) const;

    // Forgets the session: tick, players and their reservations, objects and tick inputs (the settings and
    // the clock stay).
    void Reset();

private:
    StartGameArgs _args;
    GameMode _mode = GameMode::Single;
    int _tickRate = 60;
    float _deltaTime = 1.0f / 60.0f;
    SessionInfo _session;
    std::shared_ptr<INetTransport> _transport;

    bool _running = false;
    bool _starting = false;
    bool _shuttingDown = false;

    Net::Tick _tick;
    double _localTime = 0.0;

    std::vector<PlayerRef> _players;
    std::set<PlayerRef> _reserved;
    PlayerRef _localPlayer;
    PlayerRef _hostPlayer;

    ObjectRegistry _registry;
    RunnerStatistics _statistics;

    bool _simulating = false;
    bool _resimulating = false;
    std::unordered_map<PlayerRef, NetworkInput> _tickInputs;
};

} // namespace Vantrel::Platform::Net
