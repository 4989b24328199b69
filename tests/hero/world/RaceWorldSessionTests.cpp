/*
 * Runs the ranking, the dead zone and the checkpoint markers on real network sessions whose peers
 * share one process. Tests place runners on the state authority, switch the game phase and then
 * step until a condition holds, because the other peers learn of a change only after some steps.
 * The parameterised tests cover a host that plays itself and a dedicated server. They pin down who
 * does what: ranks, hit points and the first agent reach every peer, while the kill step and the
 * count of eliminated runners stay with the authority.
 */
#include "hero/world/DeadZoneEvent.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/modes/StatsManager.h"
#include "tests/hero/world/RaceWorldSupport.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;

class RaceWorldTest : public RaceWorldSession, public ::testing::WithParamInterface<GameMode>
{
protected:
    // Every peer's copy of the owner's runner satisfies the condition.
    bool EveryCopy(PlayerRef owner, const std::function<bool(VTHeroController&)>& condition)
    {
        for (NetworkRunner* peer : peers)
        {
            VTHeroController* copy = RunnerOf(*peer, owner);
            // A copy that has not arrived, or is already gone, counts as not satisfying the
            // condition, so a poll keeps waiting for it instead of passing early.
            if (copy == nullptr || !condition(*copy))
            {
                return false;
            }
        }
        return true;
    }
};

TEST_P(RaceWorldTest, OnlyTheStateAuthorityRanksAndEveryPeerSeesItsRanks)
{
    StartRace(GetParam());
    // Host mode gives the host's own player and the client's, server mode the players of the two
    // clients. Either way owners[1] belongs to a client, so the leader is a runner the authority
    // does not play itself.
    ASSERT_EQ(owners.size(), 2u);
    MakeChain(3);
    const PlayerRef ahead = owners[1];
    const PlayerRef behind = owners[0];
    // Outside the countdown and the race nothing is ranked.
    SetPhase(GamePhase::Loading);
    // On checkpoint 0 this runner would move on at once in a race. A rank that is still 0 after 20
    // steps therefore shows that the phase holds the ranking back.
    Place(ahead, {0, 1, 0});
    Place(behind, {-10, 1, 0});
    Step(20);
    for (const PlayerRef owner : owners)
    {
        EXPECT_TRUE(EveryCopy(owner, [](VTHeroController& r) { return r.Rank() == 0; }));
    }
    // Put on checkpoint 0 again, so that the race starts from there whatever the 20 steps did to
    // its position.
    Place(ahead, {0, 1, 0});
    SetPhase(GamePhase::Running);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      return EveryCopy(ahead, [](VTHeroController& r) { return r.Rank() == 1; }) &&
                             EveryCopy(behind, [](VTHeroController& r) { return r.Rank() == 2; });
                  },
                  600),
              0);
    // The leader reached checkpoint 0 (index 1, total 2) on the authority; every peer shows the same.
    EXPECT_TRUE(EveryCopy(ahead, [](VTHeroController& r)
                          { return r.CheckPointIndex() == 1 && r.TotalCheckPointIndex() == 2; }));
    // At x = -10 the second runner is 10 away from checkpoint 0, outside the radius of 3: it has a
    // rank but no progress.
    EXPECT_TRUE(EveryCopy(behind, [](VTHeroController& r)
                          { return r.CheckPointIndex() == 0 && r.TotalCheckPointIndex() == 0; }));
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      for (NetworkRunner* peer : peers)
                      {
                          // Agreement on the ranks does not prove that this value has arrived as
                          // well, so it gets a wait of its own.
                          if (Of<CheckPointManager>(*peer)->FirstAgent.Get() != ahead)
                          {
                              return false;
                          }
                      }
                      return true;
                  },
                  600),
              0);
    EXPECT_EQ(Of<CheckPointManager>(*authority)->LastAgent(), behind);
    // The player's record already follows the rank while the race is still running, not just at
    // its end.
    EXPECT_EQ(PlayerManager::Get(ahead)->LastRank(), 1);
    EXPECT_EQ(PlayerManager::Get(behind)->LastRank(), 2);
    // On the authority the registry's list is in rank order: its first agent is the leader.
    IAgent* first = nullptr;
    // The registry is reached without naming a peer and can hold runners of several, while the
    // rank order is promised for the authority's alone. Without the filter on the runner, the
    // first entry could be a client's copy.
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent->NetObject() != nullptr && agent->NetObject()->Runner() == authority)
        {
            first = agent;
            break;
        }
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PlayerRef(), ahead);
}

