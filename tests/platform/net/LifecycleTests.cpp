/*
 * Runs whole sessions inside one process, over a simulated network, and checks what each peer sees
 * as runners start, join, are refused, spawn and despawn objects, load scenes and shut down. Peers
 * advance only when a test calls Step or StepUntil, so a check made without a step in between
 * tests an immediate effect, and one made after steps tests what has travelled to another peer.
 * Probe components record what happened to them in a journal, and the peers' callbacks record
 * joins, leaves and failures. Where a runner would not send the message a test needs, a RawPeer
 * speaks the protocol by hand. Further tests cover tick timers, objects placed in scenes and a
 * transform that clients follow.
 */
#include "NetTestSupport.h"
#include "RawPeer.h"

#include "platform/engine/SceneManager.h"
#include "platform/net/ByteReader.h"
#include "platform/net/NetworkTransform.h"
#include "platform/net/WireProtocol.h"

#include <algorithm>
#include <limits>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

class LifecycleTest : public LoopbackSession
{
};

// A single-player runner counts as server and as player but not as client, and its start is
// complete without a step.
TEST_F(LifecycleTest, SingleModeSimulatesWithTheLocalPlayersInput)
{
    Peer& single = AddPeer(GameMode::Single);
    ASSERT_TRUE(_lastStart.IsCompletedSuccessfully());
    EXPECT_TRUE(_lastStart.GetResult().Ok);
    NetworkRunner& runner = *single.runner;
    EXPECT_TRUE(runner.IsServer());
    EXPECT_TRUE(runner.IsPlayer());
    EXPECT_TRUE(runner.IsSinglePlayer());
    EXPECT_FALSE(runner.IsClient());
    EXPECT_EQ(runner.LocalPlayer(), PlayerRef::FromRaw(1));
    // The same player in two numberings: raw value 1 is player id 0.
    EXPECT_EQ(runner.LocalPlayer().PlayerId(), 0);
    EXPECT_EQ(runner.Region(), "eu") << "the region is kept in lower case";
    EXPECT_TRUE(runner.IsForward());
    EXPECT_FALSE(runner.IsResimulation());
    EXPECT_FLOAT_EQ(runner.DeltaTime(), 1.0f / 60.0f);

    Step();
    EXPECT_EQ(single.callbacks->joined, std::vector<PlayerRef>{runner.LocalPlayer()});
    NetworkObject* object = runner.Spawn(*_template, std::nullopt, std::nullopt, runner.LocalPlayer());
    ASSERT_NE(object, nullptr);
    Probe& probe = *object->GetComponent<Probe>();
    Step(10);
    // Ten steps after the spawn give ten inputs, so no tick goes without one. Each entry pairs the
    // tick that read the input with the stamp inside it, and equal values mean the input was made
    // for that very tick.
    ASSERT_EQ(probe.journal->inputs.size(), 10u);
    for (const auto& [tick, stamp] : probe.journal->inputs)
    {
        EXPECT_EQ(tick, stamp);
    }
    // The call runs before it returns, since no step follows. The 0 in the journal entry is the
    // caller's player id, not its raw value.
    probe.RPC_Any_All();
    EXPECT_EQ(probe.journal->calls, std::vector<std::string>{"Any_All from 0"});
}

TEST_F(LifecycleTest, PropertiesCanOnlyBeReadWhileTheObjectHasItsState)
{
    Peer& single = AddPeer(GameMode::Single);
    // A probe added straight to the template was not spawned by a runner, so there is no state
    // behind its properties.
    Probe& loose = _template->gameObject().AddComponent<Probe>();
    // Written as try and catch because the text of the exception matters too: it has to name the
    // type and the property. EXPECT_THROW would check the type alone.
    try
    {
        (void)loose.Counter.Get();
        FAIL() << "reading an unspawned property must fail";
    }
    catch (const std::logic_error& e)
    {
        EXPECT_NE(std::string(e.what()).find("Probe.Counter"), std::string::npos) << e.what();
    }
    EXPECT_THROW(loose.Scores.Count(), std::logic_error);
    EXPECT_THROW(loose.Label = "x", std::logic_error);

    NetworkObject* object = single.runner->Spawn(*_template);
    ASSERT_NE(object, nullptr);
    Probe& probe = *object->GetComponent<Probe>();
    probe.Counter = 3;
    EXPECT_EQ(probe.Counter, 3);
    single.runner->Despawn(*object);
    // The state is gone as soon as Despawn returns, without a step, and reads throw again as they
    // did before the spawn.
    EXPECT_THROW((void)probe.Counter.Get(), std::logic_error);
    EXPECT_EQ(probe.Object(), nullptr);
}

TEST_F(LifecycleTest, AnObjectMayDespawnItselfWhileItSpawns)
{
    Peer& host = AddPeer(GameMode::Host);
    Step();
    Peer& client = JoinClient();
    NetworkObject* first = host.runner->Spawn(*_template);
    ASSERT_NE(first, nullptr);
    // A second one despawns itself at once, as a duplicate manager does.
    Probe* templateProbe = _template->GetComponent<Probe>();
    // Instances are made from the template, so a hook set here also runs in them. The authority
    // check keeps a client's copy from trying the same despawn.
    templateProbe->onSpawned = [](Probe& p)
    {
        if (p.HasStateAuthority())
        {
            p.Runner()->Despawn(*p.Object());
        }
    };
    // Spawn returns null when the object has despawned itself before the call is over, so callers
    // cannot take a valid pointer for granted.
    EXPECT_EQ(host.runner->Spawn(*_template), nullptr);
    // Cleared before the next step, because the client has yet to make its copy of the first
    // object and both peers share this template.
    templateProbe->onSpawned = nullptr;
    Step(30);
    EXPECT_EQ(host.runner->SpawnedObjects().size(), 1u);
    EXPECT_EQ(client.runner->SpawnedObjects().size(), 1u);
    EXPECT_EQ(client.runner->SpawnedObjects()[0]->Id(), first->Id());
}

