/*
 * Sorts the server's messages by channel, type and whether the client has been welcomed, and
 * passes each on to the part that deals with it. Snapshots come on the unreliable channel and go
 * to the snapshot receiver. Other messages go to the welcome step until it is complete, and from
 * then on through a handler table that the constructor fills. The handlers work on the shared
 * runner state, so callbacks they run see the changes made before them. A message that does not
 * fit is counted and dropped here without ending the session.
 */
#include "platform/net/ClientReceiver.h"

#include "platform/engine/Debug.h"
#include "platform/net/CallRouter.h"
#include "platform/net/ClientSide.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/IRunnerHost.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/ObjectSpawner.h"
#include "platform/net/RunnerState.h"

namespace Vantrel::Platform::Net
{

using Message = WireProtocol::MessageType;

ClientReceiver::ClientReceiver(IRunnerHost& host, RunnerState& state, ClientSide& client,
                               ObjectSpawner& spawner, CallRouter& calls)
    : _host(host), _state(state), _client(client), _spawner(spawner), _calls(calls)
{
    // The handlers capture `this`, so the table must not be used after this receiver is gone, nor
    // by a copy of it at another address.
    RegisterHandlers();
}

// Every handler returns true, even when the id in its message finds no object: a message about an
// object this client does not have is passed over and does not count as malformed on that account.
void ClientReceiver::RegisterHandlers()
{
    _handlers.On<WireProtocol::PlayerEvent>(Message::PlayerJoined, {},
                                            [this](const WireProtocol::PlayerEvent& event)
                                            {
                                                // A repeated event for a known player runs no second
                                                // callback. The player is added before the
                                                // callbacks, so they already find it in the state.
                                                if (!_state.HasPlayer(event.Player))
                                                {
                                                    _state.AddPlayer(event.Player);
                                                    _host.ForEachCallback(
                                                        [&](INetworkRunnerCallbacks& c)
                                                        { c.OnPlayerJoined(_host.Runner(), event.Player); });
                                                }
                                                return true;
                                            });
    _handlers.On<WireProtocol::PlayerEvent>(Message::PlayerLeft, {},
                                            [this](const WireProtocol::PlayerEvent& event)
                                            {
                                                _host.RemovePlayer(event.Player);
                                                return true;
                                            });
    _handlers.On<WireProtocol::Spawn>(Message::Spawn, {},
                                      [this](const WireProtocol::Spawn& spawn)
                                      {
                                          _spawner.AttachRemote(spawn);
                                          return true;
                                      });
    _handlers.On<WireProtocol::Despawn>(
        Message::Despawn, {},
        [this](const WireProtocol::Despawn& despawn)
        {
            ObjectRegistry& registry = _state.Registry();
            if (NetworkObject* object = registry.Find(despawn.Id))
            {
                // The last state is optional. It is applied only if its length fits, it passes
                // validation and the object is spawned; otherwise the object leaves with the state
                // it has, and the despawn still goes ahead.
                if (!despawn.Words.empty() && despawn.Words.size() == object->Words().size() &&
                    object->ValidateWords(despawn.Words) && object->IsSpawned())
                {
                    object->RestoreWords(despawn.Words);
                    // Runs while the object is still registered, so that changes in its last state
                    // are handled before it goes.
                    object->DetectChanges();
                }
                // Handling those changes may have removed the object already. The id is therefore
                // looked up again and the old pointer only compared, not followed, until the
                // registry confirms it; otherwise the object could be despawned twice or used
                // after its end.
                if (registry.Find(despawn.Id) == object)
                {
                    _spawner.FinishDespawn(*object, true, true, false);
                }
            }
            return true;
        });
    _handlers.On<WireProtocol::RpcCall>(Message::Rpc, {},
                                        [this](const WireProtocol::RpcCall& call)
                                        {
                                            _calls.FromServer(call);
                                            return true;
                                        });
    _handlers.On<WireProtocol::InputAuthorityChange>(Message::InputAuthority, {},
                                                     [this](const WireProtocol::InputAuthorityChange& change)
                                                     {
                                                         // A change for an id that is not registered has no
                                                         // effect and is not kept for later.
                                                         if (NetworkObject* object =
                                                                 _state.Registry().Find(change.Id))
                                                         {
                                                             object->SetInputAuthorityLocal(change.Player);
                                                         }
                                                         return true;
                                                     });
    _handlers.On<WireProtocol::ShutdownNotice>(Message::Shutdown, {},
                                               [this](const WireProtocol::ShutdownNotice& notice)
                                               {
                                                   // The reason is stored first, so that a callback
                                                   // asking for it finds it, and the callbacks run
                                                   // before the host is told to shut down.
                                                   _client.SetServerShutdownReason(notice.Reason);
                                                   _host.ForEachCallback(
                                                       [&](INetworkRunnerCallbacks& c)
                                                       { c.OnDisconnectedFromServer(_host.Runner()); });
                                                   _host.ShutdownByServer(notice.Reason);
                                                   return true;
                                               });
    _handlers.On<WireProtocol::PlayerObject>(Message::PlayerObject, {},
                                             [this](const WireProtocol::PlayerObject& message)
                                             {
                                                 // Passes on the two ids as they came, without
                                                 // looking for the object here.
                                                 _state.Registry().SetPlayerObject(message.Player,
                                                                                   message.Id);
                                                 return true;
                                             });
    _handlers.On<WireProtocol::SessionFlags>(Message::SessionFlags, {},
                                             [this](const WireProtocol::SessionFlags& flags)
                                             {
                                                 SessionInfo& session = _state.Session();
                                                 session._open = flags.IsOpen;
                                                 session._visible = flags.IsVisible;
                                                 return true;
                                             });
}

// For messages whose type was read but which could not be handled. One whose type cannot be read
// is counted in Receive without a log line.
void ClientReceiver::Malformed()
{
    ++_state.Statistics().MalformedPackets;
    Debug::LogError("NetworkRunner: a malformed message from the server was dropped");
}

// The same reader is passed along after the type is taken from it, so whoever receives it
// continues at the message's body. The order of the checks matters: the channel is judged before
// the welcome, and the table comes last.
void ClientReceiver::Receive(TransportChannel channel, std::span<const std::uint8_t> data)
{
    ByteReader reader(data);
    Message type{};
    if (!WireProtocol::ReadType(reader, type))
    {
        ++_state.Statistics().MalformedPackets;
        return;
    }
    if (channel == TransportChannel::Unreliable)
    {
        // A snapshot that arrives before the welcome is dropped without being counted, since an
        // unreliable packet can overtake the reliable messages. Any other type on this channel is
        // malformed, welcomed or not.
        if (type == Message::Snapshot && _client.IsWelcomed())
        {
            _client.Snapshots().Receive(reader);
        }
        else if (type != Message::Snapshot)
        {
            Malformed();
        }
        return;
    }
    // Until the welcome is complete no handler of the table runs, whatever the type. The state is
    // asked anew for each message, so the one that completes the welcome is used up here and the
    // next goes to the table.
    if (!_client.IsWelcomed())
    {
        _client.Welcome().Receive(type, reader);
        return;
    }
    // Any outcome but Handled ends the same way. Only the types registered above have a handler,
    // so a snapshot sent on the reliable channel has none.
    if (_handlers.Dispatch(type, reader) != MessageHandlerTable::Outcome::Handled)
    {
        Malformed();
    }
}

} // namespace Vantrel::Platform::Net
