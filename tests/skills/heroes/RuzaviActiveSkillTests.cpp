/*
 * Tests the parts of the ghost skill one at a time: the root effect that sends ghosts to targets,
 * a single ghost's wait, flight and hit, and the ring that uses up one ghost per struck enemy.
 * Each is cast from its own template against the same level row, and the pool gives the root
 * effect the ghost template it needs. State changes are checked after a step, because contacts and
 * count updates take effect in the simulation. Ids are saved before steps that may despawn an
 * effect, so its absence can be checked without using its reference.
 */
#include "tests/skills/heroes/HeroSkillPeers.h"

#include "framework/core/INetworkObjectPoolManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Transform.h"
#include "skills/heroes/RuzaviActiveSkillEffect.h"
#include "skills/heroes/RuzaviGhostEffect.h"
#include "skills/heroes/RuzaviSkillRootEffect.h"

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr int kRuzaviSkill = 201;

class GhostPool final : public Core::INetworkObjectPoolManager
{
public:
    Platform::GameObject* ghost = nullptr;
    bool TryGetPool(const std::string&, std::vector<Platform::GameObject*>&) override { return false; }
    Platform::GameObject* Get(const std::string& path) override
    {
        // Only the ghost's path is known; any other request gives null.
        return path == "Effect/RuzaviGhostEffect" ? ghost : nullptr;
    }
};

class RuzaviTest : public HeroSkillPeers
{
protected:
    void SetUp() override
    {
        HeroSkillPeers::SetUp();
        // The two speeds differ so a test can tell homing from straight flight by value: 9 while
        // homing, 12 after. A homing time of 0 makes that switch happen at once.
        AddLevels(kRuzaviSkill, {{{"level", 50},
                                  {"ghost_count", 3},
                                  {"ghost_spawn_delay", 0},
                                  {"homing_time", 0},
                                  {"homing_move_speed", 9},
                                  {"move_speed", 12},
                                  {"rotate_speed", 240},
                                  {"target_damage", 8},
                                  {"buffs", {{{"buff_id", 1002}, {"buff_duration", 0.8}}}}}});
        _ring = &MakeTemplate<RuzaviActiveSkillEffect>(
            "Effect/RuzaviActiveSkillEffect",
            [](Platform::GameObject& root)
            {
                Platform::GameObject& volume = Platform::GameObject::Create("Volume");
                volume.transform().SetParent(&root.transform());
                volume.AddComponent<Platform::SphereCollider>();
                // One figure per ghost of "ghost_count". They start inactive, yet the ring test
                // expects all three to be counted.
                for (int i = 0; i < 3; ++i)
                {
                    Platform::GameObject& figure = Platform::GameObject::Create("Ghost");
                    figure.transform().SetParent(&root.transform());
                    figure.AddComponent<Platform::Animator>();
                    figure.SetActive(false);
                }
            });
        _root = &KindTemplate<RuzaviSkillRootEffect>("Effect/RuzaviSkillRootEffect");
        _ghost = &KindTemplate<RuzaviGhostEffect>("Effect/RuzaviGhostEffect");
        _pool->ghost = &_ghost->gameObject();
        Core::VT::SetNetworkObjectPoolManager(
            std::static_pointer_cast<Core::INetworkObjectPoolManager>(_pool));
        SpawnRunners();
    }
    void TearDown() override
    {
        Core::VT::SetNetworkObjectPoolManager(std::shared_ptr<Core::INetworkObjectPoolManager>());
        HeroSkillPeers::TearDown();
    }
    // Reads the host's objects only, so the client's copies do not double the count.
    std::vector<RuzaviGhostEffect*> Ghosts() const
    {
        std::vector<RuzaviGhostEffect*> ghosts;
        for (NetworkObject* object : host->SpawnedObjects())
        {
            if (auto* ghost = object->GetComponent<RuzaviGhostEffect>())
            {
                ghosts.push_back(ghost);
            }
        }
        return ghosts;
    }

    std::shared_ptr<GhostPool> _pool = std::make_shared<GhostPool>();
    NetworkObject* _ring = nullptr;
    NetworkObject* _root = nullptr;
    NetworkObject* _ghost = nullptr;
};

// With stealthRival set, the rival is made untargetable before the cast and must get no ghost.
struct SendCase
{
    const char* name;
    bool stealthRival;
};

