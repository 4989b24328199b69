/*
 * Runs whole sessions in one process, a host or dedicated server with its clients over a slow and
 * lossy link, and compares what the peers see: spawned state, changes, despawns, inputs, players
 * leaving, shutdowns and remote calls. The fixture brings up the authority first and then the
 * clients; a test spawns an object on the authority, steps the session until every client has a
 * copy, and finds each peer's copy by the shared network id. The copies write their callbacks into
 * journals that the tests read afterwards. The remote call table runs in a suite of its own on the
 * same fixture.
 */
#include "NetTestSupport.h"

#include <algorithm>
#include <set>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// A state authority (host or dedicated server) and its clients over a link with 50 ms delay and 5 % loss.
struct Topology
{
    GameMode authority;
    int clients;
    const char* name;
};

// Runs each test once per topology. _server and _clients point to peers that LoopbackSession hands
// out by reference, so those must stay at their addresses while more clients join.
class TopologyTest : public LoopbackSession, public ::testing::WithParamInterface<Topology>
{
protected:
    void SetUp() override
    {
        LoopbackSession::SetUp();
        UseNetwork({0.05, 0.0, 0.05}, 11);
        _server = &AddPeer(GetParam().authority, 8);
        Step();
        for (int i = 0; i < GetParam().clients; ++i)
        {
            _clients.push_back(&JoinClient());
            // A fatal failure here keeps the test body from running, so the tests may take every
            // client as connected.
            ASSERT_TRUE(_clients.back()->runner->IsRunning());
        }
    }

    std::vector<Peer*> Everyone() const
    {
        std::vector<Peer*> all{_server};
        all.insert(all.end(), _clients.begin(), _clients.end());
        return all;
    }

    // Spawns a probe owned (input authority) by `owner` and steps until every peer has it.
    NetworkId SpawnEverywhere(PlayerRef owner = PlayerRef::None(), NetworkRunner::OnBeforeSpawned hook = {})
    {
        NetworkObject* object =
            _server->runner->Spawn(*_template, Vector3(), std::nullopt, owner, std::move(hook));
        // ASSERT needs a function that returns void, so a failed spawn is recorded here and the
        // function goes on with an empty id instead of dereferencing null.
        EXPECT_NE(object, nullptr);
        const NetworkId id = object != nullptr ? object->Id() : NetworkId();
        // StepUntil returns the frames it took and a negative number when the condition did not
        // come true within its limit, which is why the callers compare with 0.
        EXPECT_GE(StepUntil(
                      [&]
                      {
                          return std::all_of(_clients.begin(), _clients.end(),
                                             [&](Peer* p) { return ProbeOf(*p->runner, id) != nullptr; });
                      }),
                  0);
        return id;
    }

    Peer* _server = nullptr;
    std::vector<Peer*> _clients;
};

TEST_P(TopologyTest, SpawnedObjectsAppearOnEveryPeerWithTheSameState)
{
    // The state gets written in two places: in the hook before the spawn, which must be visible
    // when a client's Spawned runs, and on the live object afterwards, which reaches the clients
    // as later changes.
    const NetworkId id = SpawnEverywhere(_clients[0]->runner->LocalPlayer(),
                                         [](NetworkRunner&, NetworkObject& object)
                                         {
                                             auto* probe = object.GetComponent<Probe>();
                                             probe->Counter = 7;
                                             probe->Label = "before spawn";
                                             probe->Record = ProbeRecord{3, 0.25f, "rec", true};
                                         });
    Probe* origin = ProbeOf(*_server->runner, id);
    origin->Speed = 1.2345f;
    origin->Precise = 0.1;
    origin->Slots.Set(2, 9);
    origin->Scores.Set(5, 50);
    origin->Queue.Add(4);
    Step(30);

    for (Peer* peer : _clients)
    {
        Probe* probe = ProbeOf(*peer->runner, id);
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->journal->spawned, 1);
        EXPECT_EQ(probe->journal->counterAtSpawn, 7) << "the before-spawn hook's writes are seen in Spawned";
        EXPECT_EQ(probe->Label.Get().ToString(), "before spawn");
        EXPECT_EQ(probe->Record.Get().Name.ToString(), "rec");
        EXPECT_FLOAT_EQ(probe->Record.Get().Ratio, 0.25f);
        // Speed was written as 1.2345 and is expected rounded to three decimals, while the double
        // Precise has to arrive unrounded.
        EXPECT_FLOAT_EQ(probe->Speed, 1.235f);
        EXPECT_DOUBLE_EQ(probe->Precise, 0.1);
        EXPECT_EQ(probe->Slots.Get(2), 9);
        EXPECT_EQ(probe->Scores.Get(5), 50);
        EXPECT_EQ(probe->Queue.ToVector(), std::vector<std::int32_t>{4});
        EXPECT_EQ(probe->Object()->InputAuthority(), _clients[0]->runner->LocalPlayer());
        EXPECT_FALSE(probe->HasStateAuthority());
        EXPECT_EQ(probe->HasInputAuthority(), peer == _clients[0]);
        // The raw words are compared as well, which covers fields not named above. As they have to
        // match the authority's own words, the rounding of Speed must already be in those and not
        // happen on receipt.
        EXPECT_TRUE(std::equal(probe->StateWords(), probe->StateWords() + probe->StateWordCount(),
                               origin->StateWords()));
    }
    EXPECT_TRUE(origin->HasStateAuthority());
}