TEST_F(LifecycleTest, AClientSeesTheStateAnObjectLeftWithEvenWhenNoSnapshotCarriedIt)
{
    Peer& host = AddPeer(GameMode::Host);
    Step();
    Peer& client = JoinClient();
    NetworkObject* object = host.runner->Spawn(*_template);
    object->gameObject().SetActive(true);
    Step(10);
    NetworkObject* copy = nullptr;
    ASSERT_TRUE(client.runner->TryFindObject(object->Id(), copy));
    // Kept separately because it is read after the client's copy has been despawned.
    auto journal = copy->GetComponent<Probe>()->journal;
    // The last change and the despawn happen in one tick of the state authority.
    object->GetComponent<Probe>()->onTick = [&](Probe& p)
    {
        // The host never finishes a tick with Counter at 42 and the object still alive, so an
        // ordinary snapshot cannot bring this value to the client.
        p.Counter = 42;
        p.Runner()->Despawn(*p.Object());
    };
    ASSERT_GE(StepUntil([&] { return journal->despawned == 1; }), 0);
    // If no change was seen, -1 makes the check below fail with a readable value; calling back()
    // on an empty list would be undefined behaviour.
    const std::int32_t counterWhenDespawned = journal->counterSeen.empty() ? -1 : journal->counterSeen.back();
    EXPECT_EQ(counterWhenDespawned, 42) << "the change callback ran with the final value before the despawn";
    EXPECT_TRUE(journal->despawnedHadState);
}

TEST_F(LifecycleTest, AnObjectDestroyedWithoutADespawnLeavesEveryPeer)
{
    // A provider that hands out instances as the template is: inactive, so they never wake.
    class InactiveProvider : public INetworkObjectProvider
    {
    public:
        // Instantiates the template without activating the result, and returns null for an id that
        // has no template.
        NetworkObject* AcquireInstance(NetworkRunner& runner, NetworkPrefabId id) override
        {
            NetworkObject* original = runner.Templates().TryGetTemplate(id);
            return original != nullptr
                       ? Object::Instantiate(original->gameObject()).GetComponent<NetworkObject>()
                       : nullptr;
        }
        void ReleaseInstance(NetworkRunner&, NetworkObject& instance, bool) override
        {
            Object::Destroy(&instance.gameObject());
        }
    } provider;
    // The runner gets only a pointer to the provider, which is a local of this test. That is why
    // the host is shut down at the end, before the provider goes out of scope.
    Peer& host =
        AddPeer(GameMode::Host, 4, "room", [&](StartGameArgs& args) { args.ObjectProvider = &provider; });
    Step();
    Peer& client = JoinClient();
    NetworkObject* awake = host.runner->Spawn(*_template);
    // One object has been active and the other has not, and the runner must notice the loss of
    // both. It may not depend on something that only an awakened object does when it is destroyed.
    awake->gameObject().SetActive(true);
    NetworkObject* asleep = host.runner->Spawn(*_template);
    ASSERT_FALSE(asleep->gameObject().ActiveInHierarchy());
    Step(10);
    ASSERT_EQ(client.runner->SpawnedObjects().size(), 2u);
    Object::Destroy(&awake->gameObject());
    Object::Destroy(&asleep->gameObject());
    Step(10);
    EXPECT_TRUE(host.runner->SpawnedObjects().empty());
    EXPECT_TRUE(client.runner->SpawnedObjects().empty());
    host.runner->Shutdown(false).Forget(); // while the provider still exists
}

TEST_F(LifecycleTest, ALateJoinerGetsTheObjectsAndPlayerObjectsThatExist)
{
    Peer& host = AddPeer(GameMode::Host);
    Step();
    NetworkObject* object =
        host.runner->Spawn(*_template, std::nullopt, std::nullopt, host.runner->LocalPlayer());
    object->GetComponent<Probe>()->Counter = 99;
    host.runner->SetPlayerObject(host.runner->LocalPlayer(), object);
    // The changes are thirty steps old when the client joins, so it has to be given the state as
    // it stands and not just what changes from then on.
    Step(30);
    Peer& late = JoinClient();
    Step(10);
    Probe* probe = ProbeOf(*late.runner, object->Id());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Counter, 99);
    // The value was already there when the spawn callback ran; it did not arrive with a later
    // snapshot.
    EXPECT_EQ(probe->journal->counterAtSpawn, 99);
    NetworkObject* playerObject = nullptr;
    ASSERT_TRUE(late.runner->TryGetPlayerObject(host.runner->LocalPlayer(), playerObject));
    // Each peer has a NetworkObject of its own, so the two are matched by id and not by pointer.
    EXPECT_EQ(playerObject->Id(), object->Id());
}

TEST_F(LifecycleTest, AClientKeepsTheServersObjectsWhenItSwitchesScenes)
{
    // The scene builds nothing, so whatever is found after the load was there before it.
    SceneManager::RegisterScene("Next", [](Scene) {});
    Peer& host = AddPeer(GameMode::Host);
    Step();
    Peer& client = JoinClient();
    // The runners outlive scene loads, as the game's do.
    Object::DontDestroyOnLoad(&host.runner->gameObject());
    Object::DontDestroyOnLoad(&client.runner->gameObject());
    NetworkObject* object = host.runner->Spawn(*_template);
    // One process holds both peers: the server's own copy is kept across the load below.
    Object::DontDestroyOnLoad(&object->gameObject());
    Step(10);
    ASSERT_NE(ProbeOf(*client.runner, object->Id()), nullptr);
    // The client switches to the scene the server already plays: the spawn that came before stays.
    SceneManager::LoadScene("Next", LoadSceneMode::Single);
    Step(10);
    EXPECT_NE(ProbeOf(*client.runner, object->Id()), nullptr);
    EXPECT_EQ(client.runner->SpawnedObjects().size(), 1u);
    // It goes when the server despawns it (the server's copy is destroyed with it: its id is kept here).
    const NetworkId id = object->Id();
    host.runner->Despawn(*object);
    Step(10);
    EXPECT_EQ(ProbeOf(*client.runner, id), nullptr);
}

