/*
 * Passes transport events on to admission and the receiver, gathers the clients' inputs for a
 * tick, and holds reliable messages until they are flushed. The parts work on one client table,
 * which the snapshot sender holds by reference. At the end of a session CloseConnections comes
 * first, as it still needs the table and the outbox that Clear empties.
 */
#include "platform/net/ServerSide.h"

#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/IRunnerHost.h"
#include "platform/net/RunnerState.h"
#include "platform/net/WireProtocol.h"

namespace Vantrel::Platform::Net
{

// Admission gets `*this` before the other members exist, which works because its constructor only
// stores the reference. The receiver needs the admission built first and the snapshots need the
// table, so the order of the fields in the class matters.
ServerSide::ServerSide(IRunnerHost& host, RunnerState& state, const ObjectSpawner& spawner, CallRouter& calls)
    : _host(host), _state(state), _admission(host, state, *this, spawner),
      _receiver(state, _admission, calls), _snapshots(state, _clients)
{
}

bool ServerSide::IsAuthority() const
{
    return _state.IsServer();
}

void ServerSide::OnTransportEvent(const TransportEvent& event)
{
    switch (event.Type)
    {
    case TransportEvent::Kind::Connected:
        _admission.OnConnected(event.Connection);
        break;
    case TransportEvent::Kind::Disconnected:
        _admission.OnDisconnected(event.Connection);
        break;
    case TransportEvent::Kind::Received:
        if (ClientConnection* client = _clients.Find(event.Connection))
        {
            _receiver.Receive(*client, event.Channel, event.Data);
        }
        break;
    }
}

void ServerSide::DropSilentConnections()
{
    _admission.DropSilent();
}

void ServerSide::CollectClientInputs(Tick tick)
{
    auto& inputs = _state.TickInputs();
    for (ConnectionId id : _clients.ActiveConnections())
    {
        ClientConnection* client = _clients.Find(id);
        // Looked up afresh for each id, because the callback below runs game code that may
        // disconnect a client during the loop.
        if (client == nullptr)
        {
            continue;
        }
        NetworkInput input;
        const PlayerRef player = client->Player;
        const Tick newestInput = client->Inputs.NewestTick();
        // How many ticks ahead the client's inputs are: newest 105 at tick 102 gives 3, newest 100
        // gives -2, meaning late. It is 0 while no input has come.
        client->InputSlack = newestInput.Raw > 0 ? newestInput.Raw - tick.Raw : 0;
        // An input that was stored but is not set counts as missing too.
        if (client->Inputs.Take(tick, input) && input.IsSet())
        {
            inputs[player] = input;
            continue;
        }
        ++_state.Statistics().InputsMissing;
        input.Clear();
        _host.ForEachCallback([&](INetworkRunnerCallbacks& c)
                              { c.OnInputMissing(_host.Runner(), player, input); });
        // If no callback sets the input, nothing is written for this player.
        if (input.IsSet())
        {
            inputs[player] = input;
        }
    }
}

void ServerSide::SendReliable(ConnectionId connection, std::vector<std::uint8_t> message)
{
    // Goes out at once, past the outbox, so it can overtake messages queued earlier.
    if (INetTransport* transport = _state.Transport())
    {
        transport->Send(connection, TransportChannel::Reliable, message);
    }
}

void ServerSide::QueueReliable(std::vector<std::uint8_t> message, std::vector<PlayerRef> recipients)
{
    // Without a transport the message is discarded, so the outbox does not grow with messages
    // nobody can get.
    if (_state.Transport() != nullptr)
    {
        _outbox.Queue(std::move(message), std::move(recipients));
    }
}

void ServerSide::QueueReliableBroadcast(std::vector<std::uint8_t> message)
{
    if (_state.Transport() != nullptr)
    {
        _outbox.Broadcast(std::move(message));
    }
}

void ServerSide::FlushReliable()
{
    INetTransport* transport = _state.Transport();
    if (transport == nullptr)
    {
        _outbox.Clear();
        return;
    }
    _outbox.Flush(_clients, *transport);
}

double ServerSide::RoundTripTo(PlayerRef player) const
{
    const ClientConnection* client = _clients.FindActive(player);
    return client != nullptr ? client->RoundTrip.Seconds() : 0.0;
}

void ServerSide::Disconnect(PlayerRef player)
{
    if (ClientConnection* client = _clients.FindActive(player))
    {
        _admission.Drop(*client, ShutdownReason::DisconnectedByPluginLogic, "disconnected by the server");
    }
}

void ServerSide::CloseConnections(ShutdownReason reason, bool notifyPeers)
{
    // Queued messages must leave before the notice and the disconnect, after which they could not
    // be delivered.
    FlushReliable();
    // Unlike the flush, this needs a transport to be there.
    INetTransport& transport = *_state.Transport();
    for (auto& [id, client] : _clients)
    {
        if (notifyPeers && client.State == ClientConnection::Phase::Active)
        {
            transport.Send(id, TransportChannel::Reliable,
                           WireProtocol::Encode(WireProtocol::ShutdownNotice{reason}));
        }
        transport.Disconnect(id);
    }
}

void ServerSide::Clear()
{
    _clients.Clear();
    _outbox.Clear();
    _snapshots.Clear();
}

} // namespace Vantrel::Platform::Net
