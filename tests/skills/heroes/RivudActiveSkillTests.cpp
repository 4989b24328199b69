/*
 * Tests two skills that work as a pair: the first marks an enemy with a buff and a visible marker,
 * and the second carries the caster to the marked agent, or drives it straight ahead when there is
 * no mark. The strike looks for its mark at the cast, so MarkNow has to run before Strike. Host
 * and client live in one process and share the pool manager and the log of shown visuals, which is
 * why one cast counts twice.
 */
#include "tests/skills/heroes/HeroSkillPeers.h"

#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/PoolableObject.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/heroes/RivudActiveSkillA.h"
#include "skills/heroes/RivudActiveSkillB.h"
#include "skills/heroes/RivudSkillMarker.h"
#include "tests/support/match/ShownVisualRecorder.h"

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr int kMarkSkill = 301;
constexpr int kStrikeSkill = 302;

class RivudTest : public HeroSkillPeers
{
protected:
    void SetUp() override
    {
        HeroSkillPeers::SetUp();
        _a = &KindTemplate<RivudActiveSkillA>("Effect/RivudActiveSkillA");
        _b = &KindTemplate<RivudActiveSkillB>("Effect/RivudActiveSkillB");
        pools = &EffectPoolManager::Instance();
        // The marker gets a pool of its own because tests read its component; the visuals below
        // are only counted.
        Platform::GameObject& marker = Platform::GameObject::Create("VP_vfx_rivud_marker");
        marker.AddComponent<Platform::PoolableObject>();
        marker.AddComponent<RivudSkillMarker>();
        pools->MakePool("VP_vfx_rivud_marker", &marker, 4);
        for (const char* path :
             {"VP_vfx_rivud_mark_hit", "VP_vfx_rivud_strike_hit", "VP_vfx_rivud_strike_indicator"})
        {
            Platform::GameObject& visual = Platform::GameObject::Create(path);
            visual.AddComponent<Platform::PoolableObject>();
            // Showings are counted by path in the fixture's single log, whichever peer shows the
            // visual.
            visual.AddComponent<ShownVisualRecorder>().Record(path, shown);
            pools->MakePool(path, &visual, 4);
        }
        SpawnRunners();
        // Facing +x, which is why the drive without a mark is checked on the x velocity.
        caster->transform().SetEulerAngles(Platform::Vector3(0.0f, 90.0f, 0.0f));
    }
    RivudActiveSkillA& Mark() { return Cast<RivudActiveSkillA>(*_a, 301, kMarkSkill); }
    RivudActiveSkillB& Strike() { return Cast<RivudActiveSkillB>(*_b, 302, kStrikeSkill); }
    // The shown markers under the agent on its own peer.
    static std::vector<RivudSkillMarker*> MarkersOn(const TestAgent& agent)
    {
        // This local hides the fixture's log of the same name, which a static method could not
        // reach anyway.
        std::vector<RivudSkillMarker*> shown;
        // The false argument leaves inactive markers out, so a marker that has been hidden no
        // longer counts.
        for (RivudSkillMarker* marker : agent.gameObject().GetComponentsInChildren<RivudSkillMarker>(false))
        {
            shown.push_back(marker);
        }
        return shown;
    }
    // Marks the agent with a fresh mark (the marker visual lives as long as its row says).
    void MarkNow(TestAgent& target)
    {
        // Each call casts a new mark, since one mark accepts one target. Marking two agents
        // therefore takes two calls, and their order decides which mark is the older.
        RivudActiveSkillA& mark = Mark();
        Step();
        Touch(mark, target);
        // Tests count the host's markers right after this call, so the hit must have been worked
        // off by then.
        Step(2);
    }

    EffectPoolManager* pools = nullptr;
    ShownVisualRecorder::Log shown;
    NetworkObject* _a = nullptr;
    NetworkObject* _b = nullptr;
};

