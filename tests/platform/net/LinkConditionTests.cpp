/*
 * Runs whole sessions over a simulated link and checks what the game sees when datagrams are
 * delayed, reordered or lost. One test sends ordered calls and inputs through jitter and loss and
 * compares the results on the server and two clients. The other measures snapshot size while the
 * state is quiet and again after a blackout. Both set up the network first, then add the server,
 * join clients, spawn on the server and step until the traffic settles before checking.
 */
#include "NetTestSupport.h"

#include <algorithm>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

class LinkConditionTest : public LoopbackSession
{
};

// Calls made in order arrive in order, exactly once, while jitter reorders datagrams and a tenth are lost.
class OrderedCalls : public Cloneable<OrderedCalls, NetworkBehaviour>
{
public:
    Rpc<RpcSources::All, RpcTargets::All, std::int32_t> RPC_Number{this, "RPC_Number",
                                                                   &OrderedCalls::OnNumber};
    std::vector<std::int32_t> numbers;

    OrderedCalls() = default;
    // Only the base is copied, so the member initialisers run afresh: a copy binds RPC_Number to
    // itself and starts with an empty numbers list.
    OrderedCalls(const OrderedCalls& other) : Cloneable<OrderedCalls, NetworkBehaviour>(other) {}

private:
    void OnNumber(std::int32_t number) { numbers.push_back(number); }
};

TEST_F(LinkConditionTest, JitterAndLossReorderDatagramsButNotReliableDataOrInputs)
{
    GameObject& callsTemplate = GameObject::Create("CallsTemplate");
    callsTemplate.SetActive(false);
    callsTemplate.AddComponent<NetworkObject>("Calls");
    callsTemplate.AddComponent<OrderedCalls>();
    _templates.Register(*callsTemplate.GetComponent<NetworkObject>());

    UseNetwork({0.05, 0.025, 0.10}, 21);
    Peer& server = AddPeer(GameMode::Server);
    Step();
    Peer& a = JoinClient();
    Peer& b = JoinClient();
    NetworkObject* calls = server.runner->Spawn(*callsTemplate.GetComponent<NetworkObject>());
    NetworkObject* owned =
        server.runner->Spawn(*_template, std::nullopt, std::nullopt, a.runner->LocalPlayer());
    Step(30);
    NetworkObject* callsOnA = nullptr;
    ASSERT_TRUE(a.runner->TryFindObject(calls->Id(), callsOnA));
    for (int i = 0; i < 100; ++i)
    {
        callsOnA->GetComponent<OrderedCalls>()->RPC_Number(i);
        // Steps fall at 0, 7, 14 and so on up to 98, so up to seven calls queue between steps, and
        // call 99 waits for the long run below.
        if (i % 7 == 0)
        {
            Step();
        }
        owned->GetComponent<Probe>()->Counter = i;
    }
    Step(300);

    std::vector<std::int32_t> expected(100);
    for (int i = 0; i < 100; ++i)
    {
        expected[static_cast<std::size_t>(i)] = i;
    }
    for (Peer* peer : {&server, &a, &b})
    {
        NetworkObject* copy = nullptr;
        ASSERT_TRUE(peer->runner->TryFindObject(calls->Id(), copy));
        EXPECT_EQ(copy->GetComponent<OrderedCalls>()->numbers, expected) << peer->runner->Name();
        EXPECT_EQ(ProbeOf(*peer->runner, owned->Id())->Counter, 99);
    }
    const auto& inputs = owned->GetComponent<Probe>()->journal->inputs;
    ASSERT_GT(inputs.size(), 250u);
    // The server's copy must see inputs in order and without repeats. Some may be missing: 285
    // entries over a span of 300 give 0.95, which still passes.
    for (std::size_t i = 1; i < inputs.size(); ++i)
    {
        EXPECT_GT(inputs[i].first, inputs[i - 1].first);
        EXPECT_EQ(inputs[i].first, inputs[i].second);
    }
    EXPECT_GE(static_cast<double>(inputs.size()) / (inputs.back().first - inputs.front().first + 1), 0.95);
    EXPECT_GT(_network->GetStatistics().Lost, 0u);
}

TEST_F(LinkConditionTest, SnapshotsAreDeltasAgainstWhatTheClientAcknowledged)
{
    UseNetwork({0.02, 0.0, 0.0});
    Peer& server = AddPeer(GameMode::Server);
    Step();
    Peer& client = JoinClient();
    std::vector<NetworkObject*> objects;
    for (int i = 0; i < 50; ++i)
    {
        NetworkObject* object = server.runner->Spawn(*_template);
        object->GetComponent<Probe>()->Label = "some text";
        objects.push_back(object);
    }
    Step(30);
    const auto before = server.runner->GetStatistics();
    Step(60);
    const auto quiet = server.runner->GetStatistics();
    // Average bytes per snapshot over the 60 quiet steps. The cast keeps the fraction; had no
    // snapshot gone out, 0.0 / 0 would give NaN and the check below would fail.
    const double quietBytes = static_cast<double>(quiet.SnapshotBytesSent - before.SnapshotBytesSent) /
                              (quiet.SnapshotsSent - before.SnapshotsSent);
    EXPECT_LT(quietBytes, 24.0) << "nothing changed: a snapshot is a header and two empty counts";

    objects[3]->GetComponent<Probe>()->Counter = 1234;
    Step(60);
    EXPECT_EQ(ProbeOf(*client.runner, objects[3]->Id())->Counter, 1234);
    // An object that did not change has to keep the values it already had on the client.
    EXPECT_EQ(ProbeOf(*client.runner, objects[4]->Id())->Label.Get().ToString(), "some text");

    // A blackout longer than the server keeps frames: the client's newest acknowledged frame is gone, so the
    // server sends full snapshots again, and the client catches up from them.
    _network->SetConditions({0.02, 0.0, 1.0});
    for (int i = 0; i < 90; ++i)
    {
        objects[5]->GetComponent<Probe>()->Counter = i;
        Step();
    }
    _network->SetConditions({0.02, 0.0, 0.0});
    const auto dark = server.runner->GetStatistics();
    // A longer run could let small deltas pull the average below the tenfold mark. Counter is not
    // written again here, so the 89 set during the blackout has to arrive with the state sent now.
    Step(6);
    const auto recovered = server.runner->GetStatistics();
    EXPECT_EQ(ProbeOf(*client.runner, objects[5]->Id())->Counter, 89);
    EXPECT_GT(static_cast<double>(recovered.SnapshotBytesSent - dark.SnapshotBytesSent) /
                  (recovered.SnapshotsSent - dark.SnapshotsSent),
              10.0 * quietBytes)
        << "full snapshots until a new acknowledgement arrives";
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
