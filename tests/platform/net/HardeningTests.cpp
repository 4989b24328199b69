/*
 * Sends malformed, misplaced or oversized messages to a running peer through a RawPeer and checks
 * how the receiver answers. One part plays a client against a real server: each row of a table
 * builds one message, which the parameterised test sends after a normal handshake. The other part
 * plays the server by hand and sends a real client spawns, snapshots and calls. In both, the
 * handshake has to finish before the message under test goes out, and the probe's journal shows
 * whether a call ran. The argument payloads come from shared builders that can replace a single
 * field and leave the rest sound.
 */
#include "NetTestSupport.h"
#include "RawPeer.h"

#include "platform/net/ByteWriter.h"
#include "platform/net/SnapshotCodec.h"
#include "platform/net/StateFrame.h"
#include "platform/net/WireProtocol.h"

#include <algorithm>
#include <array>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// Wraps a payload that is already serialised, so a test can pair any object id and any two indices
// with bytes of its choice. Nothing is checked here; judging the result is the receiver's task.
std::vector<std::uint8_t> RpcCall(NetworkId id, std::uint16_t behaviour, std::uint16_t rpc,
                                  std::vector<std::uint8_t> payload)
{
    WireProtocol::RpcCall call;
    call.Id = id;
    call.Behaviour = behaviour;
    call.Rpc = rpc;
    call.Payload = std::move(payload);
    return WireProtocol::Encode(call);
}

// The arguments of Probe::RPC_Args (index 9), with one of them damaged by `damage`.
std::vector<std::uint8_t> ArgsPayload(const std::function<void(ByteWriter&, int field)>& write)
{
    ByteWriter writer;
    // The six fields are written in order with nothing added between them, so the callback alone
    // decides which bytes stand at each place.
    for (int field = 0; field < 6; ++field)
    {
        write(writer, field);
    }
    return writer.Take();
}

// Writes a valid value for one field. The cases have to keep the order and types of the parameters
// of the call at index 9; an index outside 0 to 5 writes nothing.
void SoundArgument(ByteWriter& writer, int field)
{
    switch (field)
    {
    case 0:
        RpcArgCodec<std::string>::Write(writer, "text");
        break;
    case 1:
        RpcArgCodec<std::int32_t>::Write(writer, 1);
        break;
    case 2:
        RpcArgCodec<bool>::Write(writer, true);
        break;
    case 3:
        RpcArgCodec<ProbeRecord>::Write(writer, ProbeRecord{});
        break;
    case 4:
        RpcArgCodec<std::vector<std::int32_t>>::Write(writer, {1, 2});
        break;
    case 5:
        RpcArgCodec<ProbeState>::Write(writer, ProbeState::Running);
        break;
    }
}

// Replaces exactly one of the six arguments: with damagedField 2, fields 0 and 1 are sound, then
// comes whatever `damage` writes, then sound fields 3 to 5. A refusal can so be put down to that
// one field. The lambda may capture by reference because ArgsPayload has finished with it before
// this function returns.
std::vector<std::uint8_t> DamagedArgs(int damagedField, const std::function<void(ByteWriter&)>& damage)
{
    return ArgsPayload(
        [&](ByteWriter& writer, int field)
        {
            if (field == damagedField)
            {
                damage(writer);
            }
            else
            {
                SoundArgument(writer, field);
            }
        });
}

// One row of the table. `message` is a function rather than ready bytes because the probe's id is
// known only once the server has spawned it inside the test.
struct HostileCase
{
    const char* name;
    TransportChannel channel;
    std::function<std::vector<std::uint8_t>(NetworkId probe)> message;
    // Whether the server is expected to cut the sender off. A false value stands for a message
    // that is ignored or refused while the connection stays.
    bool dropped;
    bool refused = false; // a sound call that the sender may not make
};

class HostileClientTest : public LoopbackSession, public ::testing::WithParamInterface<HostileCase>
{
};

