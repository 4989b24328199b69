/*
 * Decides on which peers a remote procedure call runs and carries it there. Call starts one on
 * this peer, FromClient takes one that reached the server, and FromServer takes one that reached a
 * client. Each peer has role bits for the object, which are tested against the call's sources for
 * permission and against its targets for delivery. Clients send only to the server, which checks
 * the call, passes it on to the other clients and runs it too when it is a target itself.
 */
#include "platform/net/CallRouter.h"

#include "platform/engine/Debug.h"
#include "platform/engine/TypeNames.h"
#include "platform/net/ByteReader.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/ClientSide.h"
#include "platform/net/Guarded.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/RpcBase.h"
#include "platform/net/RunnerState.h"
#include "platform/net/ServerSide.h"

namespace Vantrel::Platform::Net
{
namespace
{

// These bits are tested against both Sources() and Targets(), so the two sets of flags must share
// the same values.
constexpr std::uint8_t kRoleState = static_cast<std::uint8_t>(RpcTargets::StateAuthority);
constexpr std::uint8_t kRoleInput = static_cast<std::uint8_t>(RpcTargets::InputAuthority);
constexpr std::uint8_t kRoleProxy = static_cast<std::uint8_t>(RpcTargets::Proxies);

std::string CallName(const NetworkBehaviour& behaviour, const RpcBase& rpc)
{
    return TypeNames::Short(typeid(behaviour)) + "." + rpc.Name();
}

} // namespace

std::uint8_t CallRouter::LocalRoles(const NetworkObject& object) const
{
    // The server has the state role and adds the input role when its own player controls the
    // object; it is never a proxy. The IsNone test keeps a server without a player from matching
    // an object that has no input authority.
    if (_state.IsServer())
    {
        const PlayerRef local = _state.LocalPlayer();
        const bool input = !local.IsNone() && object.InputAuthority() == local;
        return static_cast<std::uint8_t>(kRoleState | (input ? kRoleInput : 0));
    }
    return object.HasInputAuthority() ? kRoleInput : kRoleProxy;
}

// The roles of a player as a remote client: input authority or proxy, never state authority.
std::uint8_t CallRouter::RolesOf(const NetworkObject& object, PlayerRef player)
{
    return !player.IsNone() && object.InputAuthority() == player ? kRoleInput : kRoleProxy;
}

void CallRouter::Call(NetworkBehaviour& behaviour, const RpcBase& rpc,
                      const std::function<void(ByteWriter&)>& encode,
                      const std::function<void(const RpcInfo&)>& invokeHere)
{
    NetworkObject* object = behaviour.Object();
    if (!_state.IsRunning() || object == nullptr || !object->IsValid())
    {
        Debug::LogError(CallName(behaviour, rpc) + ": the object is not spawned; the call is dropped");
        return;
    }
    // Ticks are being run again here, so the call is dropped silently rather than sent or run
    // another time.
    if (_state.IsResimulating())
    {
        return;
    }
    const std::uint8_t roles = LocalRoles(*object);
    const auto sources = static_cast<std::uint8_t>(rpc.Sources());
    const auto targets = static_cast<std::uint8_t>(rpc.Targets());
    if ((roles & sources) == 0)
    {
        ++_state.Statistics().RefusedRpcs;
        Debug::LogError(CallName(behaviour, rpc) + " refused: this peer is not among the call's sources");
        return;
    }
    // The payload stays empty until a remote recipient is known, so a call that runs only here is
    // never encoded.
    WireProtocol::RpcCall call{object->Id(),         behaviour._index, rpc.Index(),
                               _state.LocalPlayer(), _state.Tick(),    {}};
    if (_state.IsServer())
    {
        std::vector<PlayerRef> recipients;
        for (const auto& [id, client] : _server.Clients())
        {
            (void)id;
            if (client.State == ClientConnection::Phase::Active &&
                (RolesOf(*object, client.Player) & targets) != 0)
            {
                recipients.push_back(client.Player);
            }
        }
        if (!recipients.empty())
        {
            ByteWriter payload;
            encode(payload);
            call.Payload = payload.Take();
            _server.QueueReliable(WireProtocol::Encode(call), std::move(recipients));
        }
    }
    else
    {
        // Sending is needed when a target role is not held here, or when proxies are targeted,
        // since other clients may be proxies as well. A client with input authority calling an
        // input-only target sends nothing and just runs it; a proxy calling the proxies does both.
        const bool elsewhere = (targets & ~roles) != 0 || (targets & kRoleProxy) != 0;
        if (elsewhere && _state.Transport() != nullptr && _client.ServerConnection() != 0)
        {
            ByteWriter payload;
            encode(payload);
            call.Payload = payload.Take();
            _state.Transport()->Send(_client.ServerConnection(), TransportChannel::Reliable,
                                     WireProtocol::Encode(call));
        }
    }
    // The local run uses the caller's arguments directly, without decoding; the true marks a local
    // call, where received ones pass false.
    if ((roles & targets) != 0)
    {
        invokeHere(RpcInfo{_state.LocalPlayer(), _state.Tick(), true});
    }
}

// False means the message is malformed: an index out of range or arguments that do not decode. An
// unknown object or a refused sender gives true, so the caller can tell these cases apart.
bool CallRouter::FromClient(ClientConnection& from, const WireProtocol::RpcCall& call)
{
    NetworkObject* object = _state.Registry().Find(call.Id);
    if (object == nullptr || !object->IsSpawned())
    {
        // The object may have been despawned while the call travelled.
        Debug::LogWarning("Remote procedure call for unknown object " + call.Id.ToString() + " from " +
                          from.Player.ToString() + " dropped");
        return true;
    }
    const auto behaviours = object->NetworkedBehaviours();
    // Both indexes come from the message; the first must be tested first, as the second test uses
    // it to reach into the list.
    if (call.Behaviour >= behaviours.size() || call.Rpc >= behaviours[call.Behaviour]->_rpcs.size())
    {
        return false;
    }
    NetworkBehaviour& behaviour = *behaviours[call.Behaviour];
    const RpcBase& rpc = *behaviour._rpcs[call.Rpc];
    // Permission goes by the player of the connection, not by the source written in the message.
    if ((RolesOf(*object, from.Player) & static_cast<std::uint8_t>(rpc.Sources())) == 0)
    {
        ++_state.Statistics().RefusedRpcs;
        Debug::LogError(CallName(behaviour, rpc) + " from " + from.Player.ToString() +
                        " refused: the sender is not among the call's sources");
        return true;
    }
    const auto targets = static_cast<std::uint8_t>(rpc.Targets());
    {
        // A trial decode with its own reader, before anything is relayed, keeps malformed
        // arguments from the other clients and leaves the later reader at the start of the
        // payload.
        ByteReader check(call.Payload);
        if (!rpc.CanDecode(check))
        {
            return false;
        }
    }
    std::vector<PlayerRef> recipients;
    for (const auto& [id, client] : _server.Clients())
    {
        (void)id;
        // The sender is skipped because Call already ran it there if that peer was a target.
        if (client.State == ClientConnection::Phase::Active && client.Player != from.Player &&
            (RolesOf(*object, client.Player) & targets) != 0)
        {
            recipients.push_back(client.Player);
        }
    }
    if (!recipients.empty())
    {
        WireProtocol::RpcCall relay = call;
        // Overwrites whatever source the client wrote, so recipients see the player whose
        // connection it came from; the payload and tick pass on unchanged.
        relay.Source = from.Player;
        _server.QueueReliable(WireProtocol::Encode(relay), std::move(recipients));
    }
    if ((LocalRoles(*object) & targets) != 0)
    {
        ByteReader reader(call.Payload);
        Guarded([&] { rpc.InvokeFromBytes(behaviour, reader, RpcInfo{from.Player, call.CallTick, false}); });
    }
    return true;
}

// Roles are not tested here, as the server picks the recipients by target before sending.
// Malformed calls are counted and logged rather than reported to the caller.
void CallRouter::FromServer(const WireProtocol::RpcCall& call)
{
    NetworkObject* object = _state.Registry().Find(call.Id);
    if (object == nullptr || !object->IsSpawned())
    {
        Debug::LogWarning("Remote procedure call for unknown object " + call.Id.ToString() + " dropped");
        return;
    }
    const auto behaviours = object->NetworkedBehaviours();
    if (call.Behaviour >= behaviours.size() || call.Rpc >= behaviours[call.Behaviour]->_rpcs.size())
    {
        ++_state.Statistics().MalformedPackets;
        Debug::LogError("Remote procedure call with an unknown index for " + call.Id.ToString() + " dropped");
        return;
    }
    NetworkBehaviour& behaviour = *behaviours[call.Behaviour];
    const RpcBase& rpc = *behaviour._rpcs[call.Rpc];
    ByteReader reader(call.Payload);
    // Starts as true so that only a failed decode counts as malformed; an invocation that ends in
    // an exception assigns nothing.
    bool ok = true;
    Guarded([&] { ok = rpc.InvokeFromBytes(behaviour, reader, RpcInfo{call.Source, call.CallTick, false}); });
    if (!ok)
    {
        ++_state.Statistics().MalformedPackets;
        Debug::LogError(CallName(behaviour, rpc) + ": the arguments did not decode; the call is dropped");
    }
}

} // namespace Vantrel::Platform::Net