TEST_P(RaceWorldTest, OnlyTheStateAuthorityDamagesAndEliminatesAndTheLeaderIsSpared)
{
    StartRace(GetParam());
    MakeChain(2);
    const PlayerRef leader = owners[1];
    const PlayerRef straggler = owners[0];
    Place(leader, {0, 1, 0});
    Place(straggler, {-300, 1, 0});
    SetPhase(GamePhase::Running);
    // The leader's rank has to be settled before the zone is switched on, because what follows
    // depends on who leads.
    ASSERT_GE(StepUntil([&] { return RunnerOf(*authority, leader)->Rank() == 1; }, 600), 0);
    DeadZoneEvent::Trigger(DeadZoneEvent::E::On);
    ASSERT_GE(StepUntil([&] { return Of<DeadZoneController>(*authority)->IsKillStepOn(); }, 600), 0);
    for (NetworkRunner* peer : peers)
    {
        if (peer != authority)
        {
            // The trigger names no peer, so this shows that a client's controller does not enter
            // the kill step on its own.
            EXPECT_FALSE(Of<DeadZoneController>(*peer)->IsKillStepOn());
        }
    }
    VTHeroController& outside = *RunnerOf(*authority, straggler);
    VTHeroController& first = *RunnerOf(*authority, leader);
    const float maxHp = StatsManager::Instance().Get(straggler)->GetValue(Data::StatType::MaxHp);
    ASSERT_GT(maxHp, 0.0f);
    const float before = outside.CurrentHp();
    const float leaderBefore = first.CurrentHp();
    // Damage is taken per tick, so the elapsed time is counted in the authority's ticks; the
    // number of steps need not match it.
    const std::int32_t startTick = authority->Tick().Raw;
    Step(30);
    // With a maximum of 1000, for example, 30 ticks at 60 a second cost 1000 x 0.2 x 30 / 60 =
    // 100. The tolerance is the loss of two ticks, about 6.7, for a tick more or less at the ends.
    const auto ticks = static_cast<float>(authority->Tick().Raw - startTick);
    // A share of the maximum hit points per second, taken every tick outside.
    EXPECT_NEAR(before - outside.CurrentHp(), maxHp * 0.2f * ticks / 60.0f, maxHp * 0.2f * 2.0f / 60.0f);
    EXPECT_FLOAT_EQ(first.CurrentHp(), leaderBefore);
    // Every peer shows the authority's hit points.
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      // Read again at each poll, because the straggler goes on losing hit points
                      // while the steps run and an older value would never be matched.
                      const float hp = outside.CurrentHp();
                      return EveryCopy(straggler, [&](VTHeroController& r)
                                       { return std::abs(r.CurrentHp() - hp) < 1.0f; });
                  },
                  600),
              0);
    // Out of hit points it turns groggy, and groggy outside it is eliminated, once.
    outside.SetCurrentHp(0.01f);
    // The 0.01 left is less than one tick takes, about 3.3 for a maximum of 1000. The limit is
    // twice that of the other waits, as two changes of state have to happen in turn.
    ASSERT_GE(StepUntil([&] { return Of<DeadZoneController>(*authority)->DeadAgentCount() == 1; }, 1200), 0);
    // Looked up again instead of using the earlier reference, because the runner may have been
    // removed by now. No runner at all is accepted as well as a dead one.
    VTHeroController* eliminated = RunnerOf(*authority, straggler);
    EXPECT_TRUE(eliminated == nullptr || eliminated->State() == NetState::Dead);
    // Further steps would raise the count if the same runner could be eliminated twice.
    Step(60);
    EXPECT_EQ(Of<DeadZoneController>(*authority)->DeadAgentCount(), 1u);
    for (NetworkRunner* peer : peers)
    {
        if (peer != authority)
        {
            EXPECT_EQ(Of<DeadZoneController>(*peer)->DeadAgentCount(), 0u);
        }
    }
    EXPECT_NE(first.State(), NetState::Dead);
}

