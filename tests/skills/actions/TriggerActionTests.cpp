/*
 * Checks trigger actions from two sides: a dash is run against agents at set distances, and the
 * shared builder map is filled, searched and used to build an action. Register stores a builder
 * under its action type, Find returns it or null, and Build makes an action that carries the given
 * trigger data. The map is static and outlives a test, so the builder test clears it at both ends.
 */
#include "skills/trigger/TriggerAttackTarget.h"
#include "skills/trigger/TriggerDash.h"
#include "skills/trigger/TriggerMakeEffect.h"
#include "skills/trigger/TriggerOnDeath.h"
#include "skills/trigger/TriggerTaunt.h"
#include "skills/trigger/TriggerUpdateTargetStat.h"
#include "tests/hero/agent/AgentTestSupport.h"

namespace Vantrel::Engine::Testing
{
namespace
{

struct DashCase
{
    const char* name;
    Platform::Vector3 offset; // of the target from the owner
    // Whether the dash still has its scan target after Action and Step.
    bool kept;
};

class TriggerDashTest : public AgentPeers, public ::testing::WithParamInterface<DashCase>
{
};

TEST_P(TriggerDashTest, ADashTargetStaysOnlyAtTwoUnitsOrMoreInTheHorizontalPlane)
{
    NetworkRunner& host = StartPeer(GameMode::Host);
    Step();
    TestAgent& owner = SpawnRunner(host, PlayerRef::FromRaw(1));
    TestAgent& target = SpawnRunner(host, PlayerRef::FromRaw(2), 2);
    target.transform().SetPosition(owner.transform().Position() + GetParam().offset);
    SkillTriggerData data;
    data.owner = Platform::Ref<VTObject>(owner.GetComponentInChildren<VTObject>());
    TriggerDash dash(data);
    dash.SetScanTarget(target.GetComponentInChildren<VTObject>());
    // True in all four cases, also where the target is dropped, so the result does not tell
    // whether the target was kept.
    EXPECT_TRUE(dash.Action(nullptr));
    dash.Step();
    EXPECT_EQ(dash.ScanTarget() != nullptr, GetParam().kept);
}

// The limit of 2 is inclusive, and height is left out: the offset (1, 9, 0) is about 9.06 long but
// only 1 in the plane, so that target is dropped.
INSTANTIATE_TEST_SUITE_P(Distances, TriggerDashTest,
                         ::testing::Values(DashCase{"ExactlyTwo", {2.0f, 0.0f, 0.0f}, true},
                                           DashCase{"JustShort", {1.99f, 0.0f, 0.0f}, false},
                                           DashCase{"HeightDoesNotCount", {1.0f, 9.0f, 0.0f}, false},
                                           DashCase{"DepthCounts", {0.0f, 0.0f, 2.5f}, true}),
                         [](const ::testing::TestParamInfo<DashCase>& info)
                         { return std::string(info.param.name); });

TEST(TriggerActionBuildersTest, EachKindRegistersItsBuilderAndALaterRegistrationReplacesTheEarlier)
{
    TriggerActionBuilders::Map().clear();
    TriggerDash::Register();
    ITriggerActionBuilder* first = TriggerActionBuilders::Find(SkillTriggerActionType::Dash);
    TriggerDash::Register();
    EXPECT_NE(TriggerActionBuilders::Find(SkillTriggerActionType::Dash), first);
    TriggerAttackTarget::Register();
    TriggerUpdateTargetStat::Register();
    TriggerTaunt::Register();
    TriggerMakeEffect::Register();
    TriggerOnDeath::Register();
    // Dash was registered twice but holds one entry; with the five other kinds that makes 6.
    EXPECT_EQ(TriggerActionBuilders::Map().size(), 6u);
    EXPECT_EQ(TriggerActionBuilders::Find(SkillTriggerActionType::UpdateBaseHealth), nullptr);

    SkillTriggerData data;
    data.currentTriggerCount = 3;
    std::shared_ptr<ITriggerAction> built =
        TriggerActionBuilders::Find(SkillTriggerActionType::OnDeathGetShard)->Build(data);
    // Build returns the interface, so the cast both proves the concrete type and gives access to
    // its data.
    auto* onDeath = dynamic_cast<TriggerOnDeath*>(built.get());
    ASSERT_NE(onDeath, nullptr);
    EXPECT_EQ(onDeath->TriggerData().currentTriggerCount, 3);
    EXPECT_TRUE(built->Action(nullptr));
    data.Reset();
    EXPECT_EQ(data.currentTriggerCount, 0);
    TriggerActionBuilders::Map().clear();
}

} // namespace
} // namespace Vantrel::Engine::Testing