// One way for a host to turn a client away. `reason` is what the client's connect-failure callback
// reports and `result` is what its start returns: ServerFull goes with GameIsFull, ServerRefused
// with ConnectionRefused.
struct RefusalCase
{
    const char* name;
    int maxPlayers;
    bool closeSession;
    bool refuseRequests;
    NetConnectFailedReason reason;
    ShutdownReason result;
    // The client's account of it (StartGameResult::ErrorMessage).
    const char* message;
};

class RefusalTest : public LoopbackSession, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(RefusalTest, AClientThatCannotJoinLearnsWhy)
{
    const RefusalCase& c = GetParam();
    Peer& host = AddPeer(GameMode::Host, c.maxPlayers);
    host.callbacks->refuseRequests = c.refuseRequests;
    Step();
    // Closing is done on a running session, whereas the player limit is set when the host is added
    // and the refusal flag before its first step.
    if (c.closeSession)
    {
        host.runner->Session().SetIsOpen(false);
    }
    Peer& client = JoinClient();
    ASSERT_TRUE(_lastStart.IsCompletedSuccessfully());
    const StartGameResult result = _lastStart.GetResult();
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Reason, c.result);
    EXPECT_EQ(result.ErrorMessage, c.message);
    // Comparing the whole list also proves that the failure is reported once and not repeated.
    EXPECT_EQ(client.callbacks->connectFailures, std::vector<NetConnectFailedReason>{c.reason});
    EXPECT_FALSE(client.runner->IsRunning());
    // A start that fails is no shutdown: the client hears of it through its start result and the
    // connect-failure callback only.
    EXPECT_TRUE(client.callbacks->shutdowns.empty());
    // The one player is the host itself. A refused client was never admitted, so there is no leave
    // to report either.
    EXPECT_EQ(host.runner->ActivePlayers().size(), 1u);
    EXPECT_TRUE(host.callbacks->left.empty());
}

// In ServerFull the limit is 1 and the host's own player takes that place, so the first client is
// already one too many. The other two rows leave room for four, which rules out a full session as
// the cause.
INSTANTIATE_TEST_SUITE_P(
    Loopback, RefusalTest,
    ::testing::Values(RefusalCase{"ServerFull", 1, false, false, NetConnectFailedReason::ServerFull,
                                  ShutdownReason::GameIsFull,
                                  "the server is full: the session has its 1 players"},
                      RefusalCase{"Closed", 4, true, false, NetConnectFailedReason::ServerRefused,
                                  ShutdownReason::ConnectionRefused,
                                  "the server refused the join: the session is closed to new players"},
                      RefusalCase{"RequestRefused", 4, false, true, NetConnectFailedReason::ServerRefused,
                                  ShutdownReason::ConnectionRefused,
                                  "the server refused the join: not on the list"}),
    [](const auto& info) { return std::string(info.param.name); });

// The contents of one Hello and the refusal expected for it. Each row differs from what the server
// expects in a single field, so the reason can be tied to that field.
struct HelloCase
{
    const char* name;
    std::uint16_t version;
    const char* session;
    const char* region;
    NetConnectFailedReason reason;
    const char* why;
};

class HelloRefusalTest : public LoopbackSession, public ::testing::WithParamInterface<HelloCase>
{
};

// The refusal names its reason first, so that a client of another protocol version still reads it.
TEST_P(HelloRefusalTest, AHelloThatDoesNotFitTheSessionIsRefusedWithItsReason)
{
    const HelloCase& c = GetParam();
    Peer& server = AddPeer(GameMode::Server);
    Step();
    // The raw peer lets the test choose the protocol version, session and region that the Hello
    // claims.
    RawPeer raw(_network->CreateTransport());
    std::string error;
    // The transport connects to the real session in every row. The mismatch lies in the Hello
    // alone, so it is the server's runner that has to find it and not the transport.
    ASSERT_EQ(raw.Transport().Connect(TransportEndpoint{"eu", "room", {}}, error), ShutdownReason::Ok);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      raw.Pump();
                      return raw.connected;
                  }),
              0);
    raw.Send(TransportChannel::Reliable,
             WireProtocol::Encode(WireProtocol::Hello{c.version, c.session, c.region, {}}));
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      raw.Pump();
                      return raw.Saw(WireProtocol::MessageType::Refused);
                  }),
              0);
    // The search cannot come up empty, because the assertion above ends the test unless a Refused
    // message has arrived. The first byte of a message is its type.
    const auto refusal =
        std::find_if(raw.received.begin(), raw.received.end(),
                     [](const TransportEvent& e)
                     { return e.Data[0] == static_cast<std::uint8_t>(WireProtocol::MessageType::Refused); });
    // Skips the type byte, since Decode starts at the body.
    ByteReader reader(std::span<const std::uint8_t>(refusal->Data).subspan(1));
    WireProtocol::Refused refused;
    ASSERT_TRUE(WireProtocol::Decode(reader, refused));
    EXPECT_EQ(refused.Reason, c.reason);
    EXPECT_EQ(refused.Why, c.why);
    EXPECT_TRUE(server.runner->ActivePlayers().empty());
    EXPECT_TRUE(server.callbacks->joined.empty());
}