TEST_P(TopologyTest, AWriteOnTheStateAuthorityIsReadOnEveryClientWithinAFewTicks)
{
    const NetworkId id = SpawnEverywhere();
    Probe* origin = ProbeOf(*_server->runner, id);
    // 50 ms each way is 3 ticks; a lost snapshot costs one more tick.
    constexpr int kExpectedTicks = 8;
    // The value starts at 0 and changes every round, so no wait can be satisfied by what an
    // earlier round left behind.
    for (int value = 1; value <= 10; ++value)
    {
        origin->Counter = value;
        const int frames = StepUntil(
            [&]
            {
                return std::all_of(_clients.begin(), _clients.end(),
                                   [&](Peer* p) { return ProbeOf(*p->runner, id)->Counter == value; });
            },
            60);
        EXPECT_GE(frames, 2) << "nothing travels faster than the link";
        EXPECT_LE(frames, kExpectedTicks) << "value " << value;
        Step(3);
    }
}

TEST_P(TopologyTest, ChangeCallbacksFireOncePerRealChangeWithThePreviousValue)
{
    const NetworkId id = SpawnEverywhere();
    Probe* origin = ProbeOf(*_server->runner, id);
    // The steps after each write give the value time to arrive alone; two changes made in quick
    // succession could reach a client as one. Four rounds of writes to Counter leave two changes,
    // 0 to 1 and 1 to 2, in the journals of the authority and of every client.
    origin->Counter = 1;
    Step(20);
    origin->Counter = 1; // unchanged write
    Step(20);
    origin->Counter = 2;
    Step(20);
    origin->Counter = 3; // written back within one tick: no change for anyone
    origin->Counter = 2;
    Step(20);
    origin->State = ProbeState::Running;
    Step(20);

    for (Peer* peer : Everyone())
    {
        Probe* probe = ProbeOf(*peer->runner, id);
        EXPECT_EQ(probe->journal->counterPrevious, (std::vector<std::int32_t>{0, 1})) << peer->runner->Name();
        EXPECT_EQ(probe->journal->counterSeen, (std::vector<std::int32_t>{1, 2})) << peer->runner->Name();
        EXPECT_EQ(probe->journal->stateChanges, 1);
    }
}

TEST_P(TopologyTest, DespawnsReachEveryPeer)
{
    const NetworkId id = SpawnEverywhere();
    // The journals are shared and are collected now, because a peer's probe can no longer be found
    // once its object is despawned.
    std::vector<std::shared_ptr<ProbeJournal>> journals;
    for (Peer* peer : Everyone())
    {
        journals.push_back(ProbeOf(*peer->runner, id)->journal);
    }
    NetworkObject* object = nullptr;
    ASSERT_TRUE(_server->runner->TryFindObject(id, object));
    _server->runner->Despawn(*object);
    EXPECT_GE(StepUntil(
                  [&]
                  {
                      return std::all_of(_clients.begin(), _clients.end(),
                                         [&](Peer* p) { return ProbeOf(*p->runner, id) == nullptr; });
                  }),
              0);
    for (const auto& journal : journals)
    {
        EXPECT_EQ(journal->despawned, 1);
        EXPECT_TRUE(journal->despawnedHadState);
    }
}

