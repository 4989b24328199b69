/*
 * Takes a client message through the flood limits, the type at its front and the handler table of
 * its channel, and drops the sender when the outcome is not Handled. The handlers registered in
 * the constructor get only the decoded message, so Receive leaves the sender in _from for the
 * length of the dispatch. That makes the receiver good for one message at a time. Before admission
 * only a hello has an effect: calls are turned down and inputs ignored.
 */
#include "platform/net/ServerReceiver.h"

#include "platform/engine/Debug.h"
#include "platform/net/CallRouter.h"
#include "platform/net/ClientConnection.h"
#include "platform/net/RunnerState.h"
#include "platform/net/ServerAdmission.h"

#include <string>

namespace Vantrel::Platform::Net
{

using Message = WireProtocol::MessageType;

ServerReceiver::ServerReceiver(RunnerState& state, ServerAdmission& admission, CallRouter& calls)
    : _state(state), _admission(admission), _calls(calls)
{
    // The handlers keep `this`, so the receiver must stay at its address for as long as the tables
    // are used.
    _reliable.On<WireProtocol::Hello>(Message::Hello, "malformed hello",
                                      [this](const WireProtocol::Hello& m) { return OnHello(m); });
    _reliable.On<WireProtocol::RpcCall>(Message::Rpc, "malformed remote procedure call",
                                        [this](const WireProtocol::RpcCall& m) { return OnCall(m); });
    _unreliable.On<WireProtocol::InputPacket>(Message::Input, "malformed unreliable message",
                                              [this](const WireProtocol::InputPacket& m)
                                              { return OnInputs(m); });
}

void ServerReceiver::Receive(ClientConnection& client, TransportChannel channel,
                             std::span<const std::uint8_t> data)
{
    // Comes before the checks below, so a message over the limit is not counted as malformed as
    // well. The client may have been dropped when this returns false, so it must not be touched
    // afterwards.
    if (!PassesFloodLimits(client, channel, data))
    {
        return;
    }
    ByteReader reader(data);
    Message type{};
    if (!WireProtocol::ReadType(reader, type))
    {
        ++_state.Statistics().MalformedPackets;
        _admission.Drop(client, ShutdownReason::ProtocolError, "unreadable message");
        return;
    }
    const bool unreliable = channel == TransportChannel::Unreliable;
    const MessageHandlerTable& table = unreliable ? _unreliable : _reliable;
    _from = &client;
    const MessageHandlerTable::Outcome outcome = table.Dispatch(type, reader);
    _from = nullptr;
    if (outcome == MessageHandlerTable::Outcome::Handled)
    {
        return;
    }
    ++_state.Statistics().MalformedPackets;
    // On the reliable channel the reason tells a message that does not read from a type without a
    // handler. An unreliable message gets the same words either way.
    const std::string why = outcome == MessageHandlerTable::Outcome::Malformed ? table.RefusalOf(type)
                            : unreliable ? std::string("malformed unreliable message")
                                         : std::string("a message clients do not send");
    _admission.Drop(client, ShutdownReason::ProtocolError, why);
}

bool ServerReceiver::PassesFloodLimits(ClientConnection& client, TransportChannel channel,
                                       std::span<const std::uint8_t> data)
{
    // Kind and key only sort the message for the guard. An empty message is still counted, as
    // Other with key 0.
    FloodGuard::Kind kind = FloodGuard::Kind::Other;
    std::uint32_t callKey = 0;
    if (!data.empty())
    {
        const auto type = static_cast<Message>(data[0]);
        if (channel == TransportChannel::Reliable && type == Message::Rpc)
        {
            kind = FloodGuard::Kind::Call;
            // A call that does not read is refused once it is handled; here it counts as a kind of its own.
            ByteReader reader(data.subspan(1));
            if (WireProtocol::RpcCall call; WireProtocol::Decode(reader, call))
            {
                // Behaviour fills the upper 16 bits and Rpc the lower, so each call is told apart:
                // Behaviour 2 with Rpc 5 gives 0x00020005.
                callKey = (static_cast<std::uint32_t>(call.Behaviour) << 16) | call.Rpc;
            }
            else
            {
                callKey = ~0u;
            }
        }
        else if (channel == TransportChannel::Unreliable && type == Message::Input)
        {
            kind = FloodGuard::Kind::Input;
        }
    }
    const FloodGuard::Verdict verdict = client.Flood.Admit(kind, data.size(), _state.LocalTime(), callKey);
    if (verdict == FloodGuard::Verdict::Accept)
    {
        return true;
    }
    ++_state.Statistics().FloodDropped;
    // A connection has no player to name until it is admitted, so its number stands in.
    const std::string who = client.State == ClientConnection::Phase::Active
                                ? client.Player.ToString()
                                : "connection " + std::to_string(client.Connection);
    if (verdict == FloodGuard::Verdict::Disconnect)
    {
        _admission.Drop(client, ShutdownReason::TooManyMessages,
                        std::string("far past the limit of ") + client.Flood.LastLimitName() + " per second");
        return false;
    }
    // One warning for each window keeps a flooding client from flooding the log too; the statistic
    // above still counts every dropped message.
    if (client.Flood.TakeFirstDropOfWindow())
    {
        Debug::LogWarning("NetworkRunner: " + who + " is past the limit of " + client.Flood.LastLimitName() +
                          " per second; the excess is dropped");
    }
    return false;
}

bool ServerReceiver::OnHello(const WireProtocol::Hello& hello)
{
    if (_from->State == ClientConnection::Phase::Active)
    {
        return false;
    }
    // True whatever Admit decides, because refusing a hello that does not fit is its own work.
    _admission.Admit(*_from, hello);
    return true;
}

bool ServerReceiver::OnCall(const WireProtocol::RpcCall& call)
{
    return _from->State == ClientConnection::Phase::Active && _calls.FromClient(*_from, call);
}

bool ServerReceiver::OnInputs(const WireProtocol::InputPacket& packet)
{
    ClientConnection& client = *_from;
    // Inputs travel on another channel than the hello and may overtake it, so early ones are
    // ignored without dropping the client.
    if (client.State != ClientConnection::Phase::Active)
    {
        return true;
    }
    const Net::Tick now = _state.Tick();
    // The acknowledged tick only moves forward and never past the present. With 90 acknowledged at
    // tick 100, a packet saying 95 counts, while a late 88 or an impossible 120 changes nothing.
    if (packet.AckTick.Raw <= now.Raw && packet.AckTick.Raw > client.AckedTick.Raw)
    {
        client.AckedTick = packet.AckTick;
    }
    client.ClientTime = packet.SendTime;
    client.ClientTimeArrival = _state.LocalTime();
    client.HasClientTime = true;
    if (packet.EchoTime != 0)
    {
        // Unsigned subtraction stays right when the millisecond clock wraps: an echo of 0xFFFFFF00
        // read at 0x64 gives 356 ms, and a hold of 56 ms leaves a round trip of 0.3 s.
        const std::uint32_t elapsed = _state.NowMs() - packet.EchoTime;
        // The first test keeps the subtraction from going below zero and wrapping to a huge value;
        // the second discards samples of a minute or more.
        if (elapsed >= packet.HoldTime && elapsed - packet.HoldTime < 60000u)
        {
            client.RoundTrip.AddSample((elapsed - packet.HoldTime) / 1000.0);
        }
    }
    for (std::size_t i = 0; i < packet.Inputs.size(); ++i)
    {
        if (packet.Inputs[i].IsSet())
        {
            // The position gives the tick: with FirstTick 40, the input at index 3 is for tick 43.
            client.Inputs.Store(Net::Tick(packet.FirstTick.Raw + static_cast<std::int32_t>(i)),
                                packet.Inputs[i], now);
        }
    }
    return true;
}

} // namespace Vantrel::Platform::Net
