/*
 * Casts Zozu's charm and checks its start delay, its reach, whom it affects and how its buffs end.
 * The fixture builds a template with a trigger sphere and a separate area transform, since the
 * level's radius has to drive both. Tests pass the half-second delay by stepping the peers, then
 * report contacts by hand through Touch. Buffs, hit points and the log show what a contact did,
 * and CharmedCount shows who was offered the charm.
 */
#include "tests/skills/heroes/HeroSkillPeers.h"

#include "framework/tools/UtilsSceneTree.h"
#include "platform/engine/Transform.h"
#include "skills/heroes/ZozuActiveSkill.h"

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr int kZozuSkill = 401;
constexpr int kZozuRow = 401;

class ZozuTest : public HeroSkillPeers
{
protected:
    void SetUp() override
    {
        HeroSkillPeers::SetUp();
        // Level 50 names buff 1014 twice with different durations, and level 51 leaves out the
        // radius and the buffs, so both irregular inputs can be cast by level number.
        AddLevels(kZozuSkill, {{{"level", 50},
                                {"hit_range_radius", 5},
                                {"target_damage", 3},
                                {"buffs",
                                 {{{"buff_id", 1014}, {"buff_duration", 1.5}},
                                  {{"buff_id", 1014}, {"buff_duration", 3}},
                                  {{"buff_id", 1008}, {"buff_duration", 1}}}}},
                               {{"level", 51}, {"target_damage", 4}}});
        _kind = &MakeTemplate<ZozuActiveSkill>(
            "Effect/ZozuActiveSkill",
            [](Platform::GameObject& root)
            {
                Platform::GameObject& volume = Platform::GameObject::Create("Volume");
                volume.transform().SetParent(&root.transform());
                volume.AddComponent<Platform::SphereCollider>().SetIsTrigger(true);
                // The range test looks this child up by its name, so renaming it here breaks that
                // lookup.
                Platform::GameObject& area = Platform::GameObject::Create("Area");
                area.transform().SetParent(&root.transform());
                // Hands the area to the skill explicitly; it is the transform whose scale the
                // range test expects to follow the radius.
                root.GetComponent<ZozuActiveSkill>()->SetEffectTransform(&area.transform());
            });
        SpawnRunners();
    }
    ZozuActiveSkill& Charm(int level = 1)
    {
        return Cast<ZozuActiveSkill>(*_kind, kZozuRow, kZozuSkill, level);
    }

    NetworkObject* _kind = nullptr;
};

TEST_F(ZozuTest, AnEnemyInsideAtSpawnIsCharmedOnlyAfterHalfASecondAndThenOnce)
{
    ZozuActiveSkill& charm = Charm();
    const float hp = rival->CurrentHp();
    const int delay = TicksOf(*host, 0.5f);
    int touches = 0;
    // The limit of twice the delay ends the loop if the charm never lands. With a delay of 30
    // ticks the loop gives up after 60 touches, and the checks below accept 29 to 31.
    while (BuffIds(*rival).empty() && touches < 2 * delay)
    {
        Step();
        Touch(charm, *rival);
        ++touches;
    }
    EXPECT_GE(touches, delay - 1) << "nothing before the half-second delay";
    EXPECT_LE(touches, delay + 1);
    EXPECT_EQ(BuffIds(*rival), (std::vector<std::int32_t>{1014}));
    EXPECT_FLOAT_EQ(hp - rival->CurrentHp(), 5.0f);
    // Forty more contacts run past the first charm to show that neither the buff nor the 5 damage
    // is applied again.
    for (int i = 0; i < 40; ++i)
    {
        Step();
        Touch(charm, *rival);
    }
    EXPECT_EQ(_registry.log->Count("activate 1014"), 1) << "once per enemy however long it stays";
    EXPECT_FLOAT_EQ(hp - rival->CurrentHp(), 5.0f);
    ExpectSameOnClient(*rival);
}

struct RangeCase
{
    const char* name;
    int level;
    float radius;
    float scale;
};

class ZozuRangeTest : public ZozuTest, public ::testing::WithParamInterface<RangeCase>
{
};