// The expected texts contain the version numbers 4 and 5 as literals, so they have to be changed
// together with WireProtocol::kVersion. The wrong session and the wrong region share one text,
// which names what the server does serve and not what was wrong.
INSTANTIATE_TEST_SUITE_P(Loopback, HelloRefusalTest,
                         ::testing::Values(HelloCase{"OtherVersion", WireProtocol::kVersion + 1, "room", "eu",
                                                     NetConnectFailedReason::ProtocolVersion,
                                                     "the server speaks protocol version 4, the client 5"},
                                           HelloCase{"OtherSession", WireProtocol::kVersion, "other", "eu",
                                                     NetConnectFailedReason::WrongSession,
                                                     "the server's session is 'room' in region 'eu'"},
                                           HelloCase{"OtherRegion", WireProtocol::kVersion, "room", "us",
                                                     NetConnectFailedReason::WrongSession,
                                                     "the server's session is 'room' in region 'eu'"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A client joining by the server's address names no region (it has none to choose from): it is let in
// whatever region the server serves; a region it does name is read without regard to case.
TEST_F(LifecycleTest, AHelloNamingNoRegionOrTheServersInAnyCaseIsWelcomed)
{
    AddPeer(GameMode::Server);
    Step();
    // All three spellings are tried against the same server, one connection after another.
    for (const char* region : {"", "EU", "eu"})
    {
        SCOPED_TRACE(std::string("region '") + region + "'");
        RawPeer raw(_network->CreateTransport());
        std::string error;
        ASSERT_EQ(raw.Transport().Connect(TransportEndpoint{"eu", "room", {}}, error), ShutdownReason::Ok);
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          raw.Pump();
                          return raw.connected;
                      }),
                  0);
        raw.Send(TransportChannel::Reliable,
                 WireProtocol::Encode(WireProtocol::Hello{WireProtocol::kVersion, "room", region, {}}));
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          raw.Pump();
                          // Waiting for either answer lets a refusal end the wait and fail at the
                          // checks below, instead of using up all the steps.
                          return raw.Saw(WireProtocol::MessageType::Welcome) ||
                                 raw.Saw(WireProtocol::MessageType::Refused);
                      }),
                  0);
        EXPECT_TRUE(raw.Saw(WireProtocol::MessageType::Welcome));
        EXPECT_FALSE(raw.Saw(WireProtocol::MessageType::Refused));
        // Closes this connection and gives the server a step before the next spelling is tried.
        raw.Transport().Close();
        Step();
    }
}

TEST_F(LifecycleTest, AReservedReferenceIsNeverGivenToAConnectionThatJoins)
{
    Peer& server = AddPeer(GameMode::Server);
    Step();
    // The references a bot holds: the lowest free one and one further up.
    server.runner->ReservePlayer(PlayerRef::FromRaw(1));
    server.runner->ReservePlayer(PlayerRef::FromRaw(3));
    std::vector<std::int32_t> given;
    for (int i = 0; i < 3; ++i)
    {
        Peer& client = JoinClient();
        ASSERT_TRUE(client.runner->IsRunning());
        given.push_back(client.runner->LocalPlayer().RawValue());
    }
    // With 1 and 3 reserved, the first client gets 2, the second skips 3 and gets 4, and the third
    // gets 5: each time the lowest reference that is neither reserved nor in use.
    EXPECT_EQ(given, (std::vector<std::int32_t>{2, 4, 5}));
    // A reference that comes free is given again; a reserved one stays kept.
    const PlayerRef leaving = PlayerRef::FromRaw(2);
    server.runner->Disconnect(leaving);
    // The reference counts as free only once the server no longer knows the player, so the next
    // join has to wait for that.
    ASSERT_GE(StepUntil([&] { return !server.runner->IsPlayerValid(leaving); }), 0);
    Peer& late = JoinClient();
    ASSERT_TRUE(late.runner->IsRunning());
    // At this point 1 and 3 are reserved and 4 and 5 are taken, so 2 is the lowest free reference
    // again and comes before 6.
    EXPECT_EQ(late.runner->LocalPlayer(), leaving);
}

TEST_F(LifecycleTest, JoiningASessionThatDoesNotExistFailsAtOnce)
{
    // No server has this session name. The result is there without a single step, so the failure
    // does not wait for a timeout.
    Peer& client = AddPeer(GameMode::Client, 4, "nowhere");
    ASSERT_TRUE(_lastStart.IsCompletedSuccessfully());
    EXPECT_EQ(_lastStart.GetResult().Reason, ShutdownReason::GameNotFound);
    EXPECT_FALSE(client.runner->IsRunning());
}

TEST_F(LifecycleTest, ASecondServerOfTheSameSessionIsRefused)
{
    AddPeer(GameMode::Host);
    AddPeer(GameMode::Server);
    // _lastStart belongs to the peer added last, here the second server.
    ASSERT_TRUE(_lastStart.IsCompletedSuccessfully());
    EXPECT_EQ(_lastStart.GetResult().Reason, ShutdownReason::ServerInRoom);
}

TEST_F(LifecycleTest, DisconnectingAPlayerEndsItsSession)
{
    Peer& host = AddPeer(GameMode::Host);
    Step();
    Peer& client = JoinClient();
    const PlayerRef player = client.runner->LocalPlayer();
    host.runner->Disconnect(player);
    // The host's own callback has run by the time Disconnect returns. The client learns of it over
    // the network and therefore needs steps.
    EXPECT_EQ(host.callbacks->left, std::vector<PlayerRef>{player});
    EXPECT_GE(StepUntil([&] { return !client.callbacks->shutdowns.empty(); }), 0);
    EXPECT_EQ(client.callbacks->shutdowns,
              std::vector<ShutdownReason>{ShutdownReason::DisconnectedByPluginLogic});
}