TEST_P(TopologyTest, InputsReachTheStateAuthorityInTickOrderDespiteLoss)
{
    std::vector<NetworkId> owned;
    for (Peer* client : _clients)
    {
        owned.push_back(SpawnEverywhere(client->runner->LocalPlayer()));
    }
    Step(300);
    for (std::size_t i = 0; i < owned.size(); ++i)
    {
        // Each entry's second number has to equal its tick, so an input used in another tick than
        // its own would show.
        const auto& inputs = ProbeOf(*_server->runner, owned[i])->journal->inputs;
        ASSERT_GT(inputs.size(), 250u);
        for (std::size_t k = 0; k < inputs.size(); ++k)
        {
            EXPECT_EQ(inputs[k].first, inputs[k].second) << "the input of tick " << inputs[k].first;
            if (k > 0)
            {
                // Strictly greater rules out an input that is used twice as well as one out of
                // order.
                EXPECT_GT(inputs[k].first, inputs[k - 1].first);
            }
        }
        // The span counts both ends: ticks 10 to 309 are 300, and 294 inputs among them give
        // exactly 0.98. With 5 % of the packets lost, sending each input once would give about
        // 0.95 and fail.
        const int span = inputs.back().first - inputs.front().first + 1;
        EXPECT_GE(static_cast<double>(inputs.size()) / span, 0.98) << "redundant sending covers lost packets";
    }
    // Objects without input authority (or a bot's) have no input.
    const NetworkId world = SpawnEverywhere();
    Step(10);
    EXPECT_TRUE(ProbeOf(*_server->runner, world)->journal->inputs.empty() ||
                GetParam().authority == GameMode::Host);
}

TEST_P(TopologyTest, AClientThatLeavesIsReportedAsLeftEverywhere)
{
    Peer* leaving = _clients.back();
    const PlayerRef player = leaving->runner->LocalPlayer();
    // The result is dropped rather than waited for, because the shutdown's news travels only while
    // the test goes on stepping the session.
    leaving->runner->Shutdown(false).Forget();
    for (Peer* peer : Everyone())
    {
        if (peer == leaving)
        {
            continue;
        }
        EXPECT_GE(StepUntil([&] { return !peer->callbacks->left.empty(); }), 0);
        EXPECT_EQ(peer->callbacks->left, std::vector<PlayerRef>{player});
        EXPECT_FALSE(peer->runner->IsPlayerValid(player));
    }
    EXPECT_EQ(leaving->callbacks->shutdowns, std::vector<ShutdownReason>{ShutdownReason::Ok});
}

TEST_P(TopologyTest, ShutdownReasonsArriveUnchanged)
{
    const NetworkId id = SpawnEverywhere();
    std::vector<std::shared_ptr<ProbeJournal>> journals;
    for (Peer* client : _clients)
    {
        journals.push_back(ProbeOf(*client->runner, id)->journal);
    }
    _server->runner->Shutdown(false, static_cast<ShutdownReason>(101)).Forget();
    // The authority reports its own shutdown before a single step is run; the clients need steps,
    // since the reason has to cross the link.
    EXPECT_EQ(_server->callbacks->shutdowns, std::vector<ShutdownReason>{static_cast<ShutdownReason>(101)});
    for (Peer* client : _clients)
    {
        EXPECT_GE(StepUntil([&] { return !client->callbacks->shutdowns.empty(); }), 0);
        EXPECT_EQ(client->callbacks->shutdowns,
                  std::vector<ShutdownReason>{static_cast<ShutdownReason>(101)});
        EXPECT_EQ(client->callbacks->disconnected, 1);
        EXPECT_FALSE(client->runner->IsRunning());
        EXPECT_TRUE(client->runner->IsShutdown());
        EXPECT_EQ(client->runner->Tick().Raw, 0) << "no simulation after the shutdown";
    }
    for (const auto& journal : journals)
    {
        EXPECT_EQ(journal->despawned, 1);
        // Here the copies go down with their runner, and the callback no longer finds state,
        // unlike after a despawn in a running session.
        EXPECT_FALSE(journal->despawnedHadState);
    }
}