// The same checks run for every row: the connection and refusal counters, the player count, the
// probe's journal, and whether an honest client still gets new state. Each row has its own
// fixture, so nothing carries over from one row to the next.
TEST_P(HostileClientTest, TheServerSurvivesAndDropsOnlyDeliberateDamage)
{
    const HostileCase& c = GetParam();
    Peer& server = AddPeer(GameMode::Server);
    Step();
    Peer& honest = JoinClient();
    NetworkObject* object = server.runner->Spawn(*_template);
    Probe& probe = *object->GetComponent<Probe>();

    // The raw peer has no runner, so the test pumps it itself, inside the StepUntil conditions and
    // once more after the fixed steps.
    RawPeer hostile(_network->CreateTransport());
    std::string error;
    ASSERT_EQ(hostile.Transport().Connect(TransportEndpoint{"eu", "room", {}}, error), ShutdownReason::Ok);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      hostile.Pump();
                      return hostile.connected;
                  }),
              0);
    // A correct Hello comes first, so the message under test arrives from an admitted player. A
    // bad first message is a separate test further down.
    hostile.Send(TransportChannel::Reliable,
                 WireProtocol::Encode(WireProtocol::Hello{WireProtocol::kVersion, "room", "eu", {}}));
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      hostile.Pump();
                      return hostile.Saw(WireProtocol::MessageType::Welcome);
                  }),
              0);
    // The honest client and the raw peer make two. A peer started as GameMode::Server adds no
    // player of its own.
    ASSERT_EQ(server.runner->ActivePlayers().size(), 2u);
    // Both counters are read after the joins, so the checks below compare differences and do not
    // depend on what the handshakes counted.
    const auto droppedBefore = server.runner->GetStatistics().DroppedConnections;
    const auto refusedBefore = server.runner->GetStatistics().RefusedRpcs;

    hostile.Send(c.channel, c.message(object->Id()));
    // A fixed number of steps instead of a wait for a condition, because some rows expect that
    // nothing happens, and there is no event to wait for then.
    Step(20);
    hostile.Pump();
    EXPECT_EQ(server.runner->GetStatistics().DroppedConnections, droppedBefore + (c.dropped ? 1 : 0));
    EXPECT_EQ(server.runner->ActivePlayers().size(), c.dropped ? 1u : 2u);
    // Refusing and dropping are separate outcomes. CallFromAPeerNotAmongTheSources raises this
    // counter by 1 and leaves two players; a dropped row raises the other counter by 1 and leaves
    // one player.
    EXPECT_EQ(server.runner->GetStatistics().RefusedRpcs, refusedBefore + (c.refused ? 1 : 0));
    if (c.dropped)
    {
        EXPECT_GE(StepUntil(
                      [&]
                      {
                          hostile.Pump();
                          return hostile.disconnected;
                      }),
                  0);
        EXPECT_EQ(honest.callbacks->left.size(), 1u) << "the others learn that the sender left";
    }
    EXPECT_TRUE(probe.journal->calls.empty()) << "nothing damaged or refused runs";
    // The session goes on for everybody else.
    probe.Counter = 5;
    Step(10);
    // The value is read from the honest client's own copy, so this passes only if the server still
    // ticks and still replicates.
    EXPECT_EQ(ProbeOf(*honest.runner, object->Id())->Counter, 5);
    EXPECT_TRUE(server.runner->IsRunning());
}

// Gives the lambdas below a vector to return, since a lambda without a stated return type cannot
// deduce one from a bare braced list. Bytes({}) is a message without even a type byte.
std::vector<std::uint8_t> Bytes(std::initializer_list<std::uint8_t> bytes)
{
    return bytes;
}

