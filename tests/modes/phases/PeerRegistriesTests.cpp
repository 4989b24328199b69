#include "tests/support/match/MatchFixture.h"

#include "platform/net/RunnerScope.h"

#include <set>

namespace Vantrel::Engine::Testing
{
namespace
{

// Every peer of the match keeps its own agent and player registries, though all of them share this process:
// each lists its own copies of the runners and participants, and none of another peer's.
class PeerRegistriesTest : public MatchFixture
{
protected:
    // The peer's registries hold one entry per player, each this peer's own copy.
    void ExpectOwnCopies(NetworkRunner& peer, std::size_t runners)
    {
        const Platform::Net::RunnerScope scope(peer);
        const std::vector<IAgent*>& agents = AgentManager::AllAgents();
        EXPECT_EQ(agents.size(), runners);
        EXPECT_EQ(&agents, &AgentManager::AgentsOf(peer)) << "the scope names the peer's own list";
        std::set<PlayerRef> refs;
        for (IAgent* agent : agents)
        {
            ASSERT_NE(agent->NetObject(), nullptr);
            EXPECT_EQ(agent->NetObject()->Runner(), &peer) << agent->PlayerRef().ToString();
            refs.insert(agent->PlayerRef());
        }
        EXPECT_EQ(refs.size(), agents.size()) << "one runner per player";
        EXPECT_EQ(PlayerManager::ActivePlayerCount(), 4);
        for (IPlayer* player : PlayerManager::ActivePlayers())
        {
            ASSERT_NE(player->NetObject(), nullptr);
            EXPECT_EQ(player->NetObject()->Runner(), &peer) << player->PlayerRef().ToString();
            if (AgentManager::Get(player->PlayerRef()) != nullptr)
            {
                EXPECT_EQ(AgentManager::Get(player->PlayerRef())->NetObject()->Runner(), &peer);
            }
        }
        // The locator's registry answers for the peer in scope: its own local player's record.
        if (peer.IsPlayer())
        {
            IPlayer* local = Core::VT::PlayerManager()->Local();
            ASSERT_NE(local, nullptr);
            EXPECT_EQ(local->PlayerRef(), peer.LocalPlayer());
            EXPECT_EQ(local->NetObject()->Runner(), &peer);
        }
    }
};

TEST_F(PeerRegistriesTest, EachPeerListsOnlyItsOwnCopiesOfTheRunnersAndParticipants)
{
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    LoadAndStart();
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      const std::vector<NetworkRunner*> peers = Peers();
                      return std::all_of(peers.begin(), peers.end(),
                                         [](NetworkRunner* peer)
                                         { return AgentManager::AgentsOf(*peer).size() == 4u; });
                  }),
              0);
    for (NetworkRunner* peer : Peers())
    {
        SCOPED_TRACE(peer->LocalPlayer().ToString());
        ExpectOwnCopies(*peer, 4);
    }

    // A runner despawned by the state authority leaves every peer's list, each at its own copy's despawn.
    IAgent* leaving = AgentManager::AgentsOf(*_server).back();
    _server->Despawn(*leaving->NetObject());
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      const std::vector<NetworkRunner*> peers = Peers();
                      return std::all_of(peers.begin(), peers.end(),
                                         [](NetworkRunner* peer)
                                         { return AgentManager::AgentsOf(*peer).size() == 3u; });
                  }),
              0);
    for (NetworkRunner* peer : Peers())
    {
        SCOPED_TRACE(peer->LocalPlayer().ToString());
        ExpectOwnCopies(*peer, 3);
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
