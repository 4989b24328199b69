/*
 * Tests the static agent list of AgentManager with agents spawned on a single peer. An agent adds
 * itself when it is spawned, the list keeps player order, and lookups search it by player, rank or
 * life state. Agents leave through Remove, Clear, despawning or destruction, and adding one asks
 * the race-position bar to refresh. The list outlives a test, so the fixture clears it before and
 * after.
 */
#include "match/core/skills/AgentManager.h"

#include "hero/VTNetworkObjectController.h"
#include "match/core/ui/hud/TobBarUIEvent.h"
#include "platform/toolkit/EventBus.h"
#include "tests/session/support/SessionTestSupport.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

// The smallest agent: the runner's members as plain values.
class RankedAgent final : public Platform::Cloneable<RankedAgent, VTNetworkObjectController>
{
public:
    std::int32_t rank = 0;
    RankedAgent() = default;
    // Does not copy rank: a clone starts at 0 from the member's initializer, whatever the template
    // holds.
    RankedAgent(const RankedAgent& other) : Cloneable(other) {}
    Platform::GameObject& AgentGameObject() const override { return gameObject(); }
    Platform::Transform& AgentTransform() const override { return transform(); }
    std::int32_t CheckPointIndex() const override { return 0; }
    void SetCheckPointIndex(std::int32_t) override {}
    std::int32_t TotalCheckPointIndex() const override { return 0; }
    void SetTotalCheckPointIndex(std::int32_t) override {}
    bool Controllable() const override { return true; }
    void SetControllable(bool) override {}
    std::int32_t Rank() const override { return rank; }
    void SetRank(std::int32_t v) override { rank = v; }
    void RecoveryHp(float) override {}
    void Spawned() override
    {
        // The base runs first, so the agent enters the list after its own spawn handling is done.
        VTNetworkObjectController::Spawned();
        AgentManager::Add(this);
    }
};

// Counts the race-position bar's refresh requests.
class TobBarRecorder final : public Platform::EventListener<UI::TobBarUIEvent>
{
public:
    TobBarRecorder() { Platform::EventBus::Register<UI::TobBarUIEvent>(*this); }
    ~TobBarRecorder() override { Platform::EventBus::Unregister<UI::TobBarUIEvent>(*this); }
    void OnEvent(const UI::TobBarUIEvent& e) override
    {
        // An event that names an agent is not counted; a refresh request carries none.
        if (e.EventType == UI::TobBarUIEvent::E::UpdatePlayer && e.Agent == nullptr)
        {
            ++refreshes;
        }
    }
    int refreshes = 0;
};

class AgentManagerTest : public LoopbackPeers
{
protected:
    void SetUp() override
    {
        LoopbackPeers::SetUp();
        AgentManager::Clear();
        _template = &MakeTemplate<RankedAgent>("Agent");
        _peer = &StartPeer(GameMode::Single);
        Step();
    }
    void TearDown() override
    {
        LoopbackPeers::TearDown();
        // Comes after the peers are torn down, so the list keeps no pointers to agents that went
        // with them.
        AgentManager::Clear();
    }
    // The same raw value may be used twice, which gives two agents of one player. The state is set
    // to Active so that the agent counts as alive.
    RankedAgent& Spawn(std::int32_t raw)
    {
        NetworkObject* object = _peer->Spawn(*_template, std::nullopt, std::nullopt, PlayerRef::FromRaw(raw),
                                             [](NetworkRunner&, NetworkObject& o)
                                             { o.GetComponent<RankedAgent>()->SetState(NetState::Active); });
        return *object->GetComponent<RankedAgent>();
    }
    NetworkObject* _template = nullptr;
    NetworkRunner* _peer = nullptr;
};

