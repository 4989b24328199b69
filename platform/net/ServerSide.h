#pragma once

#include "platform/net/ClientTable.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/ReliableOutbox.h"
#include "platform/net/ServerAdmission.h"
#include "platform/net/ServerReceiver.h"
#include "platform/net/ShutdownReason.h"
#include "platform/net/SnapshotSender.h"
#include "platform/net/Tick.h"
#include "platform/net/TransportEvent.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Platform::Net
{

class CallRouter;
class IRunnerHost;
class ObjectSpawner;
class RunnerState;

// The state authority's side of a session: its client connections and the reliable messages waiting for
// them, with the parts that admit clients (ServerAdmission), take their messages (ServerReceiver) and send
// them snapshots (SnapshotSender).
class ServerSide
{
public:
    ServerSide(IRunnerHost& host, RunnerState& state, const ObjectSpawner& spawner, CallRouter& calls);

    ClientTable& Clients() { return _clients; }
    const ClientTable& Clients() const { return _clients; }
    ReliableOutbox& Outbox() { return _outbox; }
    // The session runs with this peer as its state authority.
    bool IsAuthority() const;

    // A connection came, went or sent a message.
    void OnTransportEvent(const TransportEvent& event);
    // After the transport's events: drops the connections that said nothing in time.
    void DropSilentConnections();
    // The clients' inputs of `tick` into the tick's inputs; the input-missing callback fills the gaps.
    void CollectClientInputs(Tick tick);
    // After the ticks of an update: sends the snapshots when they are due.
    void AfterTicks(int ticks) { _snapshots.AfterTicks(ticks); }

    // ---- reliable messages (nothing without a transport)
    void SendReliable(ConnectionId connection, std::vector<std::uint8_t> message);
    void QueueReliable(std::vector<std::uint8_t> message, std::vector<PlayerRef> recipients);
    void QueueReliableBroadcast(std::vector<std::uint8_t> message);
    // Sends what is queued to the players admitted by now.
    void FlushReliable();

    // The round-trip time to a player's connection in seconds; 0 unknown.
    double RoundTripTo(PlayerRef player) const;
    // Ends a player's connection as the game asked.
    void Disconnect(PlayerRef player);
    // The session ends: what is queued goes out, then every connection is told the reason (with
    // `notifyPeers`, the admitted ones) and ended.
    void CloseConnections(ShutdownReason reason, bool notifyPeers);
    void Clear();

private:
    IRunnerHost& _host;
    RunnerState& _state;
    ClientTable _clients;
    ReliableOutbox _outbox;
    ServerAdmission _admission;
    ServerReceiver _receiver;
    SnapshotSender _snapshots;
};

} // namespace Vantrel::Platform::Net
