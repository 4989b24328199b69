/*
 * Floods a loopback server from one hand-made peer and checks that the excess is dropped, that a
 * peer far past a limit is disconnected and that two honest players notice nothing. StartSession
 * builds the whole session, FloodFrame sends bursts and steps one frame, and the outcome is read
 * from the probes' journals, the statistics and the log. The FloodGuard tests at the end need no
 * session: they hand the guard its times directly, so its one-second windows can be followed by
 * number.
 */
#include "NetTestSupport.h"
#include "RawPeer.h"

#include "platform/net/FloodGuard.h"
#include "platform/net/WireProtocol.h"

#include <algorithm>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// Written by hand, so this number and the next have to follow any change in the order of Probe's
// procedures.
constexpr std::uint16_t kAnyToStateAuthority = 6; // Probe::RPC_Any_SA

constexpr std::uint16_t kAnyToAll = 8; // Probe::RPC_Any_All

std::vector<std::uint8_t> CallToServer(NetworkId id, std::uint16_t rpc = kAnyToStateAuthority)
{
    WireProtocol::RpcCall call;
    call.Id = id;
    // The payload is left empty, so the call carries no arguments.
    call.Behaviour = 0;
    call.Rpc = rpc;
    return WireProtocol::Encode(call);
}

std::vector<std::uint8_t> InputPacket(int inputs)
{
    WireProtocol::InputPacket packet;
    // Each packet starts at tick 1 however late it is sent. The flood works by its volume; its
    // inputs are not meant to be played.
    packet.FirstTick = Tick(1);
    ProbeInput record;
    for (int i = 0; i < inputs; ++i)
    {
        NetworkInput input;
        input.Set(record);
        packet.Inputs.push_back(input);
    }
    return WireProtocol::Encode(packet);
}

// A server with two honest players, each driving a probe, and a hand-made peer that floods it.
class FloodTest : public LoopbackSession
{
protected:
    void StartSession(const FloodLimits& limits)
    {
        // The limits go in through the callback, because they are part of the start arguments and
        // have to be set before the server starts.
        _server = &AddPeer(GameMode::Server, 4, "room", [&](StartGameArgs& args) { args.Flood = limits; });
        Step();
        for (int i = 0; i < 2; ++i)
        {
            // Each client joins before its object is spawned, since Spawn needs the client's
            // LocalPlayer to make it the one whose input drives the probe.
            _honest.push_back(&JoinClient());
            NetworkObject* object = _server->runner->Spawn(*_template, Vector3(), std::nullopt,
                                                           _honest.back()->runner->LocalPlayer());
            ASSERT_NE(object, nullptr);
            _owned.push_back(object->Id());
        }
        // Spawned for no player. It is the target of the flooder's calls, so its journal of calls
        // stays apart from the honest probes.
        _world = _server->runner->Spawn(*_template)->Id();
        _flooder = std::make_unique<RawPeer>(_network->CreateTransport());
        std::string error;
        ASSERT_EQ(_flooder->Transport().Connect(TransportEndpoint{"eu", "room", {}}, error),
                  ShutdownReason::Ok);
        // StepUntil gives a negative number when the condition was not met in time.
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          _flooder->Pump();
                          return _flooder->connected;
                      }),
                  0);
        // The connection alone makes no player. The Hello has to name the same room and region as
        // the server, and Welcome confirms it.
        _flooder->Send(TransportChannel::Reliable,
                       WireProtocol::Encode(WireProtocol::Hello{WireProtocol::kVersion, "room", "eu", {}}));
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          _flooder->Pump();
                          return _flooder->Saw(WireProtocol::MessageType::Welcome);
                      }),
                  0);
        // Let the honest clients' input clocks settle before anything is measured.
        Step(60);
        // Two honest players and the flooder, which is let in like anyone else before it
        // misbehaves.
        ASSERT_EQ(_server->runner->ActivePlayers().size(), 3u);
    }

    struct Burst
    {
        TransportChannel channel;
        std::vector<std::uint8_t> message;
        int count;
    };

    // Sends the bursts (until the flooder is dropped), then steps one frame.
    void FloodFrame(const std::vector<Burst>& bursts)
    {
        for (const Burst& burst : bursts)
        {
            for (int i = 0; i < burst.count && !_flooder->disconnected; ++i)
            {
                // The messages are only handed over here and flushed once after the loops, so the
                // whole burst is on its way before the server's next step.
                _flooder->Transport().Send(_flooder->connection, burst.channel, burst.message);
            }
        }
        _flooder->Transport().Flush();
        Step();
        // Pumped after the step to pick up what the server did in it. A disconnect seen here stops
        // the sending in later frames, while the stepping goes on.
        _flooder->Pump();
    }

    // Counts from the start of the session, so tests take the difference from an earlier value.
    std::size_t CallsRun() const { return ProbeOf(*_server->runner, _world)->journal->calls.size(); }

    std::optional<ShutdownReason> NoticeToFlooder() const
    {
        for (const TransportEvent& event : _flooder->received)
        {
            ByteReader reader(event.Data);
            WireProtocol::MessageType type{};
            WireProtocol::ShutdownNotice notice;
            // The order matters: ReadType moves the reader past the type, and Decode goes on from
            // there. The first notice that decodes is returned; with none the result is nullopt.
            if (WireProtocol::ReadType(reader, type) && type == WireProtocol::MessageType::Shutdown &&
                WireProtocol::Decode(reader, notice))
            {
                return notice.Reason;
            }
        }
        return std::nullopt;
    }

    // Every tick the server simulated in [from, to] ran each honest probe with that tick's own input.
    void ExpectHonestInputsEveryTick(std::int32_t from, std::int32_t to) const
    {
        for (NetworkId id : _owned)
        {
            const auto& inputs = ProbeOf(*_server->runner, id)->journal->inputs;
            for (std::int32_t tick = from; tick <= to; ++tick)
            {
                // Both ends of the range are included. A missing entry means that the tick ran
                // without input; a wrong value means that it ran with another tick's input, since
                // the honest clients put the tick number into the record.
                const auto it = std::find_if(inputs.begin(), inputs.end(),
                                             [&](const auto& entry) { return entry.first == tick; });
                ASSERT_NE(it, inputs.end()) << "no input for tick " << tick;
                EXPECT_EQ(it->second, tick);
            }
        }
    }

    // The peers belong to the session; the fixture only points at them.
    Peer* _server = nullptr;
    std::vector<Peer*> _honest;
    std::vector<NetworkId> _owned;
    NetworkId _world;
    std::unique_ptr<RawPeer> _flooder;
};