TEST_P(TopologyTest, PlayersAreKnownOnEveryPeer)
{
    std::set<PlayerRef> expected;
    for (Peer* client : _clients)
    {
        expected.insert(client->runner->LocalPlayer());
    }
    if (GetParam().authority == GameMode::Host)
    {
        expected.insert(_server->runner->LocalPlayer());
        EXPECT_TRUE(_server->runner->IsPlayer());
    }
    else
    {
        EXPECT_FALSE(_server->runner->IsPlayer());
        EXPECT_TRUE(_server->runner->LocalPlayer().IsNone());
    }
    // The set would silently merge two peers with the same player, so its size is checked before
    // it is used for comparisons.
    EXPECT_EQ(expected.size(), _clients.size() + (GetParam().authority == GameMode::Host ? 1 : 0));
    Step(20);
    for (Peer* peer : Everyone())
    {
        const auto players = peer->runner->ActivePlayers();
        EXPECT_EQ(std::set<PlayerRef>(players.begin(), players.end()), expected);
        EXPECT_TRUE(peer->runner->IsServer() == (peer == _server));
        EXPECT_TRUE(peer->runner->IsClient() == (peer != _server));
    }
    for (Peer* client : _clients)
    {
        const std::set<PlayerRef> joined(client->callbacks->joined.begin(), client->callbacks->joined.end());
        EXPECT_EQ(joined, expected);
        EXPECT_EQ(client->callbacks->connected, 1);
        // Twice the 50 ms delay is 0.1 s; the 0.03 s of slack is just under two ticks.
        EXPECT_NEAR(client->runner->GetPlayerRtt(client->runner->LocalPlayer()), 0.1, 0.03);
        EXPECT_NEAR(_server->runner->GetPlayerRtt(client->runner->LocalPlayer()), 0.1, 0.03);
    }
}

// ---- remote procedure calls: every source and target
// ----------------------------------------------------------

enum class Caller
{
    Authority, // the host or server
    Owner,     // the client with input authority
    Proxy,     // another client
};

// One row: who calls which function, whether that is permitted, and on which peers it must then
// run. Rows that are not permitted have all three targets false.
struct RpcCase
{
    const char* rpc;
    Caller caller;
    bool allowed;
    // Who runs it: the authority, the owner, the proxies.
    bool onAuthority;
    bool onOwner;
    bool onProxies;
};

class RpcTableTest : public TopologyTest
{
protected:
    static void Call(Probe& probe, const std::string& name)
    {
        static const std::map<std::string, void (*)(Probe&)> calls = {
            {"SA_SA", [](Probe& p) { p.RPC_SA_SA(); }},     {"SA_IA", [](Probe& p) { p.RPC_SA_IA(); }},
            {"SA_All", [](Probe& p) { p.RPC_SA_All(); }},   {"IA_SA", [](Probe& p) { p.RPC_IA_SA(); }},
            {"IA_IA", [](Probe& p) { p.RPC_IA_IA(); }},     {"IA_All", [](Probe& p) { p.RPC_IA_All(); }},
            {"Any_SA", [](Probe& p) { p.RPC_Any_SA(); }},   {"Any_IA", [](Probe& p) { p.RPC_Any_IA(); }},
            {"Any_All", [](Probe& p) { p.RPC_Any_All(); }},
        };
        // at throws for a name missing from the map, so a typing error in the table cannot pass as
        // a call that ran nowhere.
        calls.at(name)(probe);
    }
};