TEST_F(RivudTest, TheFirstEnemyAcceptedIsMarkedWithTheBuffsAndAMarkerOnEveryPeer)
{
    // One pair is enough for both directions. It has to be in place before the touch, which is
    // when friendship is asked.
    teams->friends.emplace_back(caster->PlayerRef(), rival->PlayerRef());
    RivudActiveSkillA& mark = Mark();
    Step();
    Touch(mark, *rival);
    EXPECT_EQ(mark.WinnerTarget(), nullptr) << "a friend is refused";
    // The refused friend has not used up the mark, so the next enemy touched can still win it.
    Touch(mark, *other);
    Touch(mark, *rival);
    // The winner is known within the touch itself, while the buffs are read only after a step.
    EXPECT_EQ(mark.WinnerTarget(), other);
    Step();
    EXPECT_EQ(BuffIds(*other), (std::vector<std::int32_t>{1008}));
    EXPECT_TRUE(BuffIds(*rival).empty());
    // Each peer has its own agent object, so the client's is found through the shared network id.
    TestAgent& otherCopy = *On<TestAgent>(*client, other->NetworkId());
    ASSERT_GE(StepUntil([&] { return MarkersOn(otherCopy).size() == 1; }), 0)
        << "the client hangs its marker";
    ASSERT_EQ(MarkersOn(*other).size(), 1u);
    EXPECT_EQ(MarkersOn(*other).front()->OwnerPlayerRef(), caster->PlayerRef());
    EXPECT_EQ(MarkersOn(*other).front()->TargetPlayerRef(), other->PlayerRef());
    ExpectSameOnClient(*other);
}

// The activation's look comes with the spawn: every peer shows it once per cast, a pooled mark again.
TEST_F(RivudTest, EveryCastShowsTheActivationOnceOnEveryPeer)
{
    // The log is never reset between casts, so the totals expected are 2 after the first and 4
    // after the second.
    for (int cast = 1; cast <= 2; ++cast)
    {
        RivudActiveSkillA& mark = Mark();
        ASSERT_GE(StepUntil([&] { return shown["VP_vfx_rivud_mark_hit"] >= 2 * cast; }), 0)
            << "cast " << cast;
        // The wait above ends as soon as the count is reached. These extra steps would let a
        // surplus showing arrive before the exact comparison.
        Step(5);
        EXPECT_EQ(shown["VP_vfx_rivud_mark_hit"], 2 * cast) << "once on the host and once on the client";
        // The first mark is taken down here so that the next pass starts without one still out.
        host->Despawn(*mark.Object());
        Step(5);
    }
}

TEST_F(RivudTest, ACountdownHidesEveryMarker)
{
    MarkNow(*rival);
    ASSERT_EQ(MarkersOn(*rival).size(), 1u);
    // Nothing is stepped before the checks: the event hides the markers of both peers directly and
    // does not travel over the network.
    GamePhaseChangedEvent::Trigger(GamePhase::Countdown);
    EXPECT_TRUE(MarkersOn(*rival).empty());
    EXPECT_TRUE(MarkersOn(*On<TestAgent>(*client, rival->NetworkId())).empty());
}

