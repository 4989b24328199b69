/*
 * Checks the sprint effect from start to end: the area scale it derives from its hit radius, the
 * speed bonus it lends its owner by rank, the burst it releases on ending and the level objects it
 * may break. The fixture installs phase and scene managers whose answers are plain fields, so a
 * test can change the match state between the cast and the despawn. Sprint casts content level 1
 * unless a test names one of the added levels. Bonuses are compared with a reading taken before
 * the cast, so only the sprint's own share counts.
 */
#include "tests/skills/heroes/DestructibleDouble.h"
#include "tests/skills/heroes/HeroSkillPeers.h"

#include "data/tables/SkillDestructionData.h"
#include "framework/tools/UtilsSceneTree.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/effect/IDestruction.h"
#include "platform/engine/Transform.h"
#include "skills/heroes/VovoActiveSkillEffect.h"

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr int kVovoSkill = 501;
constexpr int kVovoRow = 501;

// Answers with whatever phase the test has set. Requests to change the phase or round are ignored,
// so running match code cannot move it away from the case under test.
class SettablePhases final : public Core::IGamePhaseManager
{
public:
    GamePhase phase = GamePhase::Running;
    GamePhase CurrentPhase() const override { return phase; }
    int CurrentRound() const override { return 1; }
    void SetCurrentRound(int) override {}
    void ChangeState(GamePhase) override {}
    void ChangeState(GamePhase, float) override {}
    void ChangeState(GamePhase, const Platform::Net::TickTimer&) override {}
    void NextRound() override {}
    void ResetRounds() override {}
    bool IsFirstRound() const override { return true; }
    bool IsLastRound() const override { return false; }
};

class VovoTest : public HeroSkillPeers
{
protected:
    void SetUp() override
    {
        HeroSkillPeers::SetUp();
        // Radius 3.5 is the full size, a ratio of 1. Level 52 serves the rank cases: its ground
        // list has an empty entry in the middle and its air list holds one value, so the two run
        // out at different ranks.
        AddLevels(kVovoSkill, {{{"level", 50}, {"hit_range_radius", 3.5}},
                               {{"level", 51}, {"hit_range_radius", 7}},
                               {{"level", 52},
                                {"additional_rank_ground_max_speed", "0.5,1,,1.5,2"},
                                {"additional_rank_air_max_speed", "0.25"}}});
        _kind = &MakeTemplate<VovoActiveSkillEffect>(
            "Effect/VovoActiveSkillEffect",
            [](Platform::GameObject& root)
            {
                // The trigger sphere and the scaled area are siblings, so scaling "Area" leaves
                // the sphere alone; the sphere's size is set through its radius instead.
                Platform::GameObject& volume = Platform::GameObject::Create("Volume");
                volume.transform().SetParent(&root.transform());
                volume.AddComponent<Platform::SphereCollider>().SetIsTrigger(true);
                Platform::GameObject& area = Platform::GameObject::Create("Area");
                area.transform().SetParent(&root.transform());
                // Tells the effect which child to scale by its ratio.
                root.GetComponent<VovoActiveSkillEffect>()->SetEffectTransform(&area.transform());
            });
        Core::VT::SetGamePhaseManager(phases);
        IGameSceneManager::SetInstance(&scenes);
        SpawnRunners();
    }
    void TearDown() override
    {
        // The scene manager is a member of this fixture and the global holds a bare pointer to it,
        // so the pointer must be cleared before the fixture is destroyed.
        IGameSceneManager::SetInstance(nullptr);
        HeroSkillPeers::TearDown();
    }
    VovoActiveSkillEffect& Sprint(int level = 1)
    {
        return Cast<VovoActiveSkillEffect>(*_kind, kVovoRow, kVovoSkill, level);
    }
    // Reads the owner's summed ground speed bonus. It needs the caster's stats to exist, so call
    // it after SetUp has spawned the runners.
    float GroundBonus() const
    {
        return StatsManager::Instance()
            .Get(caster->PlayerRef())
            ->GetBuffValue(Data::StatType::GroundMaxSpeed);
    }
    float AirBonus() const
    {
        return StatsManager::Instance().Get(caster->PlayerRef())->GetBuffValue(Data::StatType::AirMaxSpeed);
    }

    std::shared_ptr<SettablePhases> phases = std::make_shared<SettablePhases>();
    FakeSceneManager scenes;
    NetworkObject* _kind = nullptr;
};

struct RatioCase
{
    const char* name;
    int level;
    float ratio;
    float radius;
};

class VovoRatioTest : public VovoTest, public ::testing::WithParamInterface<RatioCase>
{
};

