/*
 * Runs one race session per game mode and checks that the peers hold the same state for each
 * runner. StartSession builds the peers and spawns the runners; the tests then read or change
 * runners on the authority only, and AllPeersAgree steps the session until the copies match. The
 * comparison rests on Snapshot, which turns a runner's replicated state into text. State that
 * keeps changing can stop the copies from ever matching, so the damage test halts the gauges
 * before it compares.
 */
#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroLevelData.h"
#include "hero/VTHeroController.h"
#include "match/core/hero/NetState.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/modes/StatsManager.h"
#include "platform/net/NetworkRunner.h"
#include "tests/hero/runner/RunnerSessionSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;

// What one player brings to the spawner; the level goes to the player and is not an argument of
// SpawnHero.
struct Pick
{
    std::int32_t hero, skin, level;
};

// One runner per peer's player (a bot-free race), spawned by the host's or server's hero spawner.
class RunnerConsistencyTest : public RunnerSession, public ::testing::WithParamInterface<GameMode>
{
protected:
    // Has to run first in each test, since it fills the authority, peers, owners and spawner that
    // the helpers use.
    void StartSession()
    {
        const GameMode mode = GetParam();
        authority = &StartRunner(mode, true);
        peers.push_back(authority);
        // The authority and three clients make four entries. For a host the last entry is taken
        // out of the list again, which leaves three; that client then gets no player and is not
        // compared. Both modes thus end up with three runners.
        for (int i = 0; i < 3; ++i)
        {
            peers.push_back(&StartRunner(GameMode::Client, false));
        }
        if (mode == GameMode::Host)
        {
            peers.pop_back(); // a host with two clients; a dedicated server with three
        }
        spawner = &SpawnSpawner(*authority);
        // Picks are dealt in peer order: the first peer with a player gets hero 1 with skin 101,
        // the next hero 2 with skin 202 at level 3. The third asks for level 99 to cover a level
        // beyond the hero's table.
        const Pick picks[] = {{1, 101, 1}, {2, 202, 3}, {3, 999, 99}, {4, 401, 2}};
        std::size_t next = 0;
        for (NetworkRunner* peer : peers)
        {
            if (peer->LocalPlayer().RawValue() == 0)
            {
                continue; // the dedicated server has no player
            }
            // The index moves only for peers that have a player, so skipping the dedicated server
            // does not use up a pick.
            const Pick& pick = picks[next++];
            // The player is registered before the spawn, so its hero, skin and level can already
            // be looked up when the runner comes up.
            AddPlayer(peer->LocalPlayer(), pick.hero, pick.skin, pick.level);
            spawner->SpawnHero(pick.hero, pick.skin, peer->LocalPlayer(),
                               &SpawnPointFor(peer->LocalPlayer()));
            // Filled in the same order as the picks, so owners[0] runs hero 1 and owners[1] hero 2
            // in both modes.
            owners.push_back(peer->LocalPlayer());
        }
        ASSERT_GE(StepUntil([&] { return EveryPeerHas(peers, owners.size()); }), 0);
        // A runner can exist on a peer before its state has settled, so a few more frames pass
        // before a test looks at it.
        Step(10);
    }

    // The agent's replicated state as one comparable text.
    static std::string Snapshot(VTHeroController& runner)
    {
        // The fields are parted by bars: state, hit points, parry gauge, status effects, item
        // slots, data id and level. A runner of hero 1 at level 1 ends in "|1|1". A value that
        // should be compared across peers has to be added here.
        std::string text = std::to_string(static_cast<int>(runner.State())) + "|" +
                           std::to_string(runner.CurrentHp()) + "|" +
                           std::to_string(runner.ParryGauge.Get()) + "|";
        // Entries are written in the order the container gives them, so a different order on a
        // copy also counts as a difference.
        for (const auto& [buffId, data] : runner._networkStatusEffects.Entries())
        {
            text += std::to_string(buffId) + ":" + std::to_string(data.SkillId) + ":" +
                    data.OwnerId.ToString() + ",";
        }
        text += "|";
        for (const Item::NetworkedItemSlot& slot : runner.ItemSlots.ToVector())
        {
            text += std::to_string(static_cast<int>(slot.State)) + ":" + std::to_string(slot.ItemId) + ":" +
                    std::to_string(slot.Count) + ",";
        }
        return text + "|" + std::to_string(runner.DataID.Get()) + "|" + std::to_string(runner.Level.Get());
    }

    // Steps until every peer shows what the authority holds for every runner.
    ::testing::AssertionResult AllPeersAgree()
    {
        const int frames = StepUntil(
            [&]
            {
                for (const PlayerRef owner : owners)
                {
                    // Taken anew on each attempt because the authority moves on while the session
                    // steps; copies have to match its present state, not the one from the start of
                    // the wait.
                    const std::string expected = Snapshot(*RunnerOf(*authority, owner));
                    for (NetworkRunner* peer : peers)
                    {
                        VTHeroController* copy = RunnerOf(*peer, owner);
                        // A missing copy counts as not yet in agreement, so the wait goes on.
                        if (copy == nullptr || Snapshot(*copy) != expected)
                        {
                            return false;
                        }
                    }
                }
                return true;
            },
            600);
        if (frames >= 0)
        {
            return ::testing::AssertionSuccess();
        }
        // After a timeout each copy is written out per owner and peer, so the failure shows which
        // field differs and where.
        std::string report;
        for (const PlayerRef owner : owners)
        {
            for (NetworkRunner* peer : peers)
            {
                VTHeroController* copy = RunnerOf(*peer, owner);
                report += owner.ToString() + " on " + peer->LocalPlayer().ToString() + ": " +
                          (copy != nullptr ? Snapshot(*copy) : "missing") + "\n";
            }
        }
        return ::testing::AssertionFailure() << report;
    }

