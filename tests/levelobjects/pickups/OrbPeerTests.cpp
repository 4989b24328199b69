/*
 * Checks life and mana orbs on a host or server with two clients: their tuning, who may take them,
 * the healing after a hit, the delay between orbs of one kind, the local effect and the respawn.
 * SetUp places two life orbs and one mana orb in separate cells and moves the runners away. Damage
 * dealt first makes a runner eligible for a life orb, and Taken then reads the server's state
 * while ShownEverywhere follows the clients.
 */
#include "levelobjects/pickups/ItemBoxEvent.h"
#include "levelobjects/pickups/OrbAcquireEffectUIEvent.h"
#include "match/core/levelobjects/model/OrbAcquireDelayTimer.h"
#include "tests/levelobjects/support/EventRecorder.h"
#include "tests/levelobjects/support/LevelObjectsFixture.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using LevelObjects::ItemBoxState;
using LevelObjects::LifeOrb;
using LevelObjects::ManaOrb;
using LevelObjects::OrbAcquireEffectUIEvent;

class OrbPeerTest : public LevelObjectsFixture, public ::testing::WithParamInterface<GameMode>
{
protected:
    void SetUp() override
    {
        LevelObjectsFixture::SetUp();
        StartWithObjects(GetParam(), 2, 0);
        PlaceLifeOrb(kLife);
        PlaceLifeOrb(kSecondLife);
        PlaceManaOrb(kMana);
        RunRace();
        for (PlayerRef player : HumanRefs())
        {
            MoveAway(player);
        }
        ASSERT_GE(StepUntil([&] { return ShownEverywhere(kLife, true) && ShownEverywhere(kMana, true); }), 0);
    }

    bool Taken(Cell cell)
    {
        // Reading through the shared base type lets one helper serve both kinds of orb. Any state
        // other than Idle counts as taken, so this turns true before the clients have hidden the
        // orb.
        return At<LevelObjects::ItemBoxBase>(*_server, cell).State != ItemBoxState::Idle;
    }

    static constexpr Cell kLife{0, 0};
    static constexpr Cell kSecondLife{3, 0};
    static constexpr Cell kMana{6, 0};
};

TEST_P(OrbPeerTest, TheOrbsTakeTheirTuningFromTheirSkillsLevelData)
{
    const LifeOrb& life = At<LifeOrb>(*_server, kLife);
    EXPECT_EQ(life.SkillId(), 30001);
    EXPECT_FLOAT_EQ(life.RecoveryGauge(), 30.0f);
    EXPECT_FLOAT_EQ(life.AcquireDelay(), 5.0f);
    EXPECT_FLOAT_EQ(life.RespawnInterval(), 8.0f);
    const ManaOrb& mana = At<ManaOrb>(*_server, kMana);
    EXPECT_EQ(mana.SkillId(), 30002);
    EXPECT_FLOAT_EQ(mana.RecoveryGauge(), 35.0f);
}

TEST_P(OrbPeerTest, ARunnerAtFullHitPointsPassesThroughALifeOrbAndAHurtOneIsHealedAFrameAfterTheHit)
{
    const PlayerRef player = HumanRefs().front();
    VTNetworkObjectController& runner = RunnerOf(player);
    MoveOnto(player, kLife);
    Step(20);
    EXPECT_FALSE(Taken(kLife)) << "full hit points";
    MoveAway(player);
    // The runner has to be off the orb for some frames, so that the next move onto it counts as a
    // new touch.
    Step(5);

    // The damage is larger than the 30 points an orb gives back, so the full amount shows: a
    // runner 50 below its maximum ends 20 below it, with no cap in the way.
    runner.ApplyDamage(PlayerRef::None(), 50.0f, false);
    const float hurt = runner.CurrentHp();
    MoveOnto(player, kLife);
    ASSERT_GE(StepUntil([&] { return Taken(kLife); }), 0);
    // The hit and the healing fall in different frames, so hit points are awaited separately with
    // a short limit of five frames.
    ASSERT_GE(StepUntil([&] { return runner.CurrentHp() > hurt; }, 5), 0);
    EXPECT_FLOAT_EQ(runner.CurrentHp(), hurt + 30.0f);
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kLife, false); }), 0);
}