class RuzaviSendTest : public RuzaviTest, public ::testing::WithParamInterface<SendCase>
{
};

// One ghost per other targetable runner among the first "ghost_count" places of the registry's order.
TEST_P(RuzaviSendTest, GhostsGoToTheOtherTargetableRunnersByRegistryPosition)
{
    if (GetParam().stealthRival)
    {
        rival->ApplyEffects(Buffs(*rival, {1015}));
        // The buff has to be applied before the expected list is built, since that list asks
        // IsTargetOn.
        Step();
    }
    std::vector<Platform::Net::NetworkId> expected;
    std::size_t place = 0;
    for (IAgent* agent : AgentManager::AllAgents())
    {
        // The order of the operands matters: an agent of another runner stops the test before
        // place++ and so takes no place. A skipped host agent does take one. With caster, rival
        // and other in places 0 to 2, the caster uses up a place without a ghost, leaving two
        // ghosts, or one when the rival is stealthed.
        if (agent->NetObject()->Runner() != host || place++ >= 3)
        {
            continue;
        }
        if (agent != caster && agent->IsTargetOn())
        {
            expected.push_back(agent->NetworkId());
        }
    }
    if (GetParam().stealthRival)
    {
        EXPECT_EQ(std::find(expected.begin(), expected.end(), rival->NetworkId()), expected.end());
    }
    Cast<RuzaviSkillRootEffect>(*_root, 202, kRuzaviSkill, 50);
    ASSERT_GE(StepUntil([&] { return Ghosts().size() == expected.size(); }, 60), 0);
    // A few more steps let a surplus ghost appear. They must stay few: with a homing time of 0 a
    // ghost drops its target as soon as it activates, after a quarter second.
    Step(5);
    std::vector<Platform::Net::NetworkId> sent;
    for (RuzaviGhostEffect* ghost : Ghosts())
    {
        sent.push_back(ghost->TargetId.Get().IsValid() ? ghost->TargetId.Get() : Platform::Net::NetworkId());
    }
    // Both lists are sorted because the rule fixes who is targeted, not the order in which ghosts
    // spawn.
    std::sort(sent.begin(), sent.end(), std::less<>());
    std::sort(expected.begin(), expected.end(), std::less<>());
    EXPECT_EQ(sent, expected);
}

INSTANTIATE_TEST_SUITE_P(Targets, RuzaviSendTest,
                         ::testing::Values(SendCase{"AllTargetable", false},
                                           SendCase{"StealthedSkipped", true}),
                         [](const ::testing::TestParamInfo<SendCase>& info)
                         { return std::string(info.param.name); });

TEST_F(RuzaviTest, AGhostWaitsAQuarterSecondThenHitsOnceAndFliesStraightAfterHoming)
{
    RuzaviGhostEffect& ghost = Cast<RuzaviGhostEffect>(
        *_ghost, 203, kRuzaviSkill, 50, [&](RuzaviGhostEffect& g) { g.TargetId = rival->NetworkId(); });
    EXPECT_FALSE(ghost.IsActivated());
    const float hp = rival->CurrentHp();
    // One tick beyond the wait, so the ghost has had its first activated tick.
    Step(TicksOf(*host, 0.25f) + 1);
    ASSERT_TRUE(ghost.IsActivated());
    EXPECT_FALSE(ghost.TargetId.Get().IsValid()) << "a homing time of 0 ends at the first activated tick";
    EXPECT_FLOAT_EQ(ghost.MoveSpeed(), 12.0f);
    const Platform::Net::NetworkId id = ghost.GetComponent<NetworkObject>()->Id();
    ASSERT_GE(StepUntil([&] { return On<RuzaviGhostEffect>(*client, id) != nullptr; }), 0);
    RuzaviGhostEffect& mirrored = *On<RuzaviGhostEffect>(*client, id);
    // The contact needs the client's own copy of the agent. It marks the client's ghost as having
    // hit but must bring no buff, which the check on the other agent confirms later.
    Touch(mirrored, *On<TestAgent>(*client, other->NetworkId()));
    EXPECT_TRUE(mirrored.HasHit()) << "the client sees its contact";
    // Both contacts fall before the same step, and the first one claims the ghost's only hit: the
    // rival loses 8 and the other agent gets nothing.
    Touch(ghost, *rival);
    Touch(ghost, *other);
    Step();
    EXPECT_EQ(BuffIds(*rival), (std::vector<std::int32_t>{1002}));
    EXPECT_FLOAT_EQ(hp - rival->CurrentHp(), 8.0f);
    EXPECT_TRUE(BuffIds(*other).empty()) << "one hit at most, and none from the client";
    EXPECT_EQ(On<RuzaviGhostEffect>(*host, id), nullptr);
    ExpectSameOnClient(*rival);
}