TEST_F(FloodTest, CallsPastTheCapAreDroppedAndLoggedOncePerSecond)
{
    StartSession(FloodLimits{20, 0, 0, 4});
    const std::size_t before = CallsRun();
    // 50 and 10 calls fall into the same second: 20 run and 40 are dropped. The last of the four
    // limits is the factor for disconnecting, so the line lies at 4 x 20 = 80 and a peer with 60
    // calls stays.
    FloodFrame({{TransportChannel::Reliable, CallToServer(_world), 50}});
    FloodFrame({{TransportChannel::Reliable, CallToServer(_world), 10}});

    EXPECT_EQ(CallsRun() - before, 20u) << "the cap's worth of calls runs, the rest is dropped";
    EXPECT_EQ(_server->runner->GetStatistics().FloodDropped, 40u);
    EXPECT_EQ(std::count_if(_logs->begin(), _logs->end(),
                            [](const std::string& line)
                            { return line.find("past the limit of calls per second") != std::string::npos; }),
              1)
        << "one line for the window, not one per message";
    EXPECT_FALSE(_flooder->disconnected);
    EXPECT_EQ(_server->runner->ActivePlayers().size(), 3u);

    // A new second, a new allowance.
    Step(60);
    FloodFrame({{TransportChannel::Reliable, CallToServer(_world), 5}});
    // 20 from the first second and all 5 from the new one.
    EXPECT_EQ(CallsRun() - before, 25u);
}