TEST_P(VovoRatioTest, TheRatioComesFromTheRadiusAndScalesTheAreaOnEveryPeer)
{
    const RatioCase& c = GetParam();
    VovoActiveSkillEffect& sprint = Sprint(c.level);
    EXPECT_FLOAT_EQ(sprint.GetComponentInChildren<Platform::SphereCollider>(true)->Radius(), c.radius);
    const Platform::Net::NetworkId id = sprint.GetComponent<NetworkObject>()->Id();
    ASSERT_GE(StepUntil([&] { return On<VovoActiveSkillEffect>(*client, id) != nullptr; }), 0);
    // The same checks run on the host's effect and on the client's copy, so the ratio must have
    // been sent and also applied to the client's own area.
    for (VovoActiveSkillEffect* peer : {&sprint, On<VovoActiveSkillEffect>(*client, id)})
    {
        EXPECT_NEAR(peer->EffectScaleRatio.Get(), c.ratio, 1e-6f);
        const Platform::Transform* area = Tools::Utils::RecursiveFindChild(&peer->transform(), "Area");
        ASSERT_NE(area, nullptr);
        EXPECT_NEAR(area->LocalScale().y, c.ratio, 1e-6f);
    }
}

// The ratio is the radius over 3.5: 7 gives 2, and 2.5 gives 0.7142857, kept to three decimals as
// 0.714. The tolerance of 1e-6 is tight enough to tell the two apart.
INSTANTIATE_TEST_SUITE_P(Radii, VovoRatioTest,
                         ::testing::Values(RatioCase{"FullSize", 50, 1.0f, 3.5f},
                                           RatioCase{"Double", 51, 2.0f, 7.0f},
                                           RatioCase{"ContentLevelOneToAThousandth", 1, 0.714f, 2.5f}),
                         [](const ::testing::TestParamInfo<RatioCase>& info)
                         { return std::string(info.param.name); });

// A rank at a level, with the ground and air bonus it must yield.
struct RankCase
{
    const char* name;
    int level;
    int rank;
    float ground;
    float air;
};

class VovoRankTest : public VovoTest, public ::testing::WithParamInterface<RankCase>
{
};

// Entry rank - 1 of each list (empty entries skipped, an unranked owner takes the first, a rank past the
// list none); what is added at the start is what is taken back at the end.
TEST_P(VovoRankTest, TheBonusIsTheRanksEntryAndIsTakenBackWhole)
{
    const RankCase& c = GetParam();
    // Set before the cast, because the sprint picks its list entry when it starts.
    caster->rank = c.rank;
    const float groundBefore = GroundBonus();
    const float airBefore = AirBonus();
    VovoActiveSkillEffect& sprint = Sprint(c.level);
    EXPECT_FLOAT_EQ(sprint.AdditionalGroundMaxSpeed(), c.ground);
    EXPECT_FLOAT_EQ(sprint.AdditionalAirMaxSpeed(), c.air);
    EXPECT_NEAR(GroundBonus() - groundBefore, c.ground, 1e-4f) << "the host's copy of the stats";
    host->Despawn(*sprint.GetComponent<NetworkObject>());
    // Polled because the bonus may go some steps after the despawn; the sum must return to its old
    // value, not merely drop.
    ASSERT_GE(StepUntil([&] { return std::abs(GroundBonus() - groundBefore) < 1e-6f; }, 120), 0);
    EXPECT_FLOAT_EQ(AirBonus(), airBefore);
}

// With the gap skipped, level 52's ground list reads 0.5, 1, 1.5, 2. Rank 3 takes index 2, which
// is 1.5, while the air list's single entry leaves it 0. Rank 0 takes the first entries and rank 9
// lies past both lists.
INSTANTIATE_TEST_SUITE_P(Ranks, VovoRankTest,
                         ::testing::Values(RankCase{"Unranked", 52, 0, 0.5f, 0.25f},
                                           RankCase{"First", 52, 1, 0.5f, 0.25f},
                                           RankCase{"ThirdSkipsTheEmptyEntry", 52, 3, 1.5f, 0.0f},
                                           RankCase{"PastTheList", 52, 9, 0.0f, 0.0f},
                                           RankCase{"ContentLevelOneSecond", 1, 2, 1.0f, 0.5f}),
                         [](const ::testing::TestParamInfo<RankCase>& info)
                         { return std::string(info.param.name); });

// The phase and scene in force when the sprint ends, and whether its burst is then expected.
struct EndCase
{
    const char* name;
    GamePhase phase;
    SceneType scene;
    bool burst;
};

