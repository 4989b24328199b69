#include "NetTestSupport.h"

#include "platform/net/RunnerScope.h"
#include "platform/net/RunnerServices.h"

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
        if (log)
        {
            log->push_back(name);
        }
    }
};
struct OtherWitness : Witness
{
};

TEST(RunnerServicesTest, MakesOneInstancePerTypeAndDestroysThemNewestFirst)
{
    auto log = std::make_shared<std::vector<std::string>>();
    {
        RunnerServices services;
        EXPECT_EQ(services.Find<Tally>(), nullptr);
        services.Get<Tally>().count = 3;
        EXPECT_EQ(services.Get<Tally>().count, 3) << "the second request finds the first instance";
        EXPECT_EQ(services.Find<Tally>(), &services.Get<Tally>());
        services.Get<Witness>().log = log;
        services.Get<Witness>().name = "older";
        services.Get<OtherWitness>().log = log;
        services.Get<OtherWitness>().name = "newer";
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
    EXPECT_GT(*calls, 10);
    EXPECT_EQ(*wrong, 0);

    host.runner->Services().Get<Tally>().count = 1;
    client.runner->Services().Get<Tally>().count = 2;
    EXPECT_EQ(host.runner->Services().Get<Tally>().count, 1);
    EXPECT_EQ(client.runner->Services().Get<Tally>().count, 2);
}

} // namespace
} // namespace Vantrel::Platform::Net::Testing
