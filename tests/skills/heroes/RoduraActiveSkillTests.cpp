/*
 * Casts the eruption skill on a host with a client attached and checks where, when and how large
 * the eruptions come, whom they stun and how they fade. The fixture adds level and effect rows,
 * builds the templates and installs the pool that hands out the eruption's template, then starts
 * the runners. Tests cast through CastFire, step both peers and read the outcome from the host's
 * spawned objects, matching client copies by network id. Level 50 fills its lists for three
 * eruptions, while level 51 asks for more than its lists hold.
 */
#include "tests/skills/heroes/HeroSkillPeers.h"

#include "framework/core/INetworkObjectPoolManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/toolkit/PoolableObject.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/heroes/RoduraActiveSkill.h"
#include "skills/heroes/RoduraFireEffect.h"

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr int kRoduraSkill = 701;
constexpr int kCaster = 701;
constexpr int kShortRow = 9702; // an eruption living 0.3 s

// The session's network-object pool: the eruption's template by its path.
class EruptionPool final : public Core::INetworkObjectPoolManager
{
public:
    std::map<std::string, Platform::GameObject*> templates;
    // Reports no pool and leaves the output list untouched, so templates are served by Get alone.
    bool TryGetPool(const std::string&, std::vector<Platform::GameObject*>&) override { return false; }
    Platform::GameObject* Get(const std::string& effectPath) override
    {
        const auto found = templates.find(effectPath);
        // An unknown path gives null; find is used because indexing the map would insert an empty
        // entry for it.
        return found != templates.end() ? found->second : nullptr;
    }
};

class RoduraTest : public HeroSkillPeers
{
protected:
    void SetUp() override
    {
        HeroSkillPeers::SetUp();
        // The lists run in parallel: entry 1 of level 50 puts its eruption 4 ahead with a stun of
        // 1 s and size 2. The buff's own 9 s differs from each listed stun, so a test can tell
        // which length was applied. Level 51 wants 5 eruptions but lists two.
        AddLevels(kRoduraSkill, {{{"level", 50},
                                  {"effect_create_count", 3},
                                  {"effect_spawn_pos", "2,4,6"},
                                  {"stun_Times", "0.5,1,1.5"},
                                  {"explosion_size", "1,2,3"},
                                  {"effect_create_delay_time", "0.1,0.2,0.3"},
                                  {"target_damage", 4},
                                  {"buffs", {{{"buff_id", 1002}, {"buff_duration", 9}}}}},
                                 {{"level", 51},
                                  {"effect_create_count", 5},
                                  {"effect_spawn_pos", "2,4"},
                                  {"stun_Times", "1,1"},
                                  {"explosion_size", "1,1"},
                                  {"effect_create_delay_time", "0,0"}}});
        AddEffectRow(702, kShortRow, [](Data::EffectData& row) { row.LifeTime = 0.3f; });
        // The caster row names the eruption's row through EndEffectId, so a cast from row 9701
        // leads to eruptions that live 0.3 s. Both rows must exist for that cast.
        AddEffectRow(701, 9701, [](Data::EffectData& row) { row.EndEffectId = kShortRow; });
        _caster = &KindTemplate<RoduraActiveSkill>("Effect/RoduraActiveSkill");
        _fire = &MakeTemplate<RoduraFireEffect>(
            "Effect/RoduraFireEffect",
            [](Platform::GameObject& root)
            {
                Platform::GameObject& volume = Platform::GameObject::Create("Volume");
                volume.transform().SetParent(&root.transform());
                volume.AddComponent<Platform::BoxCollider>().SetIsTrigger(true);
                // The dissolve test looks this renderer up among the children and reads the
                // dissolve value from its material.
                Platform::GameObject& look = Platform::GameObject::Create("Look");
                look.transform().SetParent(&root.transform());
                look.AddComponent<Platform::MeshRenderer>();
            });
        _pool->templates["Effect/RoduraFireEffect"] = &_fire->gameObject();
        // Installed before SpawnRunners, so the pool is in place before a peer runs or a cast is
        // made.
        Core::VT::SetNetworkObjectPoolManager(
            std::static_pointer_cast<Core::INetworkObjectPoolManager>(_pool));
        SpawnRunners();
        // Standing at x = 10 and turned by 90 degrees, the caster looks along +X; distances 2, 4
        // and 6 then land at 12, 14 and 16.
        caster->transform().SetPosition(Platform::Vector3(10.0f, 0.0f, 0.0f));
        caster->transform().SetEulerAngles(Platform::Vector3(0.0f, 90.0f, 0.0f));
    }
    void TearDown() override
    {
        // Clears the global pool manager so that the next test does not inherit templates
        // belonging to this one.
        Core::VT::SetNetworkObjectPoolManager(std::shared_ptr<Core::INetworkObjectPoolManager>());
        HeroSkillPeers::TearDown();
    }
    RoduraActiveSkill& CastFire(int level, int row = kCaster)
    {
        return Cast<RoduraActiveSkill>(*_caster, row, kRoduraSkill, level);
    }
    // The eruptions live on the host, in spawn order.
    std::vector<RoduraFireEffect*> Eruptions(NetworkRunner& peer) const
    {
        std::vector<RoduraFireEffect*> fires;
        // The search goes by component, which leaves out agents and the caster effect. The
        // pointers last only as long as their objects, so gather them again after stepping past a
        // despawn.
        for (NetworkObject* object : peer.SpawnedObjects())
        {
            if (auto* fire = object->GetComponent<RoduraFireEffect>())
            {
                fires.push_back(fire);
            }
        }
        return fires;
    }