TEST_F(LifecycleTest, InputAuthorityMovesOnEveryPeer)
{
    UseNetwork({0.02, 0.0, 0.0});
    Peer& host = AddPeer(GameMode::Host);
    Step();
    Peer& a = JoinClient();
    Peer& b = JoinClient();
    NetworkObject* object =
        host.runner->Spawn(*_template, std::nullopt, std::nullopt, a.runner->LocalPlayer());
    Step(20);
    // Called on the host's object, whose authority is passed from one client to the other while
    // both have a copy.
    object->AssignInputAuthority(b.runner->LocalPlayer());
    Step(20);
    for (Peer* peer : {&host, &a, &b})
    {
        Probe* probe = ProbeOf(*peer->runner, object->Id());
        EXPECT_EQ(probe->Object()->InputAuthority(), b.runner->LocalPlayer());
        // Every peer reports exactly one change: the hand-over. The authority given at the spawn
        // does not count as one.
        EXPECT_EQ(probe->journal->authorityChanges, 1);
    }
    EXPECT_TRUE(ProbeOf(*b.runner, object->Id())->HasInputAuthority());
    EXPECT_FALSE(ProbeOf(*a.runner, object->Id())->HasInputAuthority());
    // Only the state authority hands input out.
    ProbeOf(*a.runner, object->Id())->Object()->AssignInputAuthority(a.runner->LocalPlayer());
    Step(20);
    // Read on the host after enough steps for a request to have arrived. The attempt made on the
    // client's copy has no effect and raises no error.
    EXPECT_EQ(object->InputAuthority(), b.runner->LocalPlayer());
}

TEST_F(LifecycleTest, SessionFlagsAreTheStateAuthoritys)
{
    Peer& host = AddPeer(GameMode::Host);
    Step();
    Peer& client = JoinClient();
    host.runner->Session().SetIsOpen(false);
    host.runner->Session().SetIsVisible(false);
    Step(10);
    EXPECT_FALSE(client.runner->Session().IsOpen());
    EXPECT_FALSE(client.runner->Session().IsVisible());
    client.runner->Session().SetIsOpen(true);
    // Read straight after the client's attempt, so the setter does not even change the client's
    // local view.
    EXPECT_FALSE(client.runner->Session().IsOpen());
    EXPECT_EQ(client.runner->Session().Name(), "room");
    EXPECT_EQ(client.runner->Session().MaxPlayers(), 4);
}

TEST_F(LifecycleTest, AShutdownRequestedInACallbackTakesEffectAfterTheUpdate)
{
    // Asks for a shutdown from inside a callback, that is, while the runner is in the middle of
    // its update, and notes at once whether the runner still counts as running.
    class ShutdownOnLeave : public INetworkRunnerCallbacks
    {
    public:
        Task<> done;
        void OnPlayerLeft(NetworkRunner& runner, PlayerRef) override
        {
            done = runner.Shutdown(false, static_cast<ShutdownReason>(100));
            // Expected to be true: the request is only noted here and carried out when the update
            // is over, so code that runs after the callback still finds a working runner.
            stillRunning = runner.IsRunning();
        }
        bool stillRunning = false;
    } listener;
    Peer& host = AddPeer(GameMode::Host);
    host.runner->AddCallbacks(listener);
    Step();
    Peer& client = JoinClient();
    client.runner->Shutdown(false).Forget();
    // The task becomes valid when OnPlayerLeft has run. By the time that step is over the shutdown
    // must be complete too, which the checks after this one rely on.
    EXPECT_GE(StepUntil([&] { return listener.done.IsValid(); }), 0);
    EXPECT_TRUE(listener.stillRunning);
    EXPECT_TRUE(listener.done.IsCompleted());
    EXPECT_FALSE(host.runner->IsRunning());
    // The reason passed to Shutdown reaches the callback unchanged.
    EXPECT_EQ(host.callbacks->shutdowns, std::vector<ShutdownReason>{static_cast<ShutdownReason>(100)});
    // The listener is a local object and the runner was handed a reference to it, so it has to be
    // removed before this function ends.
    host.runner->RemoveCallbacks(listener);
}

TEST_F(LifecycleTest, MissingInputIsReportedAndReadsAsNone)
{
    Peer& server = AddPeer(GameMode::Server);
    Step();
    Peer& client = JoinClient();
    // Switched off before the object exists, so no tick of the probe can have seen an input from
    // this client.
    client.callbacks->provideInput = false;
    NetworkObject* object =
        server.runner->Spawn(*_template, std::nullopt, std::nullopt, client.runner->LocalPlayer());
    Step(30);
    // A tick without input leaves no entry at all, not an entry with default values.
    EXPECT_TRUE(object->GetComponent<Probe>()->journal->inputs.empty());
    // About one report for each step: of the thirty, one may pass without a report.
    EXPECT_GE(server.callbacks->inputsMissing, 29);
}