TEST_P(OrbPeerTest, TheAcquireDelayKeepsARunnerFromTheSameKindOfOrbButNotFromTheOther)
{
    const PlayerRef player = HumanRefs().back();
    VTNetworkObjectController& runner = RunnerOf(player);
    // One orb restores 30 of these 80 points, which leaves the runner 50 short. Refusal at the
    // second life orb can then come only from the delay, not from full hit points.
    runner.ApplyDamage(PlayerRef::None(), 80.0f, false);
    MoveOnto(player, kLife);
    ASSERT_GE(StepUntil([&] { return Taken(kLife); }), 0);
    ASSERT_FALSE(runner.OrbAcquireDelayTimer()->IsOrbAcquirable(30001));
    EXPECT_TRUE(runner.OrbAcquireDelayTimer()->IsOrbAcquirable(30002));

    MoveOnto(player, kSecondLife);
    // Sixty frames are about one second, well inside the 5 s delay.
    Step(60);
    EXPECT_FALSE(Taken(kSecondLife)) << "within the 5 s delay";
    MoveOnto(player, kMana);
    ASSERT_GE(StepUntil([&] { return Taken(kMana); }, 30), 0) << "another kind of orb is taken at once";

    MoveAway(player);
    // The limit of 360 frames is about six seconds, enough for a delay of five. The runner waits
    // away from the orbs, so that its return to the second one is a fresh touch.
    ASSERT_GE(StepUntil([&] { return runner.OrbAcquireDelayTimer()->IsOrbAcquirable(30001); }, 6 * 60), 0);
    MoveOnto(player, kSecondLife);
    ASSERT_GE(StepUntil([&] { return Taken(kSecondLife); }, 30), 0) << "after the delay";
}

TEST_P(OrbPeerTest, OnlyThePeerOfTheLocalPlayerWhoTookTheOrbShowsThePickUpEffect)
{
    // The recorder hears the events of all peers in the process, so an effect shown on a second
    // peer would raise the count above one.
    EventRecorder<OrbAcquireEffectUIEvent> shown;
    const PlayerRef player = HumanRefs().back();
    RunnerOf(player).ApplyDamage(PlayerRef::None(), 50.0f, false);
    MoveOnto(player, kLife);
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kLife, false); }), 0);
    Step(10);
    ASSERT_EQ(shown.events.size(), 1u) << "one peer of the process has that local player";
    EXPECT_EQ(shown.events[0].EventType, OrbAcquireEffectUIEvent::E::LifeGaugeRecovered);
    EXPECT_FLOAT_EQ(shown.events[0].Duration, 0.5f);
    const auto [type, position, duration] = shown.events[0].Deconstruct();
    EXPECT_EQ(position, PlaceOf(kLife));
}

TEST_P(OrbPeerTest, AnOrbWhoseRunnerIsGoneWhenTheHitAppliesStillComesBack)
{
    // No runner has this player id, so the hit takes the orb without anyone to heal.
    const PlayerRef gone = PlayerRef::FromPlayerId(42);
    ItemBoxes(*_server).Hit(kLife, gone);
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kLife, false); }), 0);
    // The respawn interval is 8 s, about 480 frames, and the limit of 540 leaves a margin for the
    // calls to reach the clients.
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kLife, true); }, 9 * 60), 0)
        << "after its respawn interval";

    // The runner leaves between the hit and its recovery a frame later: nothing is healed, nothing breaks.
    const PlayerRef player = HumanRefs().front();
    VTNetworkObjectController& runner = RunnerOf(player);
    runner.ApplyDamage(PlayerRef::None(), 50.0f, false);
    ItemBoxes(*_server).Hit(kMana, player);
    // No frame runs between the hit and the despawn, so the recovery step finds the runner gone.
    // The reference runner must not be used after this line.
    _server->Despawn(*runner.Object());
    // Stepping first lets the hit hide the orb. Otherwise the wait below could succeed at once on
    // an orb that was never taken.
    Step(5);
    ASSERT_GE(StepUntil([&] { return ShownEverywhere(kMana, true); }, 9 * 60), 0);
}

INSTANTIATE_TEST_SUITE_P(Peers, OrbPeerTest, ::testing::Values(GameMode::Host, GameMode::Server),
                         [](const ::testing::TestParamInfo<GameMode>& info) {
                             return info.param == GameMode::Host ? std::string("Host")
                                                                 : std::string("Server");
                         });

} // namespace
} // namespace Vantrel::Engine::Testing
