/*
 * Plays a byte string as a series of messages against a real server runner and a real client
 * runner, each facing a hand-made peer on one loopback network. Session builds that world and
 * brings both sides to an admitted state with a spawned target, so that the messages reach code
 * behind the handshake. FeedRunners then cuts the input into records, sends each through the peer
 * its flags select and steps one frame after it. At the end it aborts if the server has stopped or
 * still lists a dropped sender as a player. AppendRecord writes the same record format, and
 * RunnerSeeds uses it to build valid inputs.
 */
#include "RunnerFuzzEntry.h"

#include "RawPeer.h"

#include "platform/engine/Cloneable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/ByteWriter.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/NetworkString.h"
#include "platform/net/Networked.h"
#include "platform/net/Rpc.h"
#include "platform/net/RpcArgCodec.h"
#include "platform/net/SnapshotCodec.h"
#include "platform/net/StateFrame.h"
#include "platform/net/WordCodec.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace Vantrel::Platform::Net::Fuzzing
{
namespace
{

using Testing::RawPeer;

// Bounds the work per input, as every record costs a full frame. Records after the 64th are
// ignored.
constexpr std::size_t kMaxRecords = 64;
// At 1/60 second per frame this gives the handshakes two simulated seconds.
constexpr int kSetupFrames = 120;
constexpr float kFrame = 1.0f / 60.0f;

void RequireRunner(bool condition)
{
    if (!condition)
    {
        std::abort();
    }
}

// State and calls for the messages to aim at.
class FuzzTarget : public Cloneable<FuzzTarget, NetworkBehaviour>
{
public:
    // The number and types of these fields fix the state size that TargetWords repeats by hand.
    // The seeds call Echo as 0 and Push as 1, in the order of declaration.
    Networked<std::int32_t> Count{this, "Count"};
    Networked<float> Speed{this, "Speed"};
    Networked<NetworkString<8>> Name{this, "Name"};
    Rpc<RpcSources::All, RpcTargets::All, std::string, std::int32_t> Echo{this, "Echo", &FuzzTarget::OnEcho};
    Rpc<RpcSources::InputAuthority, RpcTargets::StateAuthority, std::int32_t> Push{this, "Push",
                                                                                   &FuzzTarget::OnPush};

    FuzzTarget() = default;
    // Only the base is copied. The fields and calls are built again by their initializers, so they
    // are bound to the new object and not to the one it was cloned from.
    FuzzTarget(const FuzzTarget& other) : Cloneable<FuzzTarget, NetworkBehaviour>(other) {}

    void FixedUpdateNetwork() override
    {
        if (HasStateAuthority())
        {
            Count = Count + 1;
        }
    }

private:
    void OnEcho(const std::string& text, std::int32_t number)
    {
        // Text "hello" with number 7 becomes "hello7". A negative number keeps its sign, so -13
        // appends "-3".
        Name = text.substr(0, 8) + std::to_string(number % 10);
    }
    // The remainder keeps the speed between -999 and 999 for any amount: 1234 gives 234.
    void OnPush(std::int32_t amount) { Speed = static_cast<float>(amount % 1000); }
};

constexpr const char* kTemplate = "FuzzTarget";

// The target's state: Count, Speed and Name.
constexpr std::size_t TargetWords()
{
    return 1 + 1 + WordCodec<NetworkString<8>>::kWords;
}

// Members are destroyed in reverse order, so the hand-made peers go before the network and the
// engine goes last.
struct Session
{
    Engine engine;
    double now = 0.0;
    std::shared_ptr<LoopbackNetwork> network;
    NetworkPrefabTable templates;
    NetworkObject* templateObject = nullptr;
    NetworkRunner* server = nullptr;
    NetworkRunner* client = nullptr;
    std::unique_ptr<RawPeer> toServer; // a client of the real server
    std::unique_ptr<RawPeer> toClient; // the server of the real client
    bool clientWelcomed = false;

    Session()
    {
        // The runners log every refusal; a fuzzer sends little else.
        Debug::SetSink([](LogType, std::string_view) {});
        network = LoopbackNetwork::Create({}, 1);
        // The clock reads this session's own time, so runs do not depend on the wall clock. The
        // lambda holds the address of the session, which must therefore stay in place while the
        // network is in use.
        network->SetClock([this] { return now; });
        GameObject& templateGameObject = GameObject::Create("FuzzTemplate");
        templateGameObject.SetActive(false);
        templateObject = &templateGameObject.AddComponent<NetworkObject>(kTemplate);
        templateGameObject.AddComponent<FuzzTarget>();
        templates.Register(*templateObject);
    }

    // The result of StartGame is dropped. A runner that did not start shows up later, when SetUp
    // fails to spawn on the server or waits in vain for the client.
    NetworkRunner* StartRunner(GameMode mode, const std::string& session)
    {
        GameObject& object = GameObject::Create(std::string("Runner") + GameModeName(mode));
        NetworkRunner* runner = &object.AddComponent<NetworkRunner>();
        StartGameArgs args;
        args.Mode = mode;
        args.SessionName = session;
        args.Region = "eu";
        args.Templates = &templates;
        // Both runners and both hand-made peers take their transports from the same network, which
        // is how they can reach each other.
        args.Transport = network->CreateTransport();
        (void)runner->StartGame(std::move(args));
        return runner;
    }

    // The peers act first, then time moves on, then the engine runs, so the runners see the new
    // time and whatever the peers sent in this frame. The peers are tested for null because SetUp
    // steps once before it creates them.
    void Step()
    {
        if (toServer)
        {
            toServer->Pump();
        }
        if (toClient)
        {
            ServeClient();
        }
        now += kFrame;
        engine.Step(kFrame);
    }

    // The hand-made server answers the client's hello with a welcome and a spawn of the target.
    void ServeClient()
    {
        toClient->Pump();
        // This runs every frame, so the flag makes sure that the welcome and the spawn go out only
        // once.
        if (clientWelcomed || !toClient->Saw(WireProtocol::MessageType::Hello))
        {
            return;
        }
        clientWelcomed = true;
        WireProtocol::Welcome welcome;
        welcome.LocalPlayer = PlayerRef::FromRaw(2);
        welcome.ServerTick = Tick(10);
        welcome.ServerMode = GameMode::Server;
        welcome.MaxPlayers = 4;
        welcome.SessionName = "fake";
        welcome.Region = "eu";
        // The local player has to be in the list as well. The same player 2 gets input authority
        // in the spawn that follows the welcome.
        welcome.Players = {PlayerRef::FromRaw(2)};
        toClient->Send(TransportChannel::Reliable, WireProtocol::Encode(welcome));
        toClient->Send(TransportChannel::Reliable, WireProtocol::Encode(TargetSpawn()));
    }

    WireProtocol::Spawn TargetSpawn() const
    {
        WireProtocol::Spawn spawn;
        spawn.Id = NetworkId{1};
        spawn.Template = NetworkPrefabTable::IdOf(kTemplate);
        spawn.InputAuthority = PlayerRef::FromRaw(2);
        spawn.SpawnTick = Tick(10);
        spawn.StateTick = Tick(10);
        // The words must match the target's state size exactly. All of them being zero means that
        // the count and speed start at 0.
        spawn.Words.assign(TargetWords(), 0u);
        return spawn;
    }

    bool SetUp()
    {
        // There are two separate sessions: in "room" the real server meets a hand-made client, in
        // "fake" the real client meets a hand-made server.
        server = StartRunner(GameMode::Server, "room");
        Step();
        // The target is assigned to player 1 before anyone has joined.
        NetworkObject* spawned =
            server->Spawn(*templateObject, std::nullopt, std::nullopt, PlayerRef::FromRaw(1));
        // Stops at once when a networked field is added to FuzzTarget without updating
        // TargetWords. Otherwise the hand-made spawns and snapshots would carry the wrong number
        // of words.
        RequireRunner(spawned != nullptr && spawned->StateWordCount() == TargetWords());
        toServer = std::make_unique<RawPeer>(network->CreateTransport());
        std::string error;
        RequireRunner(toServer->Transport().Connect(TransportEndpoint{"eu", "room", {}}, error) ==
                      ShutdownReason::Ok);
        toClient = std::make_unique<RawPeer>(network->CreateTransport());
        // The listener has to exist before the client runner starts and looks for the session
        // "fake".
        RequireRunner(toClient->Transport().Listen(TransportEndpoint{"eu", "fake", {}}, 4, error) ==
                      ShutdownReason::Ok);
        client = StartRunner(GameMode::Client, "fake");
        bool helloSent = false;
        for (int frame = 0; frame < kSetupFrames; ++frame)
        {
            // The hello has to wait for the connection, which may take some frames, and must be
            // sent only once.
            if (toServer->connected && !helloSent)
            {
                toServer->Send(TransportChannel::Reliable, WireProtocol::Encode(WireProtocol::Hello{
                                                               WireProtocol::kVersion, "room", "eu", {}}));
                helloSent = true;
            }
            Step();
            // Setup is complete when the server has welcomed the hand-made client and the real
            // client is running with the target spawned. Running out of frames returns false,
            // which makes FeedRunners abort.
            if (toServer->Saw(WireProtocol::MessageType::Welcome) && client->IsRunning() &&
                !client->SpawnedObjects().empty())
            {
                return true;
            }
        }
        return false;
    }
};

} // namespace

// A record is a flag byte, a length in two bytes with the low one first, and the message. A
// reliable message of 300 bytes to the client starts with 2, 44, 1, since 300 = 1 * 256 + 44.
// Longer messages are cut to 65535 bytes, the most the length can express.
void AppendRecord(std::vector<std::uint8_t>& input, bool toClient, bool unreliable,
                  const std::vector<std::uint8_t>& message)
{
    const std::size_t length = std::min<std::size_t>(message.size(), 0xFFFF);
    input.push_back(static_cast<std::uint8_t>((unreliable ? 1 : 0) | (toClient ? 2 : 0)));
    input.push_back(static_cast<std::uint8_t>(length & 0xFF));
    input.push_back(static_cast<std::uint8_t>(length >> 8));
    input.insert(input.end(), message.begin(), message.begin() + static_cast<std::ptrdiff_t>(length));
}

RunnerFuzzOutcome FeedRunners(const std::uint8_t* data, std::size_t size)
{
    RunnerFuzzOutcome outcome;
    Session session;
    RequireRunner(session.SetUp());
    std::size_t at = 0;
    // A record needs its three header bytes, so one or two left over at the end are ignored. Each
    // pass moves on by at least three bytes, even for an empty message.
    while (at + 3 <= size && static_cast<std::size_t>(outcome.messages) < kMaxRecords)
    {
        const std::uint8_t flags = data[at];
        // A length that points past the input is cut to what is left: with 10 bytes in all, a
        // first record that claims 300 gets 7. Mutated lengths thus still yield a message.
        const std::size_t length = std::min<std::size_t>(data[at + 1] | (data[at + 2] << 8), size - at - 3);
        const std::vector<std::uint8_t> message(data + at + 3, data + at + 3 + length);
        at += 3 + length;
        ++outcome.messages;
        const TransportChannel channel =
            (flags & 1) != 0 ? TransportChannel::Unreliable : TransportChannel::Reliable;
        RawPeer& peer = (flags & 2) != 0 ? *session.toClient : *session.toServer;
        // Once a peer is disconnected its records are no longer sent, but they still count and
        // still take a frame, so the other side goes on running.
        if (!peer.disconnected)
        {
            peer.Send(channel, message);
        }
        session.Step();
    }
    // Extra frames let messages still on their way arrive and take effect before the state is
    // read.
    for (int frame = 0; frame < 10; ++frame)
    {
        session.Step();
    }
    outcome.serverRunning = session.server->IsRunning();
    outcome.clientRunning = session.client->IsRunning();
    outcome.senderDropped = session.toServer->disconnected;
    // Nothing a client sends ends the server's session; a dropped sender is no player any more.
    RequireRunner(outcome.serverRunning);
    // The hand-made client is the only one that joins this server, so after its drop the player
    // list must be empty. The client runner has no such rule, because a shutdown notice may end
    // it.
    RequireRunner(!outcome.senderDropped || session.server->ActivePlayers().empty());
    return outcome;
}

std::vector<std::vector<std::uint8_t>> RunnerSeeds()
{
    std::vector<std::vector<std::uint8_t>> seeds;
    ByteWriter echo;
    // Arguments are written in the order of Echo's signature, text first and number second, as
    // they are read back in that order.
    RpcArgCodec<std::string>::Write(echo, "hello");
    RpcArgCodec<std::int32_t>::Write(echo, 7);
    ByteWriter push;
    RpcArgCodec<std::int32_t>::Write(push, 42);
    const auto call = [](std::uint16_t rpc, const ByteWriter& payload)
    {
        WireProtocol::RpcCall message;
        message.Id = NetworkId{1};
        message.Rpc = rpc;
        message.Payload = payload.Bytes();
        return WireProtocol::Encode(message);
    };
    WireProtocol::InputPacket input;
    input.AckTick = Tick(3);
    input.FirstTick = Tick(4);
    input.Inputs.resize(3);
    // Only the middle input is filled, so the packet mixes empty inputs with one that carries
    // data.
    input.Inputs[1].Set(std::array<std::int32_t, 4>{1, 2, 3, 4});

    // To the server: calls and inputs from the admitted client.
    {
        std::vector<std::uint8_t> seed;
        AppendRecord(seed, false, false, call(0, echo));
        AppendRecord(seed, false, false, call(1, push));
        AppendRecord(seed, false, true, WireProtocol::Encode(input));
        seeds.push_back(seed);
    }
    // To the client: what a server sends.
    {
        std::vector<std::uint8_t> seed;
        // The type is passed explicitly because PlayerEvent serves both joining and leaving, so
        // the structure alone does not tell which is meant.
        AppendRecord(seed, true, false,
                     WireProtocol::Encode(WireProtocol::MessageType::PlayerJoined,
                                          WireProtocol::PlayerEvent{PlayerRef::FromRaw(3)}));
        AppendRecord(seed, true, false, call(0, echo));
        // Player 3 was announced by the first record of this seed, so the authority moves to a
        // player the client has been told about.
        AppendRecord(
            seed, true, false,
            WireProtocol::Encode(WireProtocol::InputAuthorityChange{NetworkId{1}, PlayerRef::FromRaw(3)}));
        AppendRecord(seed, true, false,
                     WireProtocol::Encode(WireProtocol::PlayerObject{PlayerRef::FromRaw(2), NetworkId{1}}));
        AppendRecord(seed, true, false, WireProtocol::Encode(WireProtocol::SessionFlags{false, true}));
        StateFrame frame;
        frame.FrameTick = Tick(12);
        std::vector<std::uint32_t> words(TargetWords(), 0u);
        // The first word is Count, the first field declared in the target, so this snapshot
        // changes it from 0 to 5.
        words[0] = 5;
        frame.Append(NetworkId{1}, words);
        ByteWriter snapshot;
        WireProtocol::WriteHeader(snapshot, WireProtocol::SnapshotHeader{Tick(12), Tick(0), 0, 0, 100});
        // Encoded without a baseline, so the client can read it although it has received no
        // earlier frame.
        SnapshotCodec::Encode(frame, nullptr, snapshot);
        AppendRecord(seed, true, true, snapshot.Bytes());
        // Despawn and shutdown come last: the records before them need the object, and nothing
        // useful can follow the end of the session.
        AppendRecord(seed, true, false, WireProtocol::Encode(WireProtocol::Despawn{NetworkId{1}}));
        AppendRecord(seed, true, false,
                     WireProtocol::Encode(WireProtocol::ShutdownNotice{ShutdownReason::Ok}));
        seeds.push_back(seed);
    }
    // Both, interleaved, with a second spawn to the client.
    {
        std::vector<std::uint8_t> seed;
        WireProtocol::Spawn spawn;
        // Id 1 is already in use by the target spawned during setup. The input authority is left
        // at its default here.
        spawn.Id = NetworkId{2};
        spawn.Template = NetworkPrefabTable::IdOf(kTemplate);
        spawn.SpawnTick = Tick(11);
        spawn.StateTick = Tick(11);
        spawn.Words.assign(TargetWords(), 0u);
        AppendRecord(seed, true, false, WireProtocol::Encode(spawn));
        AppendRecord(seed, false, false, call(0, echo));
        AppendRecord(seed, true, false, call(0, echo));
        AppendRecord(seed, false, true, WireProtocol::Encode(input));
        seeds.push_back(seed);
    }
    return seeds;
}

} // namespace Vantrel::Platform::Net::Fuzzing
