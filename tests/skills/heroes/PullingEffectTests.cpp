/*
 * Exercises PullingEffect on a host with a joined client: the choice of target at the cast, the
 * flight to the aim point, and the end on an agent or on the ground. Tests place the two rivals by
 * position and rank and then cast the hook, which chooses during the spawn, so placement has to
 * come first. Hits are made by calling the trigger handler directly, and the results are read
 * after a step.
 */
#include "tests/skills/heroes/HeroSkillPeers.h"

#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "skills/heroes/PullingEffect.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr int kPullingSkill = 801;
// Equal to the skill id but a key into another table: this one finds the effect row, the other the
// skill and its levels.
constexpr int kPullingRow = 801;

class PullingTest : public HeroSkillPeers
{
protected:
    void SetUp() override
    {
        HeroSkillPeers::SetUp();
        // Level 50 holds damage and one buff and nothing else, which gives the ground cases a
        // level without the pull flag. Tests that call Hook() with no argument use level 1 of the
        // content set instead.
        AddLevels(kPullingSkill, {{{"level", 50},
                                   {"target_damage", 5},
                                   {"buffs", {{{"buff_id", 1004}, {"buff_duration", 0.8}}}}}});
        _kind = &KindTemplate<PullingEffect>("Effect/PullingEffect", true);
        SpawnRunners();
        // The target cases rely on this: positive x is in front of the caster and negative x
        // behind.
        caster->transform().SetEulerAngles(Platform::Vector3(0.0f, 90.0f, 0.0f)); // facing +x
    }
    PullingEffect& Hook(int level = 1)
    {
        return Cast<PullingEffect>(*_kind, kPullingRow, kPullingSkill, level);
    }
    // Writes straight to the host's agents. The hook is spawned on the host too, so it sees the
    // values without a step in between.
    static void Place(TestAgent& agent, Platform::Vector3 position, int rank)
    {
        agent.transform().SetPosition(position);
        agent.rank = rank;
    }
    // Case tables are built before any fixture exists and cannot hold agent pointers, so they hold
    // names that are resolved here. Any other name, the empty one included, gives null for no
    // target.
    TestAgent* AgentNamed(const std::string& name)
    {
        return name == "rival" ? rival : name == "other" ? other : nullptr;
    }

    NetworkObject* _kind = nullptr;
};

TEST_F(PullingTest, AHookStillOutWhenTheSessionsShutDownGoesWithoutReadingItsGoneState)
{
    Place(*rival, Platform::Vector3(3.0f, 0.0f, 0.3f), 0);
    Place(*other, Platform::Vector3(-9.0f, 0.0f, 0.0f), 3);
    Hook();
    // A single step, so that the hook is still out when both peers shut down.
    Step();
    ExpectAShutdownWithoutErrorsFrom("PullingEffect");
}

struct TargetCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    Platform::Vector3 rivalAt;
    // Zero means unranked; any other rank puts the agent behind an unranked one in the choice.
    int rivalRank;
    Platform::Vector3 otherAt;
    int otherRank;
    const char* chosen; // "rival", "other" or "" for none
};

class PullingTargetTest : public PullingTest, public ::testing::WithParamInterface<TargetCase>
{
};

TEST_P(PullingTargetTest, TheTargetIsTheFirstUnrankedAgentInsideTheConeElseTheNearestInsideIt)
{
    const TargetCase& c = GetParam();
    Place(*rival, c.rivalAt, c.rivalRank);
    Place(*other, c.otherAt, c.otherRank);
    PullingEffect& hook = Hook();
    // Nothing is stepped between the cast and these checks: the choice must be complete when the
    // spawn returns.
    EXPECT_EQ(hook.ChosenTarget(), AgentNamed(c.chosen));
    const Platform::Net::NetworkId expected =
        AgentNamed(c.chosen) != nullptr ? AgentNamed(c.chosen)->NetworkId() : Platform::Net::NetworkId();
    EXPECT_EQ(hook.NetworkData.Get().TargetId, expected);
    EXPECT_EQ(hook.ActivationDelayTimer.Get().IsRunning(), AgentNamed(c.chosen) != nullptr)
        << "the activation wait runs only with a target";
    EXPECT_NEAR(hook.OwnerStartAngle.Get(), 90.0f, 1e-3f);
}