class VovoEndTest : public VovoTest, public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(VovoEndTest, TheBurstAndTheOwnerBuffsComeOnlyInARunningMatchOrTheGameLobbyButTheBonusAlwaysGoes)
{
    const EndCase& c = GetParam();
    caster->rank = 4;
    const float groundBefore = GroundBonus();
    const float hp = rival->CurrentHp();
    VovoActiveSkillEffect& sprint = Sprint();
    Step();
    // The contact comes while the match still runs, so the rival is inside the sphere in every
    // case and only the state at the end decides about the burst.
    Touch(sprint, *rival);
    // Both must change before the despawn, since the sprint reads them as it ends.
    phases->phase = c.phase;
    scenes.scene = c.scene;
    host->Despawn(*sprint.GetComponent<NetworkObject>());
    Step();
    EXPECT_EQ(BuffIds(*rival), c.burst ? std::vector<std::int32_t>{1007} : std::vector<std::int32_t>{});
    EXPECT_FLOAT_EQ(hp - rival->CurrentHp(), c.burst ? 15.0f : 0.0f);
    // The owner's buff follows the same condition as the burst, though the caster needs no contact
    // to get it.
    EXPECT_EQ(BuffIds(*caster), c.burst ? std::vector<std::int32_t>{1008} : std::vector<std::int32_t>{});
    EXPECT_TRUE(BuffIds(*other).empty()) << "never inside the sphere";
    ASSERT_GE(StepUntil([&] { return std::abs(GroundBonus() - groundBefore) < 1e-6f; }, 120), 0)
        << "the bonus never stacks";
    ExpectSameOnClient(*rival);
    ExpectSameOnClient(*caster);
}

// The phase alone does not decide: RoundResult blocks the burst in a game scene but not in the
// game lobby, and the test room outside a running match gives none.
INSTANTIATE_TEST_SUITE_P(
    Ends, VovoEndTest,
    ::testing::Values(EndCase{"RunningMatch", GamePhase::Running, SceneType::IN_GAME, true},
                      EndCase{"RoundEndedMidSkill", GamePhase::RoundResult, SceneType::IN_GAME, false},
                      EndCase{"GameLobbyWithoutRunning", GamePhase::RoundResult, SceneType::GAME_LOBBY, true},
                      EndCase{"TestRoom", GamePhase::ReadyCamera, SceneType::TEST_ROOM, false}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// An object's kind and whether a sprint of level 1 may break it once its time has come.
struct VovoDestructionCase
{
    const char* name;
    Data::DestructionType kind;
    bool broken; // in the last quarter second
};

class VovoDestructionTest : public VovoTest, public ::testing::WithParamInterface<VovoDestructionCase>
{
};

// Level 1 names destruction type "B", which breaks kind A only, and only in the sprint's last 0.25 s.
TEST_P(VovoDestructionTest, LevelObjectsBreakOnlyInTheLastQuarterSecondAndOnlyTheKindsTheRowDestroys)
{
    const VovoDestructionCase& c = GetParam();
    Platform::GameObject& object = Platform::GameObject::Create("Box");
    auto& box = object.AddComponent<DestructibleDouble>();
    // The double takes its row from the content tables, so each kind tested must have an entry
    // there.
    box.row = Data::DataManager::Instance().SkillDestructionData().Find(c.kind)->get();
    VovoActiveSkillEffect& sprint = Sprint();
    Step();
    // Even kind A is refused this early, which tests the time rule apart from the kind rule.
    EXPECT_FALSE(sprint.GetDestructionResult(box)) << "more than 0.25 s of life remain";
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      // A timer that is not running gives no value, so it is checked before the
                      // comparison. The wait stops at the first step with 0.25 s or less left,
                      // while the sprint is still alive to be asked.
                      const auto left = sprint.LifeTimer.Get().RemainingTime(*host);
                      return left.has_value() && *left <= 0.25f;
                  }),
              0);
    EXPECT_EQ(sprint.GetDestructionResult(box), c.broken);
    // The box is a plain object that no runner spawned, so the test removes it itself.
    Platform::Object::Destroy(&object);
}

INSTANTIATE_TEST_SUITE_P(Kinds, VovoDestructionTest,
                         ::testing::Values(VovoDestructionCase{"A", Data::DestructionType::A, true},
                                           VovoDestructionCase{"B", Data::DestructionType::B, false},
                                           VovoDestructionCase{"C", Data::DestructionType::C, false},
                                           VovoDestructionCase{"D", Data::DestructionType::D, false}),
                         [](const ::testing::TestParamInfo<VovoDestructionCase>& info)
                         { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Engine::Testing