// Three rows expect the connection to survive: the call for an unknown object, the call the sender
// may not make, and the inputs far ahead. The others expect it to be dropped. Row names become
// part of the test names, so they must be unique and hold only letters, digits and underscores.
const HostileCase kHostileCases[] = {
    {"Garbage", TransportChannel::Reliable,
     [](NetworkId) {
         return Bytes({0xFF, 1, 2, 3});
     },
     true},
    {"Empty", TransportChannel::Reliable, [](NetworkId) { return Bytes({}); }, true},
    {"EmptyUnreliable", TransportChannel::Unreliable, [](NetworkId) { return Bytes({}); }, true},
    {"SecondHello", TransportChannel::Reliable,
     [](NetworkId) {
         // This Hello equals the one that admitted the peer. Its content is valid; sending it a
         // second time is what costs the connection.
         return WireProtocol::Encode(WireProtocol::Hello{WireProtocol::kVersion, "room", "eu", {}});
     },
     true},
    {"ServerOnlyMessage", TransportChannel::Reliable,
     [](NetworkId id) { return WireProtocol::Encode(WireProtocol::Despawn{id}); }, true},
    {"TruncatedCall", TransportChannel::Reliable,
     [](NetworkId id)
     {
         auto bytes = RpcCall(id, 0, 9, ArgsPayload(SoundArgument));
         // The call is encoded whole and then cut, so every byte up to the cut is what a correct
         // sender would have written.
         bytes.resize(bytes.size() - 3);
         return bytes;
     },
     true},
    {"CallForAnUnknownObject", TransportChannel::Reliable,
     [](NetworkId) { return RpcCall(NetworkId{999}, 0, 8, {}); }, false},
    {"CallOfAnUnknownBehaviour", TransportChannel::Reliable,
     [](NetworkId id) { return RpcCall(id, 5, 0, {}); }, true},
    {"CallOfAnUnknownIndex", TransportChannel::Reliable, [](NetworkId id) { return RpcCall(id, 0, 77, {}); },
     true},
    {"OversizedText", TransportChannel::Reliable,
     [](NetworkId id)
     {
         // One byte over the limit, which tests the boundary itself. The text is plain ASCII, so
         // its encoding gives no second reason to refuse it.
         return RpcCall(
             id, 0, 9,
             DamagedArgs(0, [](ByteWriter& w) { w.WriteString(std::string(kMaxTextBytes + 1, 'x')); }));
     },
     true},
    {"InvalidUtf8", TransportChannel::Reliable,
     [](NetworkId id)
     { return RpcCall(id, 0, 9, DamagedArgs(0, [](ByteWriter& w) { w.WriteString("\xC0\xAF"); })); },
     true},
    {"BoolOtherThanZeroOrOne", TransportChannel::Reliable,
     [](NetworkId id) { return RpcCall(id, 0, 9, DamagedArgs(2, [](ByteWriter& w) { w.WriteU32(2); })); },
     true},
    {"EnumOutOfRange", TransportChannel::Reliable,
     [](NetworkId id) { return RpcCall(id, 0, 9, DamagedArgs(5, [](ByteWriter& w) { w.WriteU32(7); })); },
     true},
    {"OversizedArray", TransportChannel::Reliable,
     [](NetworkId id)
     { return RpcCall(id, 0, 9, DamagedArgs(4, [](ByteWriter& w) { w.WriteVarU32(1u << 30); })); },
     true},
    {"BytesLeftOver", TransportChannel::Reliable,
     [](NetworkId id)
     {
         auto payload = ArgsPayload(SoundArgument);
         // All six arguments are sound, so this is caught only by checking that nothing remains
         // after the last one. The byte is added before encoding and is therefore part of the
         // payload, not a tail behind the message.
         payload.push_back(0);
         return RpcCall(id, 0, 9, payload);
     },
     true},
    {"CallFromAPeerNotAmongTheSources", TransportChannel::Reliable,
     [](NetworkId id) { return RpcCall(id, 0, 2, {}); }, false, true},
    {"TooManyInputs", TransportChannel::Unreliable,
     [](NetworkId)
     {
         WireProtocol::InputPacket packet;
         packet.FirstTick = Tick(1);
         // One input more than a packet may hold. The entries are default ones, so the count is
         // the only thing wrong.
         packet.Inputs.resize(WireProtocol::kMaxInputsPerPacket + 1);
         return WireProtocol::Encode(packet);
     },
     true},
    {"OversizedInput", TransportChannel::Unreliable,
     [](NetworkId)
     {
         // The packet is written field by field so that its one input can claim a size above
         // kCapacity.
         ByteWriter writer;
         writer.WriteU8(static_cast<std::uint8_t>(WireProtocol::MessageType::Input));
         for (int i = 0; i < 4; ++i)
         {
             writer.WriteVarU32(1);
         }
         writer.WriteU16(0);
         writer.WriteVarU32(1);
         writer.WriteU8(1);
         // The size and the number of bytes after it agree, both kCapacity + 1, so the input is
         // complete and its excess size is what is tested.
         writer.WriteU8(NetworkInput::kCapacity + 1);
         writer.WriteBytes(std::vector<std::uint8_t>(NetworkInput::kCapacity + 1, 0));
         return writer.Take();
     },
     true},
    {"InputsFarAheadAreIgnored", TransportChannel::Unreliable,
     [](NetworkId)
     {
         WireProtocol::InputPacket packet;
         // This tick lies 255 below the largest signed 32-bit value, so the three inputs do not
         // run past the end of the range. The packet is well formed, which is why the sender keeps
         // its connection.
         packet.AckTick = Tick(0x7FFFFF00);
         packet.FirstTick = Tick(0x7FFFFF00);
         packet.Inputs.resize(3);
         packet.Inputs[0].Set(std::int32_t{1});
         return WireProtocol::Encode(packet);
     },
     false},
    {"SnapshotFromAClient", TransportChannel::Unreliable,
     [](NetworkId)
     {
         ByteWriter writer;
         // The header comes from the normal writer; what is under test is that a client sends a
         // snapshot at all.
         WireProtocol::WriteHeader(writer, WireProtocol::SnapshotHeader{Tick(5), Tick(0), 0, 0, 0});
         writer.WriteVarU32(0);
         writer.WriteVarU32(0);
         return writer.Take();
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Loopback, HostileClientTest, ::testing::ValuesIn(kHostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A peer whose very first message is bad must be cut off before it counts as a player, so there is
// neither an active player nor a join callback.
TEST_F(LoopbackSession, AHostileHelloIsRefusedWithoutAdmission)
{
    Peer& server = AddPeer(GameMode::Server);
    Step();
    RawPeer hostile(_network->CreateTransport());
    std::string error;
    ASSERT_EQ(hostile.Transport().Connect(TransportEndpoint{"eu", "room", {}}, error), ShutdownReason::Ok);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      hostile.Pump();
                      return hostile.connected;
                  }),
              0);
    // Written by hand to get a name past the limit. The version is the current one, so the refusal
    // does not come from a version mismatch.
    ByteWriter writer;
    writer.WriteU8(static_cast<std::uint8_t>(WireProtocol::MessageType::Hello));
    writer.WriteU16(WireProtocol::kVersion);
    writer.WriteString(std::string(WireProtocol::kMaxNameBytes + 1, 'r')); // an oversized session name
    writer.WriteString("eu");
    writer.WriteVarU32(0);
    hostile.Send(TransportChannel::Reliable, writer.Take());
    EXPECT_GE(StepUntil(
                  [&]
                  {
                      hostile.Pump();
                      return hostile.disconnected;
                  }),
              0);
    EXPECT_TRUE(server.runner->ActivePlayers().empty());
    EXPECT_TRUE(server.callbacks->joined.empty());
}

// ---- a hostile server
// -----------------------------------------------------------------------------------------

class HostileServerTest : public LoopbackSession
{
protected:
    // Plays the server's side until the client runs. The raw peer has to listen before the client
    // is added, because a client that finds no session fails at once, and the Welcome may go out
    // only after the client's Hello has come in.
    void SetUp() override
    {
        LoopbackSession::SetUp();
        UseNetwork({});
        _fake = std::make_unique<RawPeer>(_network->CreateTransport());
        std::string error;
        ASSERT_EQ(_fake->Transport().Listen(TransportEndpoint{"eu", "room", {}}, 4, error),
                  ShutdownReason::Ok);
        _client = &AddPeer(GameMode::Client);
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          _fake->Pump();
                          return _fake->Saw(WireProtocol::MessageType::Hello);
                      }),
                  0);
        WireProtocol::Welcome welcome;
        welcome.LocalPlayer = PlayerRef::FromRaw(1);
        welcome.ServerTick = Tick(10);
        welcome.MaxPlayers = 4;
        welcome.SessionName = "room";
        welcome.Region = "eu";
        welcome.Players = {PlayerRef::FromRaw(1)};
        _fake->Send(TransportChannel::Reliable, WireProtocol::Encode(welcome));
        ASSERT_GE(StepUntil([&] { return _client->runner->IsRunning(); }), 0);
        _probeWords = ProbeWordCount();
    }
    // The raw peer is released after the base class has cleaned up, so its transport still exists
    // while the session is taken down.
    void TearDown() override
    {
        LoopbackSession::TearDown();
        _fake.reset();
    }

    // Asks the template for the length, so that word vectors still fit when Probe gains a
    // property.
    std::size_t ProbeWordCount() const { return _template->GetComponent<Probe>()->StateWordCount(); }

    // The words are taken as they are, without a check of their number, so a test can send a state
    // that does not fit the template.
    WireProtocol::Spawn SpawnOf(NetworkId id, std::vector<std::uint32_t> words) const
    {
        WireProtocol::Spawn spawn;
        spawn.Id = id;
        spawn.Template = NetworkPrefabTable::IdOf("Probe");
        spawn.StateTick = Tick(10);
        spawn.Words = std::move(words);
        return spawn;
    }

    // Sends the state of one object as a snapshot made from this frame alone. Callers raise the
    // tick each time (11, 12, 13), so no snapshot is older than the one before it.
    void SendSnapshot(Tick tick, NetworkId id, const std::vector<std::uint32_t>& words)
    {
        StateFrame frame;
        frame.Append(id, words);
        ByteWriter writer;
        WireProtocol::WriteHeader(writer, WireProtocol::SnapshotHeader{tick, Tick(0), 0, 0, 1});
        SnapshotCodec::Encode(frame, nullptr, writer);
        _fake->Send(TransportChannel::Unreliable, writer.Take());
    }

    std::unique_ptr<RawPeer> _fake;
    Peer* _client = nullptr;
    std::size_t _probeWords = 0;
};