TEST_F(RuzaviTest, TheRingStrikesEachEnemyOnceAndEndsWhenItsGhostsAreUsedUp)
{
    RuzaviActiveSkillEffect& ring = Cast<RuzaviActiveSkillEffect>(*_ring, 201, kRuzaviSkill, 50);
    EXPECT_EQ(ring.FigureCount(), 3u);
    const Platform::Net::NetworkId id = ring.GetComponent<NetworkObject>()->Id();
    Step();
    EXPECT_EQ(ring.HitData.Get().RemainedGhostCount, 3);
    const float hp = rival->CurrentHp();
    // The repeated touch must not count again: 3 ghosts become 2, not 1, and the damage is 8, not
    // 16.
    Touch(ring, *rival);
    Touch(ring, *rival);
    Step();
    EXPECT_EQ(ring.HitData.Get().RemainedGhostCount, 2) << "struck once";
    EXPECT_EQ(ring.HitData.Get().PlayerRef, rival->PlayerRef());
    EXPECT_FLOAT_EQ(hp - rival->CurrentHp(), 8.0f);
    Touch(ring, *other);
    Step();
    EXPECT_EQ(ring.HitData.Get().RemainedGhostCount, 1);
    // Lowers the count directly, with no enemy touched, from 1 to 0; reaching exactly 0 ends the
    // ring.
    ring.UpdateRemainedGhostCount(caster->PlayerRef()); // a hit the shield absorbed
    Step();
    EXPECT_EQ(On<RuzaviActiveSkillEffect>(*host, id), nullptr) << "no ghost left";
    ExpectSameOnClient(*rival);
}

TEST_F(RuzaviTest, ARingStillOutWhenTheSessionsShutDownGoesWithoutReadingItsGoneState)
{
    Cast<RuzaviActiveSkillEffect>(*_ring, 201, kRuzaviSkill, 50);
    // The ring is not despawned here, because it has to be alive when the sessions close for its
    // shutdown path to run.
    Step();
    ExpectAShutdownWithoutErrorsFrom("RuzaviActiveSkillEffect");
}

TEST_F(RuzaviTest, TwoEnemiesOnTheLastGhostAreBothStruckAndTheRingLivesOn)
{
    RuzaviActiveSkillEffect& ring = Cast<RuzaviActiveSkillEffect>(*_ring, 201, kRuzaviSkill, 50);
    const Platform::Net::NetworkId id = ring.GetComponent<NetworkObject>()->Id();
    Step();
    // Two direct calls bring the count from 3 to 1 without hurting anyone, so the health read
    // afterwards is still untouched.
    ring.UpdateRemainedGhostCount(caster->PlayerRef());
    ring.UpdateRemainedGhostCount(caster->PlayerRef());
    Step();
    ASSERT_EQ(ring.HitData.Get().RemainedGhostCount, 1);
    const float rivalHp = rival->CurrentHp();
    const float otherHp = other->CurrentHp();
    // No step lies between the touches, so both strikes are taken from the count before the ring's
    // end is decided: 1 goes to 0 and then to -1. The ring ends on exactly 0, so it passes that
    // value by and lives on until its lifetime runs out.
    Touch(ring, *rival); // in the same physics step
    Touch(ring, *other);
    Step();
    ASSERT_NE(On<RuzaviActiveSkillEffect>(*host, id), nullptr) << "a count below 0 ends nothing";
    EXPECT_EQ(ring.HitData.Get().RemainedGhostCount, -1);
    EXPECT_FLOAT_EQ(rivalHp - rival->CurrentHp(), 8.0f);
    EXPECT_FLOAT_EQ(otherHp - other->CurrentHp(), 8.0f);
    ASSERT_GE(StepUntil([&] { return On<RuzaviActiveSkillEffect>(*host, id) == nullptr; }, 600), 0)
        << "the ring then ends by its lifetime";
}

} // namespace
} // namespace Vantrel::Engine::Testing
