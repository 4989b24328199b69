/*
 * Runs one server and two clients over a simulated link and compares an object that every peer
 * simulates with one that clients only follow through snapshots. The fixture builds both templates
 * and joins the peers. Each test then spawns from one template on the server, waits until both
 * clients have the object, runs a fixed number of steps and reads the journals kept by the Drifter
 * components. Counters for corrections and forward ticks are sampled before the run, so that
 * joining and spawning do not count.
 */
#include "tests/platform/net/Drifter.h"
#include "tests/platform/net/NetTestSupport.h"

#include <gtest/gtest.h>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

constexpr LinkConditions kMatchLink{0.06, 0.0, 0.05};

// A server and two clients; drifters simulated on every peer and drifters that only follow the snapshots.
class SimulatedEverywhereTest : public LoopbackSession
{
protected:
    void SetUp() override
    {
        LoopbackSession::SetUp();
        // Both templates are registered and the link is chosen before the first peer is added, so
        // no peer starts without them.
        _everywhere = &AddTemplate("Drifter", true);
        _following = &AddTemplate("FollowedDrifter", false);
        UseNetwork(kMatchLink);
        _server = &AddPeer(GameMode::Server);
        _clients.push_back(&JoinClient(400));
        _clients.push_back(&JoinClient(400));
        Step(90);
    }

    NetworkObject& AddTemplate(const char* name, bool everywhere)
    {
        GameObject& object = GameObject::Create(std::string(name) + "Template");
        object.SetActive(false);
        NetworkObject& network = object.AddComponent<NetworkObject>(name);
        network.SetSimulatesOnEveryPeer(everywhere);
        object.AddComponent<Drifter>();
        _templates.Register(network);
        return network;
    }

    NetworkId SpawnAndWait(NetworkObject& templateObject)
    {
        NetworkObject* object = _server->runner->Spawn(templateObject, Vector3(1.0f, 0.0f, 0.0f));
        EXPECT_NE(object, nullptr);
        const NetworkId id = object != nullptr ? object->Id() : NetworkId();
        // The clients learn of the spawn only over the link, hence the wait. A failure here is an
        // EXPECT and does not end the test, so callers still assert on the drifters they look up.
        EXPECT_GE(StepUntil(
                      [&]
                      {
                          for (Peer* client : _clients)
                          {
                              if (DrifterOf(*client->runner, id) == nullptr)
                              {
                                  return false;
                              }
                          }
                          return true;
                      }),
                  0);
        return id;
    }

    // Gives null while the peer does not know the id or the object is not spawned yet. The wait
    // above polls on that.
    static Drifter* DrifterOf(NetworkRunner& runner, NetworkId id)
    {
        NetworkObject* object = nullptr;
        return runner.TryFindObject(id, object) && object->IsSpawned() ? object->GetComponent<Drifter>()
                                                                       : nullptr;
    }

    NetworkObject* _everywhere = nullptr;
    NetworkObject* _following = nullptr;
    Peer* _server = nullptr;
    std::vector<Peer*> _clients;
};

TEST_F(SimulatedEverywhereTest, MovesIdenticallyOnEveryPeerWithoutCorrection)
{
    const NetworkId id = SpawnAndWait(*_everywhere);
    std::vector<std::uint64_t> correctionsBefore;
    for (Peer* client : _clients)
    {
        correctionsBefore.push_back(client->runner->GetPredictionStatistics().Corrections);
    }
    Step(600);
    Drifter* origin = DrifterOf(*_server->runner, id);
    ASSERT_NE(origin, nullptr);
    // Guards the comparison below: equal words would prove little for an object that never left
    // its initial state.
    EXPECT_GT(origin->Turns.Get(), 10);
    for (std::size_t i = 0; i < _clients.size(); ++i)
    {
        NetworkRunner& client = *_clients[i]->runner;
        Drifter* local = DrifterOf(client, id);
        ASSERT_NE(local, nullptr);
        EXPECT_TRUE(local->Object()->IsSimulatedHere());
        EXPECT_FALSE(local->Object()->HasInputAuthority());
        // Every snapshot matched what this client had predicted for its tick.
        EXPECT_EQ(client.GetPredictionStatistics().Corrections, correctionsBefore[i]);
        EXPECT_GT(client.GetPredictionStatistics().ResimulatedTicks, 1000u);
        EXPECT_GT(client.PredictedTick().Raw, client.Tick().Raw + 6);
        int compared = 0;
        // The client runs ahead of the server, so its newest ticks have no counterpart yet and are
        // skipped. Only ticks in both journals are compared, and the count afterwards makes sure
        // that the overlap was nearly the whole run of 600 steps.
        for (const auto& [tick, words] : local->journal->words)
        {
            const auto it = origin->journal->words.find(tick);
            if (it != origin->journal->words.end() && tick <= _server->runner->Tick().Raw)
            {
                ASSERT_EQ(words, it->second) << "client " << i << " tick " << tick;
                ++compared;
            }
        }
        EXPECT_GT(compared, 550);
        // Objects a client simulates get no follow callback.
        EXPECT_TRUE(local->journal->follows.empty());
    }
}

TEST_F(SimulatedEverywhereTest, ObjectsThatFollowSnapshotsGetOneFollowTickPerClientTick)
{
    const NetworkId id = SpawnAndWait(*_following);
    NetworkRunner& client = *_clients[0]->runner;
    Drifter* local = DrifterOf(client, id);
    ASSERT_NE(local, nullptr);
    EXPECT_FALSE(local->Object()->IsSimulatedHere());
    // The journal is emptied and the tick counter read with no step in between, so both start from
    // the same moment and must grow by the same amount.
    local->journal->follows.clear();
    const std::uint64_t forwardBefore = client.GetPredictionStatistics().ForwardTicks;
    Step(300);
    const auto& follows = local->journal->follows;
    // Client ticks run whatever the client predicts; the follower is told of each of them.
    EXPECT_EQ(follows.size(), client.GetPredictionStatistics().ForwardTicks - forwardBefore);
    ASSERT_GT(follows.size(), 280u);
    for (const SnapshotInterpolation& at : follows)
    {
        // Each callback must name two different snapshots in order, with a blend factor from 0 to
        // 1 between them. The upper bound is the client's tick after the run, not the tick at
        // which the callback came.
        ASSERT_LT(at.From.Raw, at.To.Raw);
        ASSERT_LE(at.To.Raw, client.Tick().Raw);
        ASSERT_GE(at.Alpha, 0.0f);
        ASSERT_LE(at.Alpha, 1.0f);
    }
    // The follower never ran a tick of its own on the client.
    EXPECT_TRUE(local->journal->words.empty());
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