TEST_F(LifecycleTest, TickTimersCountSimulationTicks)
{
    Peer& single = AddPeer(GameMode::Single);
    Step(5);
    NetworkRunner& runner = *single.runner;
    // A timer that was never set is not expired. ExpiredOrNotRunning is the query that treats it
    // as done, and the remaining ticks are an empty optional rather than 0.
    const TickTimer none = TickTimer::None();
    EXPECT_FALSE(none.IsRunning());
    EXPECT_FALSE(none.Expired(runner));
    EXPECT_TRUE(none.ExpiredOrNotRunning(runner));
    EXPECT_FALSE(none.RemainingTicks(runner).has_value());

    const TickTimer second = TickTimer::CreateFromSeconds(runner, 1.0f);
    // At 60 ticks a second, one second is 60 ticks.
    EXPECT_EQ(second.TargetTick().Raw, runner.Tick().Raw + 60);
    // The float 0.1f is slightly more than 0.1, so its exact product with 60 is about 6.00000009.
    // Rounding that up would give 7; the timer has to give 6.
    EXPECT_EQ(TickTimer::CreateFromSeconds(runner, 0.1f).TargetTick().Raw, runner.Tick().Raw + 6);
    EXPECT_TRUE(TickTimer::CreateFromSeconds(runner, 0.0f).Expired(runner)) << "0 seconds expire at once";
    // After 59 of the 60 ticks one is left and the timer still runs. The next step brings the
    // runner to the target tick, and reaching it is enough to expire.
    Step(59);
    EXPECT_EQ(second.RemainingTicks(runner), 1);
    EXPECT_FALSE(second.Expired(runner));
    Step();
    EXPECT_TRUE(second.Expired(runner));
    EXPECT_EQ(second.RemainingTime(runner), 0.0f);

    NetworkObject* object = runner.Spawn(*_template);
    // A timer is also a networked property of the probe; written and read back within one tick, it
    // still has all three ticks left.
    object->GetComponent<Probe>()->Timer = TickTimer::CreateFromTicks(runner, 3);
    EXPECT_EQ(object->GetComponent<Probe>()->Timer.Get().RemainingTicks(runner), 3);
}

TEST_F(LifecycleTest, TickTimersOfWaitsNoTickCountsHoldEndAtTheLastTickOrAtOnce)
{
    Peer& single = AddPeer(GameMode::Single);
    Step(5);
    NetworkRunner& runner = *single.runner;
    constexpr std::int32_t kLastTick = std::numeric_limits<std::int32_t>::max();
    // Waits that cannot be counted in ticks. Those too long end at the last tick: 3.0e9 seconds
    // are 1.8e11 ticks, far above 2147483647. Negative waits and NaN expire at once; NaN needs its
    // own row because it compares false with every number.
    const struct
    {
        float seconds;
        bool atOnce;
    } cases[] = {
        {std::numeric_limits<float>::infinity(), false},
        {std::numeric_limits<float>::max(), false},
        {3.0e9f, false},
        {-std::numeric_limits<float>::infinity(), true},
        {std::numeric_limits<float>::quiet_NaN(), true},
        {-1.0f, true},
    };
    for (const auto& row : cases)
    {
        const TickTimer timer = TickTimer::CreateFromSeconds(runner, row.seconds);
        // Even a wait that is over at once gives a set timer, unlike TickTimer::None().
        EXPECT_TRUE(timer.IsRunning()) << row.seconds;
        EXPECT_EQ(timer.Expired(runner), row.atOnce) << row.seconds;
        if (!row.atOnce)
        {
            EXPECT_EQ(timer.TargetTick().Raw, kLastTick) << row.seconds;
        }
    }
    EXPECT_EQ(TickTimer::CreateFromTicks(runner, std::numeric_limits<int>::max()).TargetTick().Raw, kLastTick)
        << "the runner's tick plus the wait does not wrap round";
}

TEST_F(LifecycleTest, AClientThatFastForwardsKeepsItsInputsInOrder)
{
    UseNetwork({0.03, 0.005, 0.0});
    Peer& server = AddPeer(GameMode::Server);
    Step();
    Peer& client = JoinClient();
    NetworkObject* object =
        server.runner->Spawn(*_template, std::nullopt, std::nullopt, client.runner->LocalPlayer());
    Step(60);
    client.runner->FastForward(1.0f);
    server.runner->FastForward(1.0f); // nothing on a server
    Step(60);
    const auto& inputs = object->GetComponent<Probe>()->journal->inputs;
    // Makes sure the loop below has a long run of inputs to compare and cannot pass on an empty
    // journal.
    ASSERT_GT(inputs.size(), 60u);
    // Each tick must be greater than the one before, so no input is used twice or out of order.
    // Gaps are allowed, since fast-forwarding may skip ticks. The stamp still has to match the
    // tick that read the input.
    for (std::size_t i = 1; i < inputs.size(); ++i)
    {
        EXPECT_GT(inputs[i].first, inputs[i - 1].first);
        EXPECT_EQ(inputs[i].first, inputs[i].second);
    }
}

// ---- scene objects
// --------------------------------------------------------------------------------------------

TEST_F(LifecycleTest, ObjectsPlacedInALoadedSceneAreSpawnedByTheStateAuthority)
{
    SceneManager::RegisterScene("Arena",
                                [](Scene)
                                {
                                    GameObject& placed = GameObject::Create("Placed");
                                    placed.AddComponent<NetworkObject>();
                                    placed.AddComponent<Probe>();
                                });
    Peer& host = AddPeer(GameMode::Host);
    Step();
    int loadsDone = 0;
    // A local class cannot use the local variables of the function around it, so the counter is
    // handed in as a reference.
    class SceneListener : public INetworkRunnerCallbacks
    {
    public:
        explicit SceneListener(int& count) : _count(count) {}
        void OnSceneLoadDone(NetworkRunner&) override { ++_count; }

    private:
        int& _count;
    } listener(loadsDone);
    host.runner->AddCallbacks(listener);
    // Loaded in addition to the current scene, so the host's runner stays where it is.
    SceneManager::LoadScene("Arena", LoadSceneMode::Additive);
    Step(3);
    host.runner->RemoveCallbacks(listener);
    EXPECT_EQ(loadsDone, 1);
    const auto objects = host.runner->SpawnedObjects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_TRUE(objects[0]->IsSceneObject());
    // The placed object is spawned once, although the test itself never calls Spawn.
    EXPECT_EQ(objects[0]->GetComponent<Probe>()->journal->spawned, 1);
}

