/*
 * Casts Vuva's two effects on a host with a connected client and checks the buffs, damage and
 * victim counts they leave. The fixture prepares skill levels, an extra effect row and one
 * template per effect; a test then casts, steps the peers, touches a runner with the shove and
 * compares hit points, buffs and the shared log. Touch acts on the host's instance, and
 * ExpectSameOnClient then confirms that the client agrees. A Step follows each cast before the
 * first contact.
 */
#include "tests/skills/heroes/HeroSkillPeers.h"

#include "skills/heroes/VuvaActiveSkillA.h"
#include "skills/heroes/VuvaActiveSkillB.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// The same number also appears as an effect row id in CastA, but skill ids and row ids are
// separate arguments of Cast.
constexpr int kVuvaSkill = 101;

// Vuva's effects taken from each peer's pool, as in a match.
class VuvaTest : public HeroSkillPeers
{
protected:
    // Set in the constructor because gtest runs it before SetUp, so the base SetUp already sees
    // the flag.
    VuvaTest() { _poolInstances = true; }

    void SetUp() override
    {
        HeroSkillPeers::SetUp();
        // Level 50 has damage but no buffs, while level 51 has buffs for both owner and target but
        // zero damage, so each half of the shove can be checked without the other.
        AddLevels(kVuvaSkill, {{{"level", 50}, {"target_damage", 7}},
                               {{"level", 51},
                                {"target_damage", 0},
                                {"buffs",
                                 {{{"owner_buff_id", 1006}, {"owner_buff_duration", 0.5}},
                                  {{"buff_id", 1005}, {"buff_duration", 0.5}}}}}});
        // Row 9102 has IgnoreOwner cleared; the friends test casts the shove under it to compare
        // with row 102.
        AddEffectRow(102, 9102, [](Data::EffectData& row) { row.IgnoreOwner = false; });
        _a = &KindTemplate<VuvaActiveSkillA>("Effect/VuvaActiveSkillA");
        _b = &KindTemplate<VuvaActiveSkillB>("Effect/VuvaActiveSkillB");
        SpawnRunners();
    }
    VuvaActiveSkillA& CastA(int level = 1) { return Cast<VuvaActiveSkillA>(*_a, 101, kVuvaSkill, level); }
    VuvaActiveSkillB& CastB(int level = 1) { return Cast<VuvaActiveSkillB>(*_b, 102, kVuvaSkill, level); }

    // Both templates are null until SetUp fills them, and the cast helpers dereference them
    // unchecked.
    NetworkObject* _a = nullptr;
    NetworkObject* _b = nullptr;
};

TEST_F(VuvaTest, TheFirstEffectPutsTheOwnerBuffsOnVuvaAloneWithoutDamageOnEveryPeer)
{
    const float hp = caster->CurrentHp();
    // Taken before the cast, so it is a lower bound for the buff's start tick.
    const Platform::Net::Tick now = host->Tick();
    CastA();
    Step();
    EXPECT_EQ(BuffIds(*caster), (std::vector<std::int32_t>{1006}));
    // Stops the test here if nothing was logged, since back() on an empty container is undefined.
    ASSERT_FALSE(_registry.log->initialised.empty());
    const ObjectActionLocalData& applied = _registry.log->initialised.back();
    EXPECT_EQ(applied.EndTick.Raw - applied.StartTick.Raw, TicksOf(*host, 2.0f)) << "2 s in whole ticks";
    EXPECT_GE(applied.StartTick.Raw, now.Raw);
    EXPECT_EQ(caster->CurrentHp(), hp);
    EXPECT_TRUE(BuffIds(*rival).empty());
    ExpectSameOnClient(*caster);
}

TEST_F(VuvaTest, AnAgentStayingInsideTheShoveIsHitOnceAndOneEnteringLaterOnceToo)
{
    VuvaActiveSkillB& shove = CastB();
    const float rivalHp = rival->CurrentHp();
    Step();
    // Thirty rounds of contact stand for an agent that stays inside; a shove that forgot its
    // victims between ticks would log more than one activation.
    for (int i = 0; i < 30; ++i)
    {
        Touch(shove, *rival);
        Step();
    }
    EXPECT_EQ(_registry.log->Count("activate 1005"), 1);
    EXPECT_FLOAT_EQ(rival->CurrentHp(), rivalHp - 10.0f) << "level 1's damage, once";
    Touch(shove, *other);
    Touch(shove, *rival);
    // No Step lies between the touches and this count, so the activation is logged during the
    // contact itself. The rival's extra touch adds nothing: the two are the rival and the other
    // runner.
    EXPECT_EQ(_registry.log->Count("activate 1005"), 2);
    EXPECT_EQ(shove.HitCount(), 2u);
    EXPECT_TRUE(BuffIds(*caster).empty()) << "the owner is friendly and ignored by the row";
    ExpectSameOnClient(*rival);
    ExpectSameOnClient(*other);
}