    std::shared_ptr<EruptionPool> _pool = std::make_shared<EruptionPool>();
    NetworkObject* _caster = nullptr;
    NetworkObject* _fire = nullptr;
};

// A facing and the world x expected for each point: from x = 10, yaw 270 turns distance 2 into 10
// - 2 = 8.
struct FacingCase
{
    const char* name;
    float yaw;
    std::vector<float> xs;
};

class RoduraFacingTest : public RoduraTest, public ::testing::WithParamInterface<FacingCase>
{
};

TEST_P(RoduraFacingTest, EruptionPointsLieAheadOfTheCasterAlongX)
{
    caster->transform().SetEulerAngles(Platform::Vector3(0.0f, GetParam().yaw, 0.0f));
    RoduraActiveSkill& cast = CastFire(50);
    ASSERT_EQ(cast.FireCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(cast.CalcSpawnPos(i).x, GetParam().xs[static_cast<std::size_t>(i)], 1e-4f) << i;
    }
    EXPECT_FLOAT_EQ(cast.CastingParticleSpeed(), 2.0f) << "a casting time of 0.25 s";
}

INSTANTIATE_TEST_SUITE_P(Facings, RoduraFacingTest,
                         ::testing::Values(FacingCase{"PlusX", 90.0f, {12.0f, 14.0f, 16.0f}},
                                           FacingCase{"MinusX", 270.0f, {8.0f, 6.0f, 4.0f}}),
                         [](const ::testing::TestParamInfo<FacingCase>& info)
                         { return std::string(info.param.name); });

TEST_F(RoduraTest, EruptionsComeOneByOneAtTheirPointsWithTheirSizeOnEveryPeer)
{
    RoduraActiveSkill& cast = CastFire(50);
    std::vector<float> points;
    // The predicate also records: whenever the host has more eruptions than stored points, it
    // stores one more. The differing delays keep the eruptions apart, so one point per check keeps
    // up.
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      // Each point is taken from the caster as it stands when its eruption comes.
                      if (Eruptions(*host).size() > points.size())
                      {
                          points.push_back(cast.CalcSpawnPos(static_cast<int>(points.size())).x);
                      }
                      return Eruptions(*host).size() == 3;
                  },
                  120),
              0);
    const std::vector<RoduraFireEffect*> fires = Eruptions(*host);
    const float sizes[] = {1.0f, 2.0f, 3.0f};
    const float stuns[] = {0.5f, 1.0f, 1.5f};
    for (std::size_t i = 0; i < fires.size(); ++i)
    {
        EXPECT_NEAR(fires[i]->transform().Position().x, points[i], 1e-4f);
        EXPECT_FLOAT_EQ(fires[i]->StunDuration(), stuns[i]);
        const Platform::Net::NetworkId id = fires[i]->GetComponent<NetworkObject>()->Id();
        // The client's copy can arrive some steps after the host's, so wait for the id before
        // reading its scale.
        ASSERT_GE(StepUntil([&] { return On<RoduraFireEffect>(*client, id) != nullptr; }), 0);
        EXPECT_NEAR(On<RoduraFireEffect>(*client, id)->transform().LocalScale().x, sizes[i], 1e-4f)
            << "the client scales eruption " << i;
    }
    EXPECT_TRUE(Eruptions(*client).size() == 3) << "the client spawns none of its own";
}