TEST_F(LifecycleTest, ClientsAttachTheirCopyOfASceneObjectToTheServersSpawn)
{
    SceneManager::RegisterScene("Arena",
                                [](Scene)
                                {
                                    GameObject& placed = GameObject::Create("Placed");
                                    placed.AddComponent<NetworkObject>();
                                    placed.AddComponent<Probe>();
                                });
    // Keeps a runner from registering loaded scenes by itself. Both peers live in one process and
    // would otherwise each see both copies, so the test decides which copy belongs to which peer.
    const auto manual = [](StartGameArgs& args) { args.RegisterLoadedScenes = false; };
    Peer& host = AddPeer(GameMode::Host, 4, "room", manual);
    Step();
    Peer& client = JoinClient(200, manual);
    // One process holds both peers: each gets its own copy of the scene.
    SceneManager::LoadScene("Arena", LoadSceneMode::Additive);
    Step(3);
    // The scene loaded last has the highest index, so the host's copy has to be fetched before the
    // second load puts the client's copy there.
    const Scene hostCopy = SceneManager::GetSceneAt(SceneManager::SceneCount() - 1);
    host.runner->RegisterSceneObjects(hostCopy);
    NetworkObject* served = host.runner->SpawnedObjects().at(0);
    served->GetComponent<Probe>()->Counter = 5;
    Step(20); // the client has not loaded its copy yet: the spawn waits
    EXPECT_TRUE(client.runner->SpawnedObjects().empty());
    SceneManager::LoadScene("Arena", LoadSceneMode::Additive);
    Step(3);
    client.runner->RegisterSceneObjects(SceneManager::GetSceneAt(SceneManager::SceneCount() - 1));
    Step(20);
    const auto objects = client.runner->SpawnedObjects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->Id(), served->Id());
    // The same id but another object: the client attached its own placed copy and did not end up
    // with the host's.
    EXPECT_NE(objects[0], served);
    // The counter was set while the client had no copy yet, so the waiting spawn must not lose the
    // state.
    EXPECT_EQ(objects[0]->GetComponent<Probe>()->Counter, 5);
}

TEST_F(LifecycleTest, AListedSubsetOfASceneKeepsTheKeysOfTheWholeScene)
{
    // Three placed objects; both peers register only the first and the last, so the client's copies must be
    // matched by their place among all three.
    SceneManager::RegisterScene("Arena",
                                [](Scene)
                                {
                                    for (const char* name : {"First", "Skipped", "Last"})
                                    {
                                        GameObject& placed = GameObject::Create(name);
                                        placed.AddComponent<NetworkObject>();
                                        placed.AddComponent<Probe>();
                                    }
                                });
    const auto manual = [](StartGameArgs& args) { args.RegisterLoadedScenes = false; };
    Peer& host = AddPeer(GameMode::Host, 4, "room", manual);
    Step();
    Peer& client = JoinClient(200, manual);
    // Registers roots 0 and 2 of the scene loaded last, and has to run before another scene is
    // loaded. The scene is passed along with the list so that the objects keep their places among
    // all three. All roots are returned, so a test can look at the skipped one too.
    const auto registerFirstAndLast = [](NetworkRunner& runner)
    {
        const Scene scene = SceneManager::GetSceneAt(SceneManager::SceneCount() - 1);
        const std::vector<GameObject*> roots = scene.GetRootGameObjects();
        const std::vector<NetworkObject*> listed{roots.at(0)->GetComponent<NetworkObject>(),
                                                 roots.at(2)->GetComponent<NetworkObject>()};
        runner.RegisterSceneObjects(scene, listed);
        return roots;
    };
    SceneManager::LoadScene("Arena", LoadSceneMode::Additive);
    Step(3);
    const std::vector<GameObject*> hostRoots = registerFirstAndLast(*host.runner);
    ASSERT_EQ(host.runner->SpawnedObjects().size(), 2u);
    // The object left off the list exists in the scene but is not part of the session.
    EXPECT_FALSE(hostRoots[1]->GetComponent<NetworkObject>()->IsValid());
    // Only the last object gets a value, so the check on the client fails if its copies are
    // matched to the wrong objects.
    hostRoots[2]->GetComponent<Probe>()->Counter = 7;
    SceneManager::LoadScene("Arena", LoadSceneMode::Additive);
    Step(3);
    const std::vector<GameObject*> clientRoots = registerFirstAndLast(*client.runner);
    Step(20);
    ASSERT_EQ(client.runner->SpawnedObjects().size(), 2u);
    EXPECT_EQ(clientRoots[2]->GetComponent<NetworkObject>()->Id(),
              hostRoots[2]->GetComponent<NetworkObject>()->Id());
    EXPECT_EQ(clientRoots[2]->GetComponent<Probe>()->Counter, 7);
    EXPECT_FALSE(clientRoots[1]->GetComponent<NetworkObject>()->IsValid());
}

TEST_F(LifecycleTest, ACopyOfAPlacedObjectKeepsItsActivatedByUserMark)
{
    GameObject& placed = GameObject::Create("Switched");
    placed.AddComponent<NetworkObject>().SetActivatedByUser(true);
    GameObject& copy = Object::Instantiate(placed);
    EXPECT_TRUE(copy.GetComponent<NetworkObject>()->IsActivatedByUser());
    // An object without the mark reads false, so the true above can only come from the copied one.
    EXPECT_FALSE(GameObject::Create("Plain").AddComponent<NetworkObject>().IsActivatedByUser());
}