struct ShoveLevelCase
{
    const char* name;
    int level;
    std::vector<std::int32_t> buffs;
    float damage;
    int endTicks; // the knock-back's length, 0 without it
};

class VuvaShoveLevelTest : public VuvaTest, public ::testing::WithParamInterface<ShoveLevelCase>
{
};

TEST_P(VuvaShoveLevelTest, TheShoveAppliesTheLevelsTargetBuffsAndDamage)
{
    const ShoveLevelCase& c = GetParam();
    VuvaActiveSkillB& shove = CastB(c.level);
    Step();
    const float hp = rival->CurrentHp();
    Touch(shove, *rival);
    Step();
    EXPECT_EQ(BuffIds(*rival), c.buffs);
    EXPECT_FLOAT_EQ(hp - rival->CurrentHp(), c.damage);
    // A case without a knock-back may have logged nothing, so the last record is read only when a
    // length is expected.
    if (c.endTicks > 0)
    {
        const ObjectActionLocalData& applied = _registry.log->initialised.back();
        EXPECT_EQ(applied.EndTick.Raw - applied.StartTick.Raw, c.endTicks);
    }
    ExpectSameOnClient(*rival);
}

// Level 51's 0.5 s gives 30 ticks, which is 60 ticks per second; at that rate level 1's 36 ticks
// are 0.6 s. Level 1 is not among the levels that SetUp adds.
INSTANTIATE_TEST_SUITE_P(Levels, VuvaShoveLevelTest,
                         ::testing::Values(ShoveLevelCase{"ContentLevelOne", 1, {1005}, 10.0f, 36},
                                           ShoveLevelCase{"NoBuffsStillDamages", 50, {}, 7.0f, 0},
                                           ShoveLevelCase{"HalfASecondIsThirtyTicks", 51, {1005}, 0.0f, 30}),
                         [](const ::testing::TestParamInfo<ShoveLevelCase>& info)
                         { return std::string(info.param.name); });

TEST_F(VuvaTest, AContactWithoutAnAgentControllerCountsWithoutApplyingAnything)
{
    VuvaActiveSkillB& shove = CastB();
    Step();
    Platform::GameObject& prop = Platform::GameObject::Create("Prop");
    // The contact is accepted, yet the prop is not stored as a victim, so the return value and
    // HitCount can differ.
    EXPECT_TRUE(shove.OnHit(prop, rival));
    EXPECT_EQ(shove.HitCount(), 0u);
    EXPECT_TRUE(BuffIds(*rival).empty());
    Platform::Object::Destroy(&prop);
}

TEST_F(VuvaTest, FriendsAreShovedOnlyWhenTheRowDoesNotIgnoreThem)
{
    teams->friends.emplace_back(caster->PlayerRef(), rival->PlayerRef());
    VuvaActiveSkillB& shove = CastB();
    Step();
    Touch(shove, *rival);
    EXPECT_TRUE(BuffIds(*rival).empty()) << "the row ignores friends";
    // Template, skill and level match the first cast and only the row differs, so the row's
    // settings decide whether the friend is hit.
    VuvaActiveSkillB& open = Cast<VuvaActiveSkillB>(*_b, 9102, kVuvaSkill);
    Step();
    Touch(open, *rival);
    EXPECT_EQ(BuffIds(*rival), (std::vector<std::int32_t>{1005}));
}

TEST_F(VuvaTest, ADespawnedShoveForgetsItsVictimsForItsNextUse)
{
    VuvaActiveSkillB& shove = CastB();
    Step();
    Touch(shove, *rival);
    ASSERT_EQ(shove.HitCount(), 1u);
    host->Despawn(*shove.GetComponent<NetworkObject>());
    Step();
    // The reference can still be read after the despawn because the pool keeps the instance
    // instead of destroying it.
    EXPECT_EQ(shove.HitCount(), 0u);
    VuvaActiveSkillB& again = CastB();
    // Without this identity the next checks would prove little, as a different instance would
    // start with no victims anyway.
    ASSERT_EQ(&again, &shove) << "the host's pool hands the same instance out again";
    Step();
    Touch(again, *rival);
    EXPECT_EQ(again.HitCount(), 1u) << "the rival of its last use is a new victim";
    EXPECT_EQ(_registry.log->Count("activate 1005"), 2) << "and is shoved again";
}

} // namespace
} // namespace Vantrel::Engine::Testing