TEST_P(ZozuRangeTest, TheSphereAndTheAreaFollowTheLevelsRadiusOnEveryPeer)
{
    const RangeCase& c = GetParam();
    ZozuActiveSkill& charm = Charm(c.level);
    const Platform::Net::NetworkId id = charm.GetComponent<NetworkObject>()->Id();
    // The client's copy arrives some ticks after the host's spawn; the loop below dereferences it,
    // so the test must stop here if it never appears.
    ASSERT_GE(StepUntil([&] { return On<ZozuActiveSkill>(*client, id) != nullptr; }), 0);
    for (ZozuActiveSkill* peer : {&charm, On<ZozuActiveSkill>(*client, id)})
    {
        EXPECT_FLOAT_EQ(peer->GetComponentInChildren<Platform::SphereCollider>(true)->Radius(), c.radius);
        const Platform::Transform* area = Tools::Utils::RecursiveFindChild(&peer->transform(), "Area");
        ASSERT_NE(area, nullptr);
        EXPECT_NEAR(area->LocalScale().x, c.scale, 1e-5f);
        EXPECT_FLOAT_EQ(peer->HitRangeRadius(), c.radius);
    }
}

// The area's scale is 0.12 times the radius: 4 gives 0.48, 5 gives 0.6, and a level without a
// radius gives 0 for both.
INSTANTIATE_TEST_SUITE_P(Radii, ZozuRangeTest,
                         ::testing::Values(RangeCase{"ContentLevelOne", 1, 4.0f, 0.48f},
                                           RangeCase{"RadiusFive", 50, 5.0f, 0.6f},
                                           RangeCase{"MissingReadsZero", 51, 0.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<RangeCase>& info)
                         { return std::string(info.param.name); });

TEST_F(ZozuTest, FriendsAreNeverCharmedAndAShieldKeepsTheCharmAndTheDamageOff)
{
    teams->friends.emplace_back(caster->PlayerRef(), rival->PlayerRef());
    // The shield is put on before the cast, so it is already running when the charm reaches this
    // runner.
    other->ApplyEffects(Buffs(*other, {1003}));
    const float hp = other->CurrentHp();
    ZozuActiveSkill& charm = Charm();
    // One tick more than the delay, so the contacts that follow are not refused merely for being
    // early.
    Step(TicksOf(*host, 0.5f) + 1);
    Touch(charm, *rival);
    Touch(charm, *other);
    Step();
    EXPECT_TRUE(BuffIds(*rival).empty());
    EXPECT_EQ(BuffIds(*other), (std::vector<std::int32_t>{1003}));
    EXPECT_FLOAT_EQ(other->CurrentHp(), hp);
    // The count covers enemies the charm was offered to, not those it took hold of: the shielded
    // runner is in it, the friend is not.
    EXPECT_EQ(charm.CharmedCount(), 1u) << "the shielded enemy was offered the charm";
}

TEST_F(ZozuTest, ABuffNamedTwiceKeepsItsFirstDurationAndRemovingTheCharmFreesTheVictims)
{
    ZozuActiveSkill& charm = Charm(50);
    // Of the two 1014 entries the first, 1.5 s, stays and the 3 s one is dropped. The list is read
    // before any Step, so the cast alone has filled it.
    EXPECT_EQ(charm.CachedBuffs(), (std::vector<std::pair<std::int32_t, float>>{{1014, 1.5f}, {1008, 1.0f}}));
    Step(TicksOf(*host, 0.5f) + 1);
    Touch(charm, *rival);
    Step();
    EXPECT_EQ(BuffIds(*rival), (std::vector<std::int32_t>{1008, 1014}));
    // Two buffs were applied by one contact, so the record is searched by id instead of taking the
    // last one.
    const auto charmed = std::find_if(_registry.log->initialised.begin(), _registry.log->initialised.end(),
                                      [](const ObjectActionLocalData& d) { return d.BuffId == 1014; });
    ASSERT_NE(charmed, _registry.log->initialised.end());
    EXPECT_EQ(charmed->EndTick.Raw - charmed->StartTick.Raw, TicksOf(*host, 1.5f));
    charm.RemoveFascinate();
    Step();
    // Only the charm's own buff goes; 1008 lasts 1 s, which the few steps since the contact do not
    // use up.
    EXPECT_EQ(BuffIds(*rival), (std::vector<std::int32_t>{1008}));
    ExpectSameOnClient(*rival);
}

} // namespace
} // namespace Vantrel::Engine::Testing
