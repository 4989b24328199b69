/*
 * These tests check that code can ask which network runner it is working for, and that each runner
 * keeps its own services and physics world. A scope object names its runner while it lives and
 * gives the previous one back when it ends; outside every scope the answer is the process's runner
 * if there is exactly one, else null. The session tests join a host and a client in one process,
 * spawn from a shared template and compare what each peer's copy sees.
 */
#include "NetTestSupport.h"

#include "platform/net/RunnerScope.h"
#include "platform/net/RunnerServices.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsPeer.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform::Net::Testing
{
namespace
{

// A per-runner service that writes its destruction into a shared log.
struct Tally
{
    int count = 0;
};
struct Witness
{
    std::shared_ptr<std::vector<std::string>> log;
    std::string name;
    ~Witness()
    {
        // The log is handed over after the service has been made, so a Witness destroyed before
        // that has nowhere to write and stays silent.
        if (log)
        {
            log->push_back(name);
        }
    }
};
// The derived type adds nothing but a second type, and services are kept per type, so it gets an
// instance of its own beside the Witness.
struct OtherWitness : Witness
{
};

TEST(RunnerServicesTest, MakesOneInstancePerTypeAndDestroysThemNewestFirst)
{
    auto log = std::make_shared<std::vector<std::string>>();
    {
        RunnerServices services;
        // Find only looks: it gives null until a Get has made the instance.
        EXPECT_EQ(services.Find<Tally>(), nullptr);
        services.Get<Tally>().count = 3;
        EXPECT_EQ(services.Get<Tally>().count, 3) << "the second request finds the first instance";
        EXPECT_EQ(services.Find<Tally>(), &services.Get<Tally>());
        services.Get<Witness>().log = log;
        services.Get<Witness>().name = "older";
        services.Get<OtherWitness>().log = log;
        services.Get<OtherWitness>().name = "newer";
        // The repeated Get calls above touched three types, so three instances exist: Tally,
        // Witness and OtherWitness.
        EXPECT_EQ(services.Count(), 3u);
    }
    EXPECT_EQ(*log, (std::vector<std::string>{"newer", "older"}));
}

class RunnerScopeTest : public LoopbackSession
{
};

TEST_F(RunnerScopeTest, ScopesNestAndOutsideThemOnlyASoleRunnerCounts)
{
    EXPECT_EQ(RunnerScope::Current(), nullptr) << "no runner in the process";
    Peer& host = AddPeer(GameMode::Host);
    EXPECT_EQ(RunnerScope::Current(), host.runner) << "the process's one runner";
    Peer& client = JoinClient();
    EXPECT_EQ(RunnerScope::LiveRunners(), 2);
    EXPECT_EQ(RunnerScope::Current(), nullptr) << "two peers in one process: none is the process's";
    {
        const RunnerScope outer(*host.runner);
        EXPECT_EQ(RunnerScope::Current(), host.runner);
        {
            const RunnerScope inner(*client.runner);
            EXPECT_EQ(RunnerScope::Current(), client.runner);
        }
        EXPECT_EQ(RunnerScope::Current(), host.runner) << "the inner scope restores the outer one";
    }
    EXPECT_EQ(RunnerScope::Current(), nullptr);
}

TEST_F(RunnerScopeTest, EachPeerRunsItsObjectsInsideItsOwnScopeAndKeepsItsOwnServices)
{
    Peer& host = AddPeer(GameMode::Host);
    Peer& client = JoinClient();
    // Every call the runners make into a copy notes whether the scope named that copy's own runner.
    auto wrong = std::make_shared<int>(0);
    auto calls = std::make_shared<int>(0);
    // The callbacks go on the template before the spawn, so the copies both runners make from it
    // carry them and count into the same two numbers.
    Probe& probe = *_template->GetComponent<Probe>();
    const auto note = [wrong, calls](Probe& copy)
    {
        ++*calls;
        *wrong += RunnerScope::Current() == copy.Runner() ? 0 : 1;
    };
    probe.onSpawned = note;
    probe.onTick = note;
    NetworkObject* object = host.runner->Spawn(*_template, std::nullopt, std::nullopt, PlayerRef::FromRaw(2));
    ASSERT_NE(object, nullptr);
    const NetworkId id = object->Id();
    ASSERT_GE(StepUntil([&] { return ProbeOf(*client.runner, id) != nullptr; }), 0);
    Step(10);
    // Without a lower bound on the calls, zero wrong ones would also be the result of callbacks
    // that never ran.
    EXPECT_GT(*calls, 10);
    EXPECT_EQ(*wrong, 0);

    host.runner->Services().Get<Tally>().count = 1;
    client.runner->Services().Get<Tally>().count = 2;
    EXPECT_EQ(host.runner->Services().Get<Tally>().count, 1);
    EXPECT_EQ(client.runner->Services().Get<Tally>().count, 2);
}

// Two peers of one process each stand in a physics world of their own: the copies a runner spawns or receives
// are that runner's colliders, and its queries find its own copy only.
TEST_F(RunnerScopeTest, EachPeersCopiesStandInThatPeersOwnPhysicsWorld)
{
    // The collider is added before either peer makes a copy, so both copies come with one.
    _template->gameObject().AddComponent<BoxCollider>();
    Peer& host = AddPeer(GameMode::Host);
    Peer& client = JoinClient();
    NetworkObject* object = host.runner->Spawn(*_template, Vector3::Zero());
    ASSERT_NE(object, nullptr);
    const NetworkId id = object->Id();
    ASSERT_GE(StepUntil([&] { return ProbeOf(*client.runner, id) != nullptr; }), 0);
    Step(2);
    BoxCollider* hostCopy = ProbeOf(*host.runner, id)->GetComponent<BoxCollider>();
    BoxCollider* clientCopy = ProbeOf(*client.runner, id)->GetComponent<BoxCollider>();
    ASSERT_NE(hostCopy, nullptr);
    ASSERT_NE(clientCopy, nullptr);
    ASSERT_NE(hostCopy, clientCopy);

    PhysicsWorld& world = *PhysicsWorld::Current();
    EXPECT_NE(world.PeerOf(*hostCopy), 0u);
    EXPECT_EQ(world.PeerOf(*hostCopy), host.runner->Services().Get<PhysicsPeer>().Id());
    EXPECT_EQ(world.PeerOf(*clientCopy), client.runner->Services().Get<PhysicsPeer>().Id());
    EXPECT_NE(world.PeerOf(*hostCopy), world.PeerOf(*clientCopy));

    // The queries below read the physics side, so the copies' current transforms have to be pushed
    // there first.
    Physics::SyncTransforms();
    const auto finds = [](const Vector3& at, const Collider* collider)
    {
        const std::vector<Collider*> found = Physics::OverlapSphere(at, 0.25f);
        return std::find(found.begin(), found.end(), collider) != found.end();
    };
    const Vector3 hostAt = hostCopy->transform().Position();
    const Vector3 clientAt = clientCopy->transform().Position();
    // Both lookups succeed here, so when the same ones fail inside a scope, the scope is the cause
    // and not the distance.
    EXPECT_TRUE(finds(hostAt, hostCopy)) << "outside every scope a query finds every copy";
    EXPECT_TRUE(finds(clientAt, clientCopy));
    {
        const RunnerScope scope(*host.runner);
        EXPECT_TRUE(finds(hostAt, hostCopy));
        EXPECT_FALSE(finds(clientAt, clientCopy));
    }
    {
        const RunnerScope scope(*client.runner);
        EXPECT_TRUE(finds(clientAt, clientCopy));
        EXPECT_FALSE(finds(hostAt, hostCopy));
    }
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