TEST_F(AgentManagerTest, AgentsAreKeptInPlayerOrderAndFoundByPlayerRankAndLife)
{
    // Spawned as 3, 1, 2, so the expected order can come only from the player and not from
    // arrival.
    RankedAgent& third = Spawn(3);
    RankedAgent& first = Spawn(1);
    RankedAgent& second = Spawn(2);
    AgentManager::Add(&first); // once only
    const std::vector<IAgent*> expected{&first, &second, &third};
    EXPECT_EQ(AgentManager::AllAgents(), expected);
    EXPECT_EQ(AgentManager::Get(PlayerRef::FromRaw(2)), &second);
    EXPECT_EQ(AgentManager::Get(PlayerRef::FromRaw(9)), nullptr);
    // The ranks are now 0, 1 and 2 for first, second and third; nobody has 5, so that lookup gives
    // null.
    second.rank = 1;
    third.rank = 2;
    EXPECT_EQ(AgentManager::GetAgentFromRank(2), &third);
    EXPECT_EQ(AgentManager::GetAgentFromRank(5), nullptr);
    EXPECT_EQ(AgentManager::GetFirstAliveAgent(), &first);
    EXPECT_EQ(AgentManager::AgentsAlive(), 3);
    // A dead agent stays in the list but is passed over by the searches for the living: the count
    // falls from 3 to 2.
    first.SetState(NetState::Dead);
    EXPECT_EQ(AgentManager::GetFirstAliveAgent(), &second);
    EXPECT_EQ(AgentManager::AgentsAlive(), 2);
    EXPECT_FALSE(AgentManager::IsSessionFull());
    Spawn(4);
    // Four listed agents fill the session, although one is dead and only three are alive.
    EXPECT_TRUE(AgentManager::IsSessionFull());
    // The object holds no list of its own: through the interface it finds the agents added by the
    // static calls.
    AgentManager manager;
    Core::IAgentManager& located = manager;
    EXPECT_EQ(located.GetAgentByPlayerRef(PlayerRef::FromRaw(3)), &third);
}

TEST_F(AgentManagerTest,
       EqualPlayersKeepArrivalOrderEachAddRefreshesTheBarAndRemovingTheUnlistedChangesNothing)
{
    // Registered before the first spawn, so all three adds are counted.
    TobBarRecorder bar;
    RankedAgent& two = Spawn(2);
    RankedAgent& one = Spawn(1);
    RankedAgent& twoAgain = Spawn(2);
    EXPECT_EQ(AgentManager::AllAgents(), (std::vector<IAgent*>{&one, &two, &twoAgain}));
    EXPECT_EQ(bar.refreshes, 3);
    // Removal goes by the agent and not by its player: twoAgain belongs to the same player and
    // stays. The repeated call and the null change nothing.
    AgentManager::Remove(&two);
    AgentManager::Remove(&two);
    AgentManager::Remove(nullptr);
    EXPECT_EQ(AgentManager::AllAgents(), (std::vector<IAgent*>{&one, &twoAgain}));
    AgentManager::Clear();
    EXPECT_TRUE(AgentManager::AllAgents().empty());
    EXPECT_EQ(AgentManager::AgentsAlive(), 0);
    EXPECT_EQ(AgentManager::GetFirstAliveAgent(), nullptr);
}

TEST_F(AgentManagerTest, AnAgentWhoseObjectIsGoneIsDroppedAndADestroyedAgentLeavesTheList)
{
    RankedAgent& one = Spawn(1);
    RankedAgent& two = Spawn(2);
    _peer->Despawn(*two.Object());
    Step();
    // Must come before the check of the whole list, since it is this lookup that drops the
    // despawned agent.
    EXPECT_EQ(AgentManager::Get(PlayerRef::FromRaw(2)), nullptr);
    EXPECT_EQ(AgentManager::AllAgents(), std::vector<IAgent*>{&one}) << "the lookup dropped the gone agent";
    // No lookup by player follows this time: destroying the object is enough to take the agent off
    // the list.
    Platform::Object::Destroy(&one.gameObject());
    Step();
    EXPECT_TRUE(AgentManager::AllAgents().empty());
}

} // namespace
} // namespace Vantrel::Engine::Testing