TEST_F(RoduraTest, TheCastingMarksStandAtThePointsAndPlayTheirParticlesOverTheCastingTime)
{
    Platform::GameObject& mark = Platform::GameObject::Create(RoduraActiveSkill::CASTING_EFFECT_PATH);
    mark.AddComponent<Platform::PoolableObject>();
    Platform::GameObject& sparks = Platform::GameObject::Create("Sparks");
    sparks.transform().SetParent(&mark.transform());
    sparks.AddComponent<Platform::ParticleSystem>();
    EffectPoolManager::Instance().MakePool(RoduraActiveSkill::CASTING_EFFECT_PATH, &mark, 3);
    RoduraActiveSkill& cast = CastFire(50);
    std::vector<Platform::ParticleSystem*> shown;
    // Refreshes the outer vector on every check, so the later assertions read the particles found
    // by the last one.
    auto look = [&]
    {
        shown = EffectPoolManager::Instance().GetComponentsInChildren<Platform::ParticleSystem>(false);
        return shown.size() == 6u;
    };
    EXPECT_GE(StepUntil(look, 30), 0);
    // This has to abort on failure, since front() below is undefined on an empty vector.
    ASSERT_EQ(shown.size(), 3u * 2u) << "three marks on each peer";
    for (Platform::ParticleSystem* particles : shown)
    {
        EXPECT_FLOAT_EQ(particles->SimulationSpeed(), 2.0f) << "0.5 / a casting time of 0.25 s";
    }
    EXPECT_NEAR(shown.front()->transform().Position().x, cast.CalcSpawnPos(0).x, 1e-4f);
}

TEST_F(RoduraTest, ACountBeyondTheListsMakesOnlyTheListedEruptions)
{
    RoduraActiveSkill& cast = CastFire(51);
    EXPECT_EQ(cast.FireCount(), 2);
    // A fixed run leaves time for a surplus eruption to show itself; waiting for a count of 2
    // would stop too early to see one.
    Step(60);
    EXPECT_EQ(Eruptions(*host).size(), 2u);
}

TEST_F(RoduraTest, EruptionsPendingWhenTheCasterEndsAreDropped)
{
    RoduraActiveSkill& cast = CastFire(50);
    ASSERT_GE(StepUntil([&] { return Eruptions(*host).size() == 1; }, 120), 0);
    host->Despawn(*cast.GetComponent<NetworkObject>());
    Step(90);
    // At most one, not exactly one: the first eruption may have ended its own life during the 90
    // steps.
    EXPECT_LE(Eruptions(*host).size(), 1u) << "no eruption after the caster is gone";
}

TEST_F(RoduraTest, EachEruptionStunsAnAgentOnceForItsOwnLength)
{
    CastFire(50);
    ASSERT_GE(StepUntil([&] { return Eruptions(*host).size() == 2; }, 120), 0);
    const float hp = rival->CurrentHp();
    const std::vector<RoduraFireEffect*> fires = Eruptions(*host);
    // Three rounds of contact with two eruptions make six touches. Counting each would cost 24
    // health, but one hit per eruption costs 8.
    for (int i = 0; i < 3; ++i)
    {
        Touch(*fires[0], *rival);
        Touch(*fires[1], *rival);
        Step();
    }
    EXPECT_FLOAT_EQ(hp - rival->CurrentHp(), 8.0f) << "once per eruption: 2 x 4";
    std::vector<int> lengths;
    for (const ObjectActionLocalData& applied : _registry.log->initialised)
    {
        if (applied.BuffId == 1002 && applied.Target == rival)
        {
            // Measured in ticks, the unit the effect's start and end are stored in, so TicksOf
            // converts the expected seconds at the host's rate.
            lengths.push_back(applied.EndTick.Raw - applied.StartTick.Raw);
        }
    }
    EXPECT_EQ(lengths, (std::vector<int>{TicksOf(*host, 0.5f), TicksOf(*host, 1.0f)}))
        << "the eruptions' stun lengths, not the buff's 9 s";
    ExpectSameOnClient(*rival);
}

TEST_F(RoduraTest, AShortEruptionDissolvesOverItsWholeLife)
{
    CastFire(50, 9701);
    ASSERT_GE(StepUntil([&] { return !Eruptions(*host).empty(); }, 120), 0);
    RoduraFireEffect& fire = *Eruptions(*host).front();
    // Kept because the loop below runs until the eruption is despawned; looking it up by id avoids
    // touching the object once it is gone.
    const Platform::Net::NetworkId id = fire.GetComponent<NetworkObject>()->Id();
    Platform::Material& look = fire.GetComponentInChildren<Platform::MeshRenderer>(true)->GetMaterial();
    Step(2);
    EXPECT_LT(fire.TransitionTime(), 0.3f) << "the dissolve takes the remaining life";
    const float early = look.GetFloat(RoduraFireEffect::DISSOLVE_FLOAT);
    EXPECT_LT(early, 0.2f);
    float last = early;
    while (On<RoduraFireEffect>(*host, id) != nullptr)
    {
        const float now = look.GetFloat(RoduraFireEffect::DISSOLVE_FLOAT);
        EXPECT_GE(now, last - 1e-6f) << "the dissolve only grows";
        last = now;
        Step();
    }
    // The last value read before the despawn must be near the end of the fade. A dissolve timed
    // for longer than the 0.3 s life would be cut off at a lower value.
    EXPECT_GT(last, 0.8f);
}

} // namespace
} // namespace Vantrel::Engine::Testing