// In UnrankedFirst the rival at 6 with rank 0 beats the ranked agent at 3; with both ranked, 3
// beats 6. In UnrankedBehindIsDroppedWithoutRetry the unranked rival at -5 is picked, fails the
// cone, and the agent in front at 3 is not tried afterwards, so no target remains.
INSTANTIATE_TEST_SUITE_P(
    Rules, PullingTargetTest,
    ::testing::Values(TargetCase{"UnrankedFirst", {6, 0, 0}, 0, {3, 0, 0}, 2, "rival"},
                      TargetCase{"AllRankedNearestInCone", {6, 0, 0}, 1, {3, 0, 0}, 2, "other"},
                      TargetCase{"NearestBehindIsOutsideTheCone", {-2, 0, 0}, 1, {5, 0, 0}, 2, "other"},
                      TargetCase{"UnrankedBehindIsDroppedWithoutRetry", {-5, 0, 0}, 0, {3, 0, 0}, 2, ""},
                      TargetCase{"EqualDistancesTheLaterPlayerWins", {4, 1, 0}, 1, {4, -1, 0}, 2, "other"},
                      TargetCase{"EveryoneBehind", {-4, 0, 0}, 1, {-3, 0, 0}, 2, ""}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST_F(PullingTest, TheHeadTravelsAtDepthZeroAndSnapsOntoTheAimPointWithItsDepth)
{
    // Less deep than one tick's travel (28 units a second), so the head passes the aim point at last.
    Place(*rival, Platform::Vector3(3.0f, 0.0f, 0.3f), 0);
    Place(*other, Platform::Vector3(-9.0f, 0.0f, 0.0f), 3);
    PullingEffect& hook = Hook();
    ASSERT_EQ(hook.ChosenTarget(), rival);
    const float height = rival->GetComponent<Platform::CharacterController>()->Height();
    // The aim point takes x and depth from the rival's position and y from the height of its
    // character controller.
    const Platform::Vector3 aim(3.0f, height, 0.3f);
    bool sawDepthZero = false;
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      const Platform::Vector3 at = hook.transform().Position();
                      // The hook also has depth zero where it starts, so x must be above zero for
                      // the sample to count as travel.
                      sawDepthZero = sawDepthZero || (at.z == 0.0f && at.x > 0.0f);
                      // A squared distance below 1e-8 means within 0.0001 units.
                      return Platform::Vector3::SqrDistance(at, aim) < 1e-8f;
                  },
                  60),
              0)
        << "lands exactly on the aim point";
    EXPECT_TRUE(sawDepthZero);
    EXPECT_EQ(hook.NetworkData.Get().Position, aim);
}

TEST_F(PullingTest, TheHookHitsOneAgentAtMostWithTheLevelsBuffsAndDamage)
{
    Place(*rival, Platform::Vector3(3.0f, 0.0f, 0.0f), 0);
    Place(*other, Platform::Vector3(3.5f, 0.0f, 0.0f), 0);
    const float hp = rival->CurrentHp();
    PullingEffect& hook = Hook();
    // The id is kept because the hook is gone after the hit; its reference must not be used then,
    // but a lookup by id may find nothing.
    const Platform::Net::NetworkId id = hook.GetComponent<NetworkObject>()->Id();
    // The tick count is rounded up and one is added. With a tick of 0.02 seconds, for example,
    // 0.05 seconds gives 3 ticks, so 4 steps.
    Step(TicksOf(*host, 0.05f) + 1);
    Touch(hook, *rival);
    // Both touches fall in the same tick, so the first must close the hook to others at once and
    // not only when it despawns.
    Touch(hook, *other);
    EXPECT_TRUE(hook.HasHit());
    Step();
    EXPECT_EQ(BuffIds(*rival), (std::vector<std::int32_t>{1004}));
    EXPECT_FLOAT_EQ(hp - rival->CurrentHp(), 5.0f);
    EXPECT_TRUE(BuffIds(*other).empty());
    EXPECT_EQ(On<PullingEffect>(*host, id), nullptr) << "a hit ends the hook";
    ExpectSameOnClient(*rival);
}

struct GroundCase
{
    const char* name;
    int level;
    // Empty when the owner must not be pulled.
    std::vector<std::int32_t> ownerBuffs;
};

class PullingGroundTest : public PullingTest, public ::testing::WithParamInterface<GroundCase>
{
};

TEST_P(PullingGroundTest, GroundEndsTheHookAndPullsTheOwnerOnlyWhenTheLevelSaysSo)
{
    // Both rivals are ranked and behind the caster, so the hook has no target and the ground is
    // all it meets.
    Place(*rival, Platform::Vector3(-5.0f, 0.0f, 0.0f), 1);
    Place(*other, Platform::Vector3(-6.0f, 0.0f, 0.0f), 2);
    Platform::GameObject& ground = Platform::GameObject::Create("Floor");
    ground.SetLayer(Platform::LayerMask::NameToLayer("Ground"));
    // The collider is handed to the trigger handler directly, so its layer matters here but its
    // place and size do not.
    auto& floor = ground.AddComponent<Platform::BoxCollider>();
    PullingEffect& hook = Hook(GetParam().level);
    const Platform::Net::NetworkId id = hook.GetComponent<NetworkObject>()->Id();
    hook.OnTriggerStay(floor);
    Step();
    EXPECT_EQ(On<PullingEffect>(*host, id), nullptr);
    EXPECT_EQ(BuffIds(*caster), GetParam().ownerBuffs);
    ExpectSameOnClient(*caster);
    // The last logged action is read only when a buff is expected, since without one there may be
    // no entry to take.
    if (!GetParam().ownerBuffs.empty())
    {
        const ObjectActionLocalData& pulled = _registry.log->initialised.back();
        EXPECT_EQ(pulled.Target, caster) << "the owner is source and target";
    }
    // The floor belongs to this test and not to the fixture, so it is removed here.
    Platform::Object::Destroy(&ground);
}

// Level 50 has buff 1004 as well, yet the owner must stay without it: the flag decides, not the
// presence of buffs.
INSTANTIATE_TEST_SUITE_P(Flags, PullingGroundTest,
                         ::testing::Values(GroundCase{"PullingGroundTarget", 1, {1004}},
                                           GroundCase{"WithoutTheFlag", 50, {}}),
                         [](const ::testing::TestParamInfo<GroundCase>& info)
                         { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine::Testing