// Goes through spawns, snapshots and calls in turn. Each stage ends with a sound message that must
// take effect, so a client that had merely stopped listening would fail as well.
TEST_F(HostileServerTest, DamagedStateNeverReachesTheObjects)
{
    NetworkRunner& runner = *_client->runner;
    std::vector<std::uint32_t> words(_probeWords, 0);
    // A spawn whose words do not fit the object, and one with a state value out of range.
    _fake->Send(TransportChannel::Reliable, WireProtocol::Encode(SpawnOf(NetworkId{1}, {1, 2, 3})));
    auto badEnum = words;
    // The length is right this time; word 2 holds the probe's State, and 9 is no value of that
    // enum.
    badEnum[2] = 9;
    _fake->Send(TransportChannel::Reliable, WireProtocol::Encode(SpawnOf(NetworkId{2}, badEnum)));
    Step(3);
    EXPECT_TRUE(runner.SpawnedObjects().empty());
    // One for the spawn of the wrong length and one for the bad enum value.
    EXPECT_EQ(runner.GetStatistics().MalformedPackets, 2u);

    words[0] = 41;
    _fake->Send(TransportChannel::Reliable, WireProtocol::Encode(SpawnOf(NetworkId{3}, words)));
    _fake->Send(TransportChannel::Reliable, WireProtocol::Encode(SpawnOf(NetworkId{3}, words))); // repeated
    Step(3);
    ASSERT_EQ(runner.SpawnedObjects().size(), 1u);
    Probe& probe = *ProbeOf(runner, NetworkId{3});
    EXPECT_EQ(probe.Counter, 41);

    // Snapshots: garbage, an out-of-range value, an oversized string length, then a sound one.
    _fake->Send(TransportChannel::Unreliable,
                Bytes({static_cast<std::uint8_t>(WireProtocol::MessageType::Snapshot), 0xFF, 0xFF, 0xFF}));
    auto badState = words;
    // The counter in word 0 changes together with the bad word, so a state applied in part would
    // show: 42 from this snapshot, 43 from the one with the long label.
    badState[0] = 42;
    badState[2] = 3;
    SendSnapshot(Tick(11), NetworkId{3}, badState);
    auto longLabel = words;
    longLabel[0] = 43;
    longLabel[3] = 1000;
    SendSnapshot(Tick(12), NetworkId{3}, longLabel);
    Step(3);
    EXPECT_EQ(probe.Counter, 41) << "refused states are not applied";
    EXPECT_EQ(probe.State, ProbeState::Idle);
    auto sound = words;
    sound[0] = 44;
    SendSnapshot(Tick(13), NetworkId{3}, sound);
    Step(3);
    EXPECT_EQ(probe.Counter, 44);

    // Remote procedure calls with damaged arguments or for things that do not exist.
    _fake->Send(TransportChannel::Reliable,
                RpcCall(NetworkId{3}, 0, 9, DamagedArgs(5, [](ByteWriter& w) { w.WriteU32(99); })));
    // The object exists but has no behaviour 3; the call after it names an object that was not
    // spawned at all.
    _fake->Send(TransportChannel::Reliable, RpcCall(NetworkId{3}, 3, 0, {}));
    _fake->Send(TransportChannel::Reliable, RpcCall(NetworkId{77}, 0, 0, {}));
    _fake->Send(TransportChannel::Reliable, Bytes({0xEE, 0xEE}));
    Step(3);
    EXPECT_TRUE(probe.journal->calls.empty());
    _fake->Send(TransportChannel::Reliable, RpcCall(NetworkId{3}, 0, 9, ArgsPayload(SoundArgument)));
    Step(3);
    // Exactly one entry: the sound call ran, and none of the refused ones was kept and run later.
    EXPECT_EQ(probe.journal->calls, std::vector<std::string>{"Args"});
    EXPECT_TRUE(runner.IsRunning());
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