// ---- networked transform
// --------------------------------------------------------------------------------------

class Mover : public Cloneable<Mover, NetworkTransform>
{
public:
    Networked<float> Extra{this, "Extra"}; // a subclass's own state follows the transform's
    int copiesToEngine = 0;
    bool insideCopy = false;
    std::vector<float> renderedX;

    Mover() = default;
    // Copies the base class only. The members of Mover take their initialisers instead, so Extra
    // is bound to the new object and not to the template's, and the counters and the recorded
    // positions start empty.
    Mover(const Mover& other) : Cloneable<Mover, NetworkTransform>(other) {}

    // Moves by 0.1 along x in each tick, but only while `moving` is set. The test sets it on the
    // host's object alone, so the client's copy can move only through replicated state.
    void FixedUpdateNetwork() override
    {
        if (moving)
        {
            transform().SetPosition(transform().Position() + Vector3(0.1f, 0.0f, 0.0f));
        }
    }
    // Records the position the engine shows in each frame, which is what a player would see.
    void Render() override { renderedX.push_back(transform().Position().x); }
    bool moving = false;

protected:
    // Together with OnAfterCopyToEngine this brackets each copy of networked state into the engine
    // transform. A flag left set after the run would mean that the closing call was missed.
    void OnBeforeCopyToEngine() override
    {
        insideCopy = true;
        ++copiesToEngine;
    }
    void OnAfterCopyToEngine() override { insideCopy = false; }
};

class TransformTest : public LoopbackSession
{
protected:
    // The template is made inactive before its components are added, and it is registered only
    // once it is complete, because later spawns are made from it.
    void SetUp() override
    {
        LoopbackSession::SetUp();
        GameObject& moverTemplate = GameObject::Create("MoverTemplate");
        moverTemplate.SetActive(false);
        moverTemplate.AddComponent<NetworkObject>("Mover");
        moverTemplate.AddComponent<Mover>();
        _templates.Register(*moverTemplate.GetComponent<NetworkObject>());
        _mover = moverTemplate.GetComponent<NetworkObject>();
    }
    NetworkObject* _mover = nullptr;
};

TEST_F(TransformTest, ClientsFollowTheAuthoritysTransformSmoothlyAndEndWhereItEnds)
{
    UseNetwork({0.05, 0.0, 0.05});
    Peer& host = AddPeer(GameMode::Host);
    Step();
    Peer& client = JoinClient();
    NetworkObject* object = host.runner->Spawn(*_mover, Vector3(1, 2, 0), Quaternion::Euler(0, 90, 0));
    Mover& origin = *object->GetComponent<Mover>();
    origin.Extra = 0.5f;
    Step(20);
    NetworkObject* copy = nullptr;
    ASSERT_TRUE(client.runner->TryFindObject(object->Id(), copy));
    Mover& follower = *copy->GetComponent<Mover>();
    EXPECT_EQ(copy->transform().Position(), Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(follower.Extra, 0.5f);

    origin.moving = true;
    // Drops the frames of the spawn and the settling, so only the movement and the time after it
    // are measured.
    follower.renderedX.clear();
    Step(120);
    origin.moving = false;
    // Gives the client time to reach the final position. These frames are recorded as well.
    Step(30);
    // Rendered positions only move forward, mostly by one tick's movement per frame; a lost snapshot makes a
    // longer step afterwards.
    int smooth = 0;
    for (std::size_t i = 1; i < follower.renderedX.size(); ++i)
    {
        const float step = follower.renderedX[i] - follower.renderedX[i - 1];
        // Allows for float rounding; a real step back would be larger.
        EXPECT_GE(step, -1e-4f);
        // At 0.1 a tick, a frame may catch up on up to four ticks' movement, with a margin, after
        // a lost snapshot.
        EXPECT_LE(step, 0.45f);
        // Counts frames that move by one tick's distance at most, including those that stand
        // still. The small excess over 0.1 allows for rounding.
        smooth += step <= 0.1001f ? 1 : 0;
    }
    // With 150 recorded frames at least 135 have to be smooth.
    EXPECT_GE(smooth, static_cast<int>(follower.renderedX.size() * 9 / 10));
    // An exact comparison: once the host stands still, the client must arrive at the same position
    // and not just near it.
    EXPECT_EQ(copy->transform().Position(), object->transform().Position());
    EXPECT_NEAR(copy->transform().Rotation().y, object->transform().Rotation().y, 1e-6f);
    EXPECT_GT(follower.copiesToEngine, 100);
    EXPECT_FALSE(follower.insideCopy);
    EXPECT_EQ(origin.copiesToEngine, 0) << "the authority's engine transform is its own";
}

TEST_F(TransformTest, ATeleportIsNotInterpolated)
{
    UseNetwork({0.03, 0.0, 0.0});
    Peer& host = AddPeer(GameMode::Host);
    Step();
    Peer& client = JoinClient();
    NetworkObject* object = host.runner->Spawn(*_mover, Vector3(0, 0, 0));
    Step(20);
    NetworkObject* copy = nullptr;
    ASSERT_TRUE(client.runner->TryFindObject(object->Id(), copy));
    Mover& follower = *copy->GetComponent<Mover>();
    object->GetComponent<Mover>()->Teleport(Vector3(100, 0, 0));
    follower.renderedX.clear();
    Step(20);
    for (float x : follower.renderedX)
    {
        // Exact comparison works because only the start and the end are allowed; a blend of the
        // two, such as 50, would fail.
        EXPECT_TRUE(x == 0.0f || x == 100.0f) << x;
    }
    // The loop above would also pass if the client had never moved, so the arrival is checked
    // separately.
    EXPECT_EQ(copy->transform().Position(), Vector3(100, 0, 0));
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
