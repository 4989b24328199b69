/*
 * Routes transport events and regular updates to the client's parts, which share the runner state.
 * Connecting starts the welcome exchange, received data goes to the receiver, and a disconnect
 * becomes a failed start or a shutdown depending on whether the server had admitted the client. An
 * update moves the clock, applies the newest snapshot and sends inputs last.
 */
#include "platform/net/ClientSide.h"

#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/IRunnerHost.h"
#include "platform/net/RunnerState.h"

namespace Vantrel::Platform::Net
{

ClientSide::ClientSide(IRunnerHost& host, RunnerState& state, ObjectSpawner& spawner, CallRouter& calls)
    : _host(host), _state(state), _predictor(state), _snapshots(host, state, _predictor),
      _welcome(host, state, *this), _inputSender(host, state, *this),
      _receiver(host, state, *this, spawner, calls)
{
}

void ClientSide::OnTransportEvent(const TransportEvent& event)
{
    switch (event.Type)
    {
    case TransportEvent::Kind::Connected:
        _welcome.OnConnected(event.Connection);
        break;
    case TransportEvent::Kind::Disconnected:
        if (!_welcomed)
        {
            _host.FailConnect(NetConnectFailedReason::Timeout, ShutdownReason::ConnectionTimeout,
                              "no server answered at " + _state.Args().Address.ToString());
        }
        else
        {
            _host.ForEachCallback([&](INetworkRunnerCallbacks& c)
                                  { c.OnDisconnectedFromServer(_host.Runner()); });
            // The reason the server announced wins; without one, the loss is reported as a
            // timeout.
            _host.ShutdownByServer(_serverShutdownReason.value_or(ShutdownReason::ConnectionTimeout));
        }
        break;
    case TransportEvent::Kind::Received:
        // Data from a connection other than the stored one is ignored, so the id must be stored
        // before the first answer arrives.
        if (event.Connection == _serverConnection)
        {
            _receiver.Receive(event.Channel, event.Data);
        }
        break;
    }
}

void ClientSide::Update(double seconds)
{
    _snapshots.Timeline().Advance(seconds);
    _snapshots.ApplyNewest();
    _inputSender.Send();
}

void ClientSide::SkipAhead(double seconds)
{
    const double roundTrip = _snapshots.ServerRoundTrip().Seconds();
    if (const StateFrame* newest = _snapshots.Newest())
    {
        // Replaces the estimate before the skip below derives its target from it. A snapshot that
        // arrived 0.1 s ago at 60 ticks per second counts as 6 ticks older, plus half the round
        // trip.
        _snapshots.Timeline().Resynchronise(newest->FrameTick,
                                            _state.LocalTime() - _snapshots.ServerTimeArrival(), roundTrip);
    }
    _snapshots.Timeline().SkipAhead(roundTrip, seconds);
}

void ClientSide::Disconnect()
{
    if (_serverConnection != 0)
    {
        _state.Transport()->Disconnect(_serverConnection);
    }
}

void ClientSide::Reset(int tickRate)
{
    _snapshots.Reset(tickRate);
    _inputSender.Clear();
    // Forgets the id without closing the connection; Disconnect does nothing once it is 0.
    _serverConnection = 0;
    _welcomed = false;
    _serverShutdownReason.reset();
    _predictor.Reset();
}

} // namespace Vantrel::Platform::Net