// The generator gives each mode a readable suffix, so one of them can be picked with a test filter
// ending in /Host or /Server.
INSTANTIATE_TEST_SUITE_P(Peers, RaceWorldTest, ::testing::Values(GameMode::Host, GameMode::Server),
                         [](const auto& info) { return info.param == GameMode::Host ? "Host" : "Server"; });

} // namespace
} // namespace Vantrel::Engine::Testing

namespace Vantrel::Engine::Testing
{
namespace
{

// An empty fixture gives the single-peer test a suite of its own, since RaceWorldTest takes a
// parameter and works only with TEST_P.
class CheckpointMarkerTest : public RaceWorldSession
{
};

TEST_F(CheckpointMarkerTest, MarkersFollowTheLocalRunnerAndItsIndexIsKeptWhileTheyAreOff)
{
    StartRace(Platform::Net::GameMode::Single);
    MakeChain(3);
    CheckPointManager& manager = *Of<CheckPointManager>(*authority);
    // The short name PlayerRef comes from the using-declaration further up: unnamed namespaces in
    // the same enclosing namespace of one source file are one and the same.
    const PlayerRef local = authority->LocalPlayer();
    Platform::GameObject& markerTemplate = Platform::GameObject::Create("Marker");
    Platform::GameObject& arrowTemplate = Platform::GameObject::Create("Arrow");
    manager.SetMarkerTemplates(&markerTemplate, &markerTemplate);
    manager.SetArrowTemplates(&arrowTemplate, &arrowTemplate);
    SetPhase(GamePhase::Running);
    Place(local, {-10, 1, 0});
    ASSERT_GE(StepUntil([&] { return manager.LastLocalCheckpointIndex() == 0; }, 120), 0);
    EXPECT_EQ(manager.CurrentMarker(local), nullptr) << "markers are off";
    // Reaching checkpoint 0 moves the index on; with the markers off it is still kept.
    Place(local, {0, 1, 0});
    ASSERT_GE(StepUntil([&] { return manager.LastLocalCheckpointIndex() == 1; }, 120), 0);
    EXPECT_EQ(manager.CurrentMarker(local), nullptr);
    // Switched on, they show at the next change: both on checkpoint 2, the last (heading there, none after).
    manager.ShowCheckpointMarkers = true;
    // Reaching checkpoint 1 at x = 20 moves the index to 2. Setting the flag alone would show
    // nothing, because markers are placed when the index changes.
    Place(local, {20, 1, 0});
    ASSERT_GE(StepUntil([&] { return manager.LastLocalCheckpointIndex() == 2; }, 120), 0);
    Platform::GameObject* current = manager.CurrentMarker(local);
    Platform::GameObject* next = manager.NextMarker(local);
    ASSERT_NE(current, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(current->Transform().Position(), Platform::Vector3(40, 0, 0));
    // There is no checkpoint after the last, so the next marker stays on it at x = 2 x 20 = 40
    // instead of wrapping to the first.
    EXPECT_EQ(next->Transform().Position(), Platform::Vector3(40, 0, 0));
    // Scaled to the reach circle's diameter: 2 x 0.75 x 4.
    EXPECT_EQ(current->Transform().LocalScale(), Platform::Vector3(6, 6, 6));
    // The arrows hang under the local runner's interpolation root.
    Step(2);
    ASSERT_NE(manager.CurrentArrow(), nullptr);
    Platform::Transform* root = RunnerOf(*authority, local)->transform().Find("InterpolationRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(manager.CurrentArrow()->Transform().Parent(), root);
}

} // namespace
} // namespace Vantrel::Engine::Testing
