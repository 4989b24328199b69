#pragma once

#include "platform/net/ClientPredictor.h"
#include "platform/net/ClientReceiver.h"
#include "platform/net/ClientWelcome.h"
#include "platform/net/InputSender.h"
#include "platform/net/ShutdownReason.h"
#include "platform/net/SnapshotApplier.h"
#include "platform/net/TransportEvent.h"

#include <optional>

namespace Vantrel::Platform::Net
{

class CallRouter;
class IRunnerHost;
class ObjectSpawner;
class RunnerState;

// A client's side of a session: its connection to the server, with the parts that get it admitted
// (ClientWelcome), take the server's messages (ClientReceiver) and snapshots (SnapshotApplier), predict the
// objects it simulates (ClientPredictor) and send its inputs (InputSender).
class ClientSide
{
public:
    ClientSide(IRunnerHost& host, RunnerState& state, ObjectSpawner& spawner, CallRouter& calls);

    // The connection to the server (0 before the transport connected).
    ConnectionId ServerConnection() const { return _serverConnection; }
    void SetServerConnection(ConnectionId connection) { _serverConnection = connection; }
    // The server admitted this client.
    bool IsWelcomed() const { return _welcomed; }
    void SetWelcomed() { _welcomed = true; }
    // The reason the server gave for ending the session.
    void SetServerShutdownReason(ShutdownReason reason) { _serverShutdownReason = reason; }

    SnapshotApplier& Snapshots() { return _snapshots; }
    const SnapshotApplier& Snapshots() const { return _snapshots; }
    ClientPredictor& Predictor() { return _predictor; }
    const ClientPredictor& Predictor() const { return _predictor; }
    ClientWelcome& Welcome() { return _welcome; }

    // The connection to the server was made or ended, or the server sent a message.
    void OnTransportEvent(const TransportEvent& event);
    // One update of a running client: the input clock moves on by `seconds`, the newest snapshot is
    // applied and the due inputs are made, predicted and sent.
    void Update(double seconds);
    // After taking in what arrived: the input clock moves to where the server is now and skips up to
    // `seconds` of input ticks that are already past there.
    void SkipAhead(double seconds);
    // See NetworkRunner::RenderTime.
    float RenderTime() const { return _snapshots.RenderTime(); }
    // Ends the connection to the server, if any.
    void Disconnect();
    // A new session at `tickRate`: not connected, nothing received, sent or predicted.
    void Reset(int tickRate);

private:
    IRunnerHost& _host;
    RunnerState& _state;
    ConnectionId _serverConnection = 0;
    bool _welcomed = false;
    std::optional<ShutdownReason> _serverShutdownReason;
    ClientPredictor _predictor;
    SnapshotApplier _snapshots;
    ClientWelcome _welcome;
    InputSender _inputSender;
    ClientReceiver _receiver;
};

} // namespace Vantrel::Platform::Net