TEST_F(RivudTest, TheStrikePutsRivudOnTheMarkPlacedFirstAndBuffsItAtTheEndEvenWhenTheSweepMisses)
{
    // Set before marking and striking, as the strike's length and landing place follow from it.
    rival->transform().SetPosition(Platform::Vector3(5.0f, 0.0f, 0.0f));
    MarkNow(*rival);
    MarkNow(*other);
    ASSERT_EQ(MarkersOn(*rival).size(), 1u);
    ASSERT_EQ(MarkersOn(*other).size(), 1u);
    RivudActiveSkillB& strike = Strike();
    EXPECT_EQ(strike.AimTarget(), rival) << "the first mark wins";
    // The target is 5 units along x and the expected length is 5, so the ratio is 1 at this level.
    EXPECT_NEAR(strike.CalcEffectSize().z, 5.0f, 1e-3f) << "start to target times the ratio";
    // The caster is moved and loses control during the cast itself, before any step.
    EXPECT_EQ(caster->transform().Position(), rival->transform().Position());
    EXPECT_FALSE(caster->Controllable());
    // The strike despawns at its end, so its id is kept to ask the host whether it is still there.
    const Platform::Net::NetworkId id = strike.GetComponent<NetworkObject>()->Id();
    // StepUntil gives a negative number when the condition is never met, so this fails if the
    // strike does not end.
    ASSERT_GE(StepUntil([&] { return On<RivudActiveSkillB>(*host, id) == nullptr; }), 0);
    EXPECT_TRUE(caster->Controllable());
    const std::vector<std::int32_t> stunned = BuffIds(*rival);
    // Searched for and not compared as a whole list, because the target may also hold the buff
    // from its mark. The test never touches the strike's volume by hand.
    EXPECT_NE(std::find(stunned.begin(), stunned.end(), 1002), stunned.end())
        << "the marked target is struck";
    EXPECT_TRUE(MarkersOn(*rival).empty()) << "the strike's end hides the target's markers";
    EXPECT_EQ(MarkersOn(*other).size(), 1u) << "the other mark stays";
    const std::vector<std::int32_t> own = BuffIds(*caster);
    EXPECT_EQ(std::find(own.begin(), own.end(), 1002), own.end()) << "the owner is never struck";
    ExpectSameOnClient(*rival);
}

TEST_F(RivudTest, AStrikeThatEndsWhereItStartedSweepsNothingButStillStrikesTheMark)
{
    // Start and target coincide, so the path has no length and gives no direction; the strike must
    // still end, hit its mark and return control.
    rival->transform().SetPosition(caster->transform().Position());
    MarkNow(*rival);
    RivudActiveSkillB& strike = Strike();
    ASSERT_EQ(strike.AimTarget(), rival);
    const Platform::Net::NetworkId id = strike.GetComponent<NetworkObject>()->Id();
    ASSERT_GE(StepUntil([&] { return On<RivudActiveSkillB>(*host, id) == nullptr; }), 0);
    const std::vector<std::int32_t> stunned = BuffIds(*rival);
    EXPECT_NE(std::find(stunned.begin(), stunned.end(), 1002), stunned.end());
    EXPECT_TRUE(caster->Controllable());
}

TEST_F(RivudTest, AStrikeStillRunningWhenTheSessionsShutDownGoesWithoutReadingItsGoneState)
{
    MarkNow(*rival);
    Strike();
    // One step only, so the strike is still running when the peers shut down.
    Step();
    ExpectAShutdownWithoutErrorsFrom("RivudActiveSkillB");
}

TEST_F(RivudTest, WithoutAMarkRivudIsDrivenAheadWithoutControlForTheWholeLife)
{
    RivudActiveSkillB& strike = Strike();
    EXPECT_EQ(strike.AimTarget(), nullptr);
    // Without a target there is no distance to measure, and the size falls back to one on each
    // axis.
    EXPECT_EQ(strike.CalcEffectSize(), Platform::Vector3::One());
    EXPECT_EQ(strike.SyncData.Get().HitPos, Platform::Vector3()) << "no second hit visual";
    const Platform::Net::NetworkId id = strike.GetComponent<NetworkObject>()->Id();
    Step(3);
    EXPECT_FALSE(caster->Controllable());
    const Platform::Vector3 velocity = caster->NetworkCC()->Velocity.Get();
    EXPECT_NEAR(velocity.x, 22.0f, 1e-3f) << "\"move_speed\" along the facing";
    // Control was still off after three steps and may come back only once the strike is gone, so
    // it is read again after this wait.
    ASSERT_GE(StepUntil([&] { return On<RivudActiveSkillB>(*host, id) == nullptr; }), 0);
    EXPECT_TRUE(caster->Controllable());
}

} // namespace
} // namespace Vantrel::Engine::Testing
