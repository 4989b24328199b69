/*
 * Plays one death on a headless server with a joined client and checks that the runner vanishes
 * from both peers and is reported as retired. The listener registers on the event bus when it is
 * constructed, so it has to exist before OnDead.
 */
#include "tests/hero/agent/AgentTestSupport.h"

#include "framework/tools/CommandLineUtils.h"
#include "match/core/modes/InGameRaceResultSyncEvent.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

class Results final : public Platform::EventListener<InGameRaceResultSyncEvent>
{
public:
    std::vector<InGameRaceResultSyncEvent> events;
    Results() { Platform::EventBus::Register<InGameRaceResultSyncEvent>(*this); }
    void OnEvent(const InGameRaceResultSyncEvent& e) override { events.push_back(e); }
};

class AgentRetireOnServerTest : public AgentPeers
{
};

TEST_F(AgentRetireOnServerTest, ThePlayerOutOfLivesRetiresByUserIdOnTheDedicatedServer)
{
    ASSERT_TRUE(Core::CommandLineUtils::IsHeadlessMode());
    NetworkRunner& server = StartPeer(GameMode::Server);
    Step();
    NetworkRunner& client = JoinClient();
    SwitchingPlayer player(client.LocalPlayer(), "client");
    player.heroLevel = 1;
    // No lives are left, which is what turns the death below into a retirement.
    player.life = 0;
    player.lastRank = 3;
    PlayerManager::AddPlayer(&player);
    TestAgent& runner = SpawnRunner(server, client.LocalPlayer());
    // Waits for the client's copy. Without it, the later check that the client has no such runner
    // could pass before one had ever arrived.
    CopyOn(client, runner);
    Results results;
    // Read before the death, as the reference may not outlive the despawn.
    const NetworkId id = runner.NetworkId();
    runner.OnDead();
    ASSERT_GE(
        StepUntil([&]
                  { return On<TestAgent>(server, id) == nullptr && On<TestAgent>(client, id) == nullptr; }),
        0);
    // With no events the loop below would pass without checking anything.
    ASSERT_FALSE(results.events.empty());
    for (const InGameRaceResultSyncEvent& e : results.events)
    {
        EXPECT_EQ(e.EventType, InGameRaceResultSyncEvent::E::ReceiveGameResultDedi);
        EXPECT_TRUE(e.IsRetire);
        EXPECT_TRUE(e.PlayerRefs.empty());
    }
    EXPECT_TRUE(player.offers.empty());
}

} // namespace
} // namespace Vantrel::Engine::Testing