    NetworkRunner* authority = nullptr;
    // The authority comes first. Indexes do not line up with owners, since a dedicated server is a
    // peer without a player.
    std::vector<NetworkRunner*> peers;
    std::vector<PlayerRef> owners;
    VTHeroSpawner* spawner = nullptr;
};

TEST_P(RunnerConsistencyTest, EveryPeerSeesTheSameRunnersWithStatsFromTheContentSet)
{
    StartSession();
    const Data::DataManager& data = Data::DataManager::Instance();
    for (const PlayerRef owner : owners)
    {
        SCOPED_TRACE(owner.ToString());
        VTHeroController& runner = *RunnerOf(*authority, owner);
        const IPlayer& player = *PlayerManager::Get(owner);
        EXPECT_EQ(runner.State(), NetState::Active);
        EXPECT_EQ(runner.DataID.Get(), player.HeroID());
        // A level past the hero's table reads its highest row.
        const Data::HeroLevelData* row = data.GetHeroLevelData(player.HeroID(), player.HeroLevel());
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(runner.CurrentHp(), row->MaxHp) << "a runner spawns with its level's hit points";
        // The expected path comes from the spawner's own lookup, so this checks that the object
        // spawned is the one that lookup names for the player's hero and skin.
        EXPECT_EQ(runner.Object()->TemplateName(),
                  VTHeroSpawner::GetHeroAssetPath(player.HeroID(), player.SkinID()));
    }
    EXPECT_TRUE(AllPeersAgree());
}

// Changes two runners on the authority in several ways, lets the race run on for a while, then
// freezes the phase and compares the copies.
TEST_P(RunnerConsistencyTest, DamageStatusEffectsItemsAndParryReachEveryPeer)
{
    StartSession();
    VTHeroController& first = *RunnerOf(*authority, owners[0]);
    VTHeroController& second = *RunnerOf(*authority, owners[1]);
    ASSERT_TRUE(second.IsParryReady());
    second.UseParry();
    // Read after the parry, so it is the lowered value from which the recovery is measured at the
    // end.
    const float parryBefore = second.ParryGauge.Get();
    ASSERT_LT(parryBefore, second.Stats()->GetValue(Data::StatType::ParryMaxGauge)) << "a parry spends gauge";

    first.ApplyDamage(owners[1], 25.0f, true);
    const Data::BuffData* stun = Data::DataManager::Instance().Buffs().Find(1002)->get();
    ObjectActionData action;
    action.OwnerId = second.Object()->Id();
    action.TargetId = first.Object()->Id();
    action.BuffId = stun->ID;
    action.StartTick = authority->Tick();
    // The effect double ends when its runner's tick reaches this one: applied at tick 50, it would
    // last until tick 650.
    action.EndTick = Platform::Net::Tick{authority->Tick().Raw + 600};
    first.ApplyEffects({BuffApplication(stun, action)});
    const Data::ItemData* item = Data::DataManager::Instance().Items().Find(20001)->get();
    second.SetItem(*item, 1, false);
    // Confirms the authority itself holds the effect and the item, so a later mismatch points to
    // replication and not to the calls above.
    ASSERT_EQ(first._networkStatusEffects.Count(), 1u);
    ASSERT_EQ(second.ItemSlots.Count(), 1u);
    // These frames pass while the phase is still Running, which is what gives the gauge time to
    // recover.
    Step(30);
    _phase.phase = GamePhase::RoundResult; // the gauges stop, so the copies can catch up
    EXPECT_TRUE(AllPeersAgree());
    EXPECT_GT(second.ParryGauge.Get(), parryBefore) << "the parry gauge recovers while the race runs";
    for (NetworkRunner* peer : peers)
    {
        VTHeroController& copy = *RunnerOf(*peer, owners[0]);
        // Asks the copies through the runner's own queries, which Snapshot does not cover: it
        // compares only the raw entries.
        EXPECT_TRUE(copy.HasNetworkBuff(Data::BuffType::Stun));
        EXPECT_TRUE(copy.IsStatusInputBlocked()) << "a stun blocks input on every peer";
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, RunnerConsistencyTest, ::testing::Values(GameMode::Host, GameMode::Server),
                         [](const ::testing::TestParamInfo<GameMode>& info) {
                             // Named suffixes replace gtest's default indexes, so a failing run
                             // shows which kind of session it was.
                             return info.param == GameMode::Host ? "HostWithTwoClients"
                                                                 : "ServerWithThreeClients";
                         });

} // namespace
} // namespace Vantrel::Engine::Testing