TEST_F(FloodTest, AFloodOfOneCallDoesNotCrowdOutTheSameLinksOtherCalls)
{
    StartSession(FloodLimits{20, 0, 0, 4});
    const auto runs = [&](const char* name)
    {
        const auto& calls = ProbeOf(*_server->runner, _world)->journal->calls;
        return std::count_if(calls.begin(), calls.end(),
                             [&](const std::string& call) { return call.starts_with(name); });
    };
    // Twice the cap of one call, and behind it calls of another kind (as a player's ready report would come
    // behind its own flood), in each of two seconds.
    for (int second = 1; second <= 2; ++second)
    {
        // The 5 calls are sent behind the 40 on purpose: with one common count the cap would be
        // used up before they came. Together they are 45, under the disconnect line of 80.
        FloodFrame({{TransportChannel::Reliable, CallToServer(_world), 40},
                    {TransportChannel::Reliable, CallToServer(_world, kAnyToAll), 5}});
        // With the step inside FloodFrame this makes 61 ticks, so the next burst falls into a new
        // second.
        Step(60);
        EXPECT_FALSE(_flooder->disconnected) << "under the line for all calls together";
        EXPECT_EQ(runs("Any_SA"), 20 * second) << "the flooded call is held to its cap";
        EXPECT_EQ(runs("Any_All"), 5 * second) << "every call of the other kind ran";
    }
}

struct FarPastCase
{
    const char* name;
    FloodLimits limits;
    TransportChannel channel;
    int inputsPerPacket; // 0: a call
    // Messages in one frame, each of them holding inputsPerPacket inputs unless it is a call.
    int perFrame;
};

class FarPastTest : public FloodTest, public ::testing::WithParamInterface<FarPastCase>
{
};

TEST_P(FarPastTest, APeerFarPastACapIsDisconnectedWithTheReasonWhileTheOthersPlayOn)
{
    const FarPastCase& c = GetParam();
    StartSession(c.limits);
    const std::vector<std::uint8_t> message =
        c.inputsPerPacket == 0 ? CallToServer(_world) : InputPacket(c.inputsPerPacket);
    // The next tick to be simulated, so the range covers just the frames of this test: 30 with
    // flood and 30 after it, 60 in all.
    const std::int32_t from = _server->runner->Tick().Raw + 1;
    for (int frame = 0; frame < 30; ++frame)
    {
        FloodFrame({{c.channel, message, c.perFrame}});
    }
    // Gives the notice and the disconnect time to reach the flooder before it is pumped for the
    // last time.
    Step(30);
    _flooder->Pump();
    const std::int32_t to = _server->runner->Tick().Raw;

    EXPECT_TRUE(_flooder->disconnected);
    EXPECT_EQ(NoticeToFlooder(), ShutdownReason::TooManyMessages);
    EXPECT_EQ(_server->runner->ActivePlayers().size(), 2u);
    EXPECT_TRUE(std::any_of(_logs->begin(), _logs->end(),
                            [](const std::string& line)
                            { return line.find("far past the limit") != std::string::npos; }));
    EXPECT_EQ(to - from + 1, 60) << "the server ticked on at its rate";
    ExpectHonestInputsEveryTick(from, to);
    for (Peer* peer : _honest)
    {
        EXPECT_TRUE(peer->runner->IsRunning());
    }
}

