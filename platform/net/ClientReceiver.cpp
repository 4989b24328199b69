#include "platform/net/ClientReceiver.h"

#include "platform/engine/Debug.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Platform::Net
{

using Message = WireProtocol::MessageType;

ClientReceiver::ClientReceiver(NetworkRunner& runner) : _runner(runner)
{
    RegisterHandlers();
}

void ClientReceiver::RegisterHandlers()
{
    NetworkRunner& runner = _runner;
    _handlers.On<WireProtocol::PlayerEvent>(Message::PlayerJoined, {},
                                            [&runner](const WireProtocol::PlayerEvent& event)
                                            {
                                                if (!runner.IsPlayerValid(event.Player))
                                                {
                                                    runner.AddPlayer(event.Player);
                                                    runner.ForEachCallback(
                                                        [&](INetworkRunnerCallbacks& c)
                                                        { c.OnPlayerJoined(runner, event.Player); });
                                                }
                                                return true;
                                            });
    _handlers.On<WireProtocol::PlayerEvent>(Message::PlayerLeft, {},
                                            [&runner](const WireProtocol::PlayerEvent& event)
                                            {
                                                runner.RemovePlayer(event.Player);
                                                return true;
                                            });
    _handlers.On<WireProtocol::Spawn>(Message::Spawn, {},
                                      [&runner](const WireProtocol::Spawn& spawn)
                                      {
                                          runner._spawner.AttachRemote(spawn);
                                          return true;
                                      });
    _handlers.On<WireProtocol::Despawn>(
        Message::Despawn, {},
        [&runner](const WireProtocol::Despawn& despawn)
        {
            if (NetworkObject* object = runner._registry.Find(despawn.Id))
            {
                if (!despawn.Words.empty() && despawn.Words.size() == object->Words().size() &&
                    object->ValidateWords(despawn.Words) && object->IsSpawned())
                {
                    object->RestoreWords(despawn.Words);
                    object->DetectChanges();
                }
                if (runner._registry.Find(despawn.Id) == object)
                {
                    runner._spawner.FinishDespawn(*object, true, true, false);
                }
            }
            return true;
        });
    _handlers.On<WireProtocol::RpcCall>(Message::Rpc, {},
                                        [&runner](const WireProtocol::RpcCall& call)
                                        {
                                            runner._calls.FromServer(call);
                                            return true;
                                        });
    _handlers.On<WireProtocol::InputAuthorityChange>(
        Message::InputAuthority, {},
        [&runner](const WireProtocol::InputAuthorityChange& change)
        {
            if (NetworkObject* object = runner._registry.Find(change.Id))
            {
                object->SetInputAuthorityLocal(change.Player);
            }
            return true;
        });
    _handlers.On<WireProtocol::ShutdownNotice>(
        Message::Shutdown, {},
        [&runner](const WireProtocol::ShutdownNotice& notice)
        {
            runner._serverShutdownReason = notice.Reason;
            runner.ForEachCallback([&](INetworkRunnerCallbacks& c) { c.OnDisconnectedFromServer(runner); });
            runner.DoShutdown(false, notice.Reason, false);
            return true;
        });
    _handlers.On<WireProtocol::PlayerObject>(Message::PlayerObject, {},
                                             [&runner](const WireProtocol::PlayerObject& message)
                                             {
                                                 runner._registry.SetPlayerObject(message.Player, message.Id);
                                                 return true;
                                             });
    _handlers.On<WireProtocol::SessionFlags>(Message::SessionFlags, {},
                                             [&runner](const WireProtocol::SessionFlags& flags)
                                             {
                                                 runner._session._open = flags.IsOpen;
                                                 runner._session._visible = flags.IsVisible;
                                                 return true;
                                             });
}

void ClientReceiver::Malformed()
{
    ++_runner._statistics.MalformedPackets;
    Debug::LogError("NetworkRunner: a malformed message from the server was dropped");
}

void ClientReceiver::Receive(TransportChannel channel, std::span<const std::uint8_t> data)
{
    ByteReader reader(data);
    Message type{};
    if (!WireProtocol::ReadType(reader, type))
    {
        ++_runner._statistics.MalformedPackets;
        return;
    }
    if (channel == TransportChannel::Unreliable)
    {
        if (type == Message::Snapshot && _runner._welcomed)
        {
            _runner._snapshots.Receive(reader);
        }
        else if (type != Message::Snapshot)
        {
            Malformed();
        }
        return;
    }
    if (!_runner._welcomed)
    {
        _runner._welcome.Receive(type, reader);
        return;
    }
    if (_handlers.Dispatch(type, reader) != MessageHandlerTable::Outcome::Handled)
    {
        Malformed();
    }
}

} // namespace Vantrel::Platform::Net
