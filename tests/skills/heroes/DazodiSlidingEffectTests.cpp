/*
 * Checks the sliding effect's owner buffs, its repeated hits during contact and its hit sound on
 * each peer. The fixture adds two skill levels and a template before it spawns the runners, and
 * Slide then casts the effect at a chosen level. Touch reports a contact and a following Step lets
 * the host apply it, after which the agent is compared with its copy on the client.
 */
#include "tests/skills/heroes/HeroSkillPeers.h"

#include "framework/sound/SoundManager.h"
#include "skills/heroes/DazodiSlidingEffect.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// The skill and the effect row share a number but are separate keys, and Cast takes the row first
// and the skill second.
constexpr int kDazodiSkill = 601;
constexpr int kDazodiRow = 601;

class DazodiTest : public HeroSkillPeers
{
protected:
    void SetUp() override
    {
        HeroSkillPeers::SetUp();
        // Level 50 has no owner keys, and level 51 names an owner buff that must yield no buff.
        // Both are added before any cast looks its level up.
        AddLevels(
            kDazodiSkill,
            {{{"level", 50}, {"target_damage", 2}, {"buffs", {{{"buff_id", 1001}, {"buff_duration", 0.5}}}}},
             {{"level", 51}, {"buffs", {{{"owner_buff_id", 4242}, {"owner_buff_duration", 1}}}}}});
        _kind = &KindTemplate<DazodiSlidingEffect>("Effect/DazodiSlidingEffect");
        SpawnRunners();
    }
    DazodiSlidingEffect& Slide(int level = 1)
    {
        return Cast<DazodiSlidingEffect>(*_kind, kDazodiRow, kDazodiSkill, level);
    }

    NetworkObject* _kind = nullptr;
};

struct OwnerBuffCase
{
    const char* name;
    int level;
    std::vector<std::int32_t> buffs;
};

class DazodiOwnerTest : public DazodiTest, public ::testing::WithParamInterface<OwnerBuffCase>
{
};

TEST_P(DazodiOwnerTest, DazodiGetsTheLevelsOwnerBuffsAtTheStartOnEveryPeer)
{
    Slide(GetParam().level);
    Step();
    EXPECT_EQ(BuffIds(*caster), GetParam().buffs);
    ExpectSameOnClient(*caster);
}

INSTANTIATE_TEST_SUITE_P(Levels, DazodiOwnerTest,
                         ::testing::Values(OwnerBuffCase{"ContentLevelOne", 1, {1010}},
                                           OwnerBuffCase{"NoOwnerKeys", 50, {}},
                                           OwnerBuffCase{"UnknownOwnerBuff", 51, {}}),
                         [](const ::testing::TestParamInfo<OwnerBuffCase>& info)
                         { return std::string(info.param.name); });

struct ContactCase
{
    const char* name;
    int ticks; // of contact, one touch per tick
    int hits;
};

class DazodiContactTest : public DazodiTest, public ::testing::WithParamInterface<ContactCase>
{
};

// Every 0.25 s of contact (15 ticks at 60 per second) the touched agent is hit again with buffs and damage.
TEST_P(DazodiContactTest, AnAgentInContactIsHitAgainEachQuarterSecond)
{
    const ContactCase& c = GetParam();
    // The table's tick counts hold only if a quarter second is 15 ticks, so a different tick rate
    // stops the test here.
    ASSERT_EQ(TicksOf(*host, 0.25f), 15);
    DazodiSlidingEffect& slide = Slide();
    Step();
    const float hp = rival->CurrentHp();
    for (int i = 0; i < c.ticks; ++i)
    {
        Touch(slide, *rival);
        Step();
    }
    // Each hit takes 6 points, so 46 ticks with 4 hits cost 24.
    EXPECT_FLOAT_EQ(hp - rival->CurrentHp(), 6.0f * static_cast<float>(c.hits));
    const auto stumbles =
        std::count_if(_registry.log->initialised.begin(), _registry.log->initialised.end(),
                      [&](const ObjectActionLocalData& d) { return d.BuffId == 1001 && d.Target == rival; });
    // Only a lower bound, as the exact number of hits is already checked through the health lost.
    EXPECT_GE(stumbles, 1);
    ExpectSameOnClient(*rival);
}

// The first touch hits at once and the next hit needs 15 more ticks. Ticks 1, 16, 31 and 46
// therefore hit, which gives 1 hit for 15 ticks, 2 for 16 and 4 for 46.
INSTANTIATE_TEST_SUITE_P(Windows, DazodiContactTest,
                         ::testing::Values(ContactCase{"OneTick", 1, 1}, ContactCase{"FifteenTicks", 15, 1},
                                           ContactCase{"SixteenTicks", 16, 2},
                                           ContactCase{"FortySixTicks", 46, 4}),
                         [](const ::testing::TestParamInfo<ContactCase>& info)
                         { return std::string(info.param.name); });

TEST_F(DazodiTest, EachPeerHearsOneHitSoundAndOnlyTheHostApplies)
{
    const Core::SoundManager& sounds = Core::SoundManager::Instance();
    DazodiSlidingEffect& slide = Slide();
    const Platform::Net::NetworkId id = slide.GetComponent<NetworkObject>()->Id();
    // The client's copy has to exist before it can be touched, and arrives some steps after the
    // cast.
    ASSERT_GE(StepUntil([&] { return On<DazodiSlidingEffect>(*client, id) != nullptr; }), 0);
    DazodiSlidingEffect& mirrored = *On<DazodiSlidingEffect>(*client, id);
    TestAgent& rivalCopy = *On<TestAgent>(*client, rival->NetworkId());
    TestAgent& otherCopy = *On<TestAgent>(*client, other->NetworkId());
    const float hp = rival->CurrentHp();
    // Both peers play through the same sound manager in this process, so one counter rises to 1
    // for the host and then to 2 for the client.
    const std::uint64_t before = sounds.PlayRequests();
    Touch(slide, *rival);
    Touch(slide, *other);
    EXPECT_EQ(sounds.PlayRequests() - before, 1u) << "the host's first contact only";
    Touch(mirrored, rivalCopy);
    Touch(mirrored, otherCopy);
    EXPECT_EQ(sounds.PlayRequests() - before, 2u) << "and the client's first contact";
    EXPECT_EQ(mirrored.TickCollisionCount(), 0u) << "the client records no contact";
    Step();
    // One hit's worth, though the rival was touched on both peers: only the host's contact counts.
    EXPECT_FLOAT_EQ(hp - rival->CurrentHp(), 6.0f);
    ExpectSameOnClient(*rival);
    ExpectSameOnClient(*other);
}

} // namespace
} // namespace Vantrel::Engine::Testing