// Each case is meant to cross one line. 100 calls a frame pass 4 x 20 = 80, and 600 input packets
// pass 4 x 120 = 480, both in the first frame. In the bytes case the input cap is 100000, which
// the 200 x 30 = 6000 packets do not come near, so it is the byte limit that has to act.
INSTANTIATE_TEST_SUITE_P(Loopback, FarPastTest,
                         ::testing::Values(FarPastCase{"Calls", FloodLimits{20, 0, 0, 4},
                                                       TransportChannel::Reliable, 0, 100},
                                           FarPastCase{"InputPackets", FloodLimits{0, 120, 0, 4},
                                                       TransportChannel::Unreliable, 1, 600},
                                           FarPastCase{"Bytes", FloodLimits{0, 100000, 60000, 4},
                                                       TransportChannel::Unreliable, 32, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FloodTest, ASteadyFloodUnderTheDisconnectLineLeavesTheOthersTicksAndInputsAlone)
{
    // At 60 frames a second the flooder sends 60 calls and 240 input packets per second. That is
    // twice the caps of 30 and 120, but only half of the disconnect lines of 120 and 480.
    StartSession(FloodLimits{30, 120, 0, 4});
    const std::int32_t from = _server->runner->Tick().Raw + 1;
    const std::size_t before = CallsRun();
    // Twice the call cap and twice the input cap, for four seconds.
    for (int frame = 0; frame < 240; ++frame)
    {
        FloodFrame({{TransportChannel::Reliable, CallToServer(_world), 1},
                    {TransportChannel::Unreliable, InputPacket(1), 4}});
    }
    const std::int32_t to = _server->runner->Tick().Raw;

    EXPECT_FALSE(_flooder->disconnected);
    EXPECT_EQ(to - from + 1, 240);
    // Four seconds of flood need not start on a window's edge and can touch five windows, so up to
    // 5 x 30 = 150 calls may run.
    EXPECT_LE(CallsRun() - before, 5u * 30u) << "at most the cap's worth per started second";
    EXPECT_GT(_server->runner->GetStatistics().FloodDropped, 0u);
    ExpectHonestInputsEveryTick(from, to);
}

TEST(FloodGuardTest, EachCapCountsItsOwnKindAndTheBytesOfAll)
{
    // The limits are calls, inputs, bytes and the factor for disconnecting; the second argument is
    // the tick rate.
    FloodGuard guard(FloodLimits{2, 3, 100, 4}, 60);
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Call, 10, 0.0), FloodGuard::Verdict::Accept);
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Call, 10, 0.1), FloodGuard::Verdict::Accept);
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Call, 10, 0.2), FloodGuard::Verdict::Drop);
    EXPECT_STREQ(guard.LastLimitName(), "calls");
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Input, 10, 0.3), FloodGuard::Verdict::Accept) << "another kind";
    // Four messages of 10 bytes came before, so these 70 bring the bytes offered to 110, past the
    // cap of 100. The 400 in the next message bring them to 510, past the line of 4 x 100.
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Other, 70, 0.4), FloodGuard::Verdict::Drop) << "100 bytes passed";
    EXPECT_STREQ(guard.LastLimitName(), "bytes");
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Other, 400, 0.5), FloodGuard::Verdict::Disconnect);
    // One second after the first message everything counts from zero again, even after a
    // Disconnect verdict.
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Call, 10, 1.0), FloodGuard::Verdict::Accept) << "a new window";
}

TEST(FloodGuardTest, EachKindOfCallHasTheCapAndAllCallsTogetherTheDisconnectLine)
{
    FloodGuard guard(FloodLimits{2, 0, 0, 4}, 60);
    const std::uint32_t flooded = 6;
    const std::uint32_t other = (1u << 16) | 6u; // the same procedure on another behaviour
    // The fourth argument is the key by which calls are counted, so each key gets its own two
    // before the third is dropped.
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Call, 10, 0.0, flooded), FloodGuard::Verdict::Accept);
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Call, 10, 0.0, flooded), FloodGuard::Verdict::Accept);
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Call, 10, 0.1, flooded), FloodGuard::Verdict::Drop);
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Call, 10, 0.2, other), FloodGuard::Verdict::Accept);
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Call, 10, 0.2, other), FloodGuard::Verdict::Accept);
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Call, 10, 0.2, other), FloodGuard::Verdict::Drop);
    // Eight calls of all kinds are the line; many kinds of call do not widen it.
    for (std::uint32_t key = 100; key < 102; ++key)
    {
        EXPECT_EQ(guard.Admit(FloodGuard::Kind::Call, 10, 0.3, key), FloodGuard::Verdict::Accept);
    }
    // The ninth call. Its key 200 is new and has its own cap unused, yet the total is past 4 x 2 =
    // 8. The two dropped calls count towards that total; without them this would be only the
    // seventh.
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Call, 10, 0.4, 200), FloodGuard::Verdict::Disconnect);
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Call, 10, 1.0, flooded), FloodGuard::Verdict::Accept)
        << "a new window";
}

TEST(FloodGuardTest, TheDefaultInputCapFollowsTheTickRate)
{
    FloodGuard guard(FloodLimits{}, 30);
    // With no limits given and 30 ticks a second, 480 input packets fit into one window, 16 for
    // each tick, and the next is dropped. All have the same time, so no new window can open in
    // between.
    for (int i = 0; i < 480; ++i)
    {
        // ASSERT stops at the first failure instead of reporting up to 480 of them.
        ASSERT_EQ(guard.Admit(FloodGuard::Kind::Input, 100, 0.5), FloodGuard::Verdict::Accept) << i;
    }
    EXPECT_EQ(guard.Admit(FloodGuard::Kind::Input, 100, 0.5), FloodGuard::Verdict::Drop);
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