TEST_P(RpcTableTest, EverySourceAndTargetPair)
{
    // A name gives the permitted source and then the target. SA_IA from the authority, for
    // example, is allowed and runs on the owner alone; the same call from the owner is refused and
    // runs nowhere.
    static const RpcCase cases[] = {
        {"SA_SA", Caller::Authority, true, true, false, false},
        {"SA_SA", Caller::Owner, false, false, false, false},
        {"SA_SA", Caller::Proxy, false, false, false, false},
        {"SA_IA", Caller::Authority, true, false, true, false},
        {"SA_IA", Caller::Owner, false, false, false, false},
        {"SA_All", Caller::Authority, true, true, true, true},
        {"SA_All", Caller::Proxy, false, false, false, false},
        {"IA_SA", Caller::Owner, true, true, false, false},
        {"IA_SA", Caller::Authority, false, false, false, false},
        {"IA_SA", Caller::Proxy, false, false, false, false},
        {"IA_IA", Caller::Owner, true, false, true, false},
        {"IA_IA", Caller::Proxy, false, false, false, false},
        {"IA_All", Caller::Owner, true, true, true, true},
        {"IA_All", Caller::Authority, false, false, false, false},
        {"Any_SA", Caller::Authority, true, true, false, false},
        {"Any_SA", Caller::Owner, true, true, false, false},
        {"Any_SA", Caller::Proxy, true, true, false, false},
        {"Any_IA", Caller::Authority, true, false, true, false},
        {"Any_IA", Caller::Owner, true, false, true, false},
        {"Any_IA", Caller::Proxy, true, false, true, false},
        {"Any_All", Caller::Authority, true, true, true, true},
        {"Any_All", Caller::Owner, true, true, true, true},
        {"Any_All", Caller::Proxy, true, true, true, true},
    };
    Peer* owner = _clients[0];
    const NetworkId id = SpawnEverywhere(owner->runner->LocalPlayer());
    // The first client is the owner and the rest are proxies. proxies[0] is used below, so a
    // topology needs at least two clients.
    std::vector<Peer*> proxies(_clients.begin() + 1, _clients.end());

    for (const RpcCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.rpc) + " called by " +
                     (c.caller == Caller::Authority ? "authority"
                      : c.caller == Caller::Owner   ? "owner"
                                                    : "proxy"));
        for (Peer* peer : Everyone())
        {
            // The same object serves all rows, so the calls left by the previous row have to go
            // first.
            ProbeOf(*peer->runner, id)->journal->calls.clear();
        }
        Peer* caller = c.caller == Caller::Authority ? _server
                       : c.caller == Caller::Owner   ? owner
                                                     : proxies[0];
        Probe& callerProbe = *ProbeOf(*caller->runner, id);
        // The counter runs on over the rows, so only its growth is compared.
        const auto refusedBefore = caller->runner->GetStatistics().RefusedRpcs;
        Call(callerProbe, c.rpc);

        const bool callerIsTarget = (caller == _server && c.onAuthority) || (caller == owner && c.onOwner) ||
                                    (c.caller == Caller::Proxy && c.onProxies);
        // No step has been run since the call, so an entry here can only come from the caller
        // running it directly. Any_SA called by a proxy has none yet, as its target lies across
        // the link.
        EXPECT_EQ(callerProbe.journal->calls.size(), c.allowed && callerIsTarget ? 1u : 0u)
            << "a target that includes the caller runs at once, on the caller";
        EXPECT_EQ(caller->runner->GetStatistics().RefusedRpcs, refusedBefore + (c.allowed ? 0 : 1));
        Step(30);

        const std::string expectedSource = std::to_string(caller->runner->LocalPlayer().PlayerId());
        const auto expectRuns = [&](Peer* peer, bool runs)
        {
            const auto& calls = ProbeOf(*peer->runner, id)->journal->calls;
            if (c.allowed && runs)
            {
                // Exactly one entry is expected, so a caller that ran the call at once must not
                // get it again from the network, and a repeated packet must not run it twice.
                EXPECT_EQ(calls, std::vector<std::string>{std::string(c.rpc) + " from " + expectedSource})
                    << peer->runner->Name();
            }
            else
            {
                EXPECT_TRUE(calls.empty()) << peer->runner->Name();
            }
        };
        expectRuns(_server, c.onAuthority);
        expectRuns(owner, c.onOwner);
        for (Peer* proxy : proxies)
        {
            expectRuns(proxy, c.onProxies);
        }
    }
}

TEST_P(RpcTableTest, ArgumentsArriveIntact)
{
    const NetworkId id = SpawnEverywhere(_clients[0]->runner->LocalPlayer());
    ProbeOf(*_clients[0]->runner, id)
        ->RPC_Args("héllo wörld", -42, true, ProbeRecord{5, 0.5f, "named", true}, {1, 2, 3},
                   ProbeState::Done);
    Step(30);
    for (Peer* peer : Everyone())
    {
        Probe* probe = ProbeOf(*peer->runner, id);
        EXPECT_EQ(probe->lastText, "héllo wörld");
        EXPECT_EQ(probe->lastNumber, -42);
        EXPECT_TRUE(probe->lastFlag);
        EXPECT_EQ(probe->lastRecord.Count, 5);
        EXPECT_EQ(probe->lastRecord.Name.ToString(), "named");
        EXPECT_EQ(probe->lastArray, (std::vector<std::int32_t>{1, 2, 3}));
        EXPECT_EQ(probe->lastState, ProbeState::Done);
    }
}

const Topology kTopologies[] = {
    {GameMode::Host, 2, "HostAndTwoClients"},
    {GameMode::Server, 3, "ServerAndThreeClients"},
};

// A suite derived from TopologyTest does not run the tests written for its base, so each of the
// two is instantiated on its own with the same topologies.
INSTANTIATE_TEST_SUITE_P(Loopback, TopologyTest, ::testing::ValuesIn(kTopologies),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Loopback, RpcTableTest, ::testing::ValuesIn(kTopologies),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Platform::Net::Testing
