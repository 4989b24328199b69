#include "tests/skills/trigger/SkillTriggerFixture.h"

#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::Testing
{
namespace
{

using Data::StatType;

struct UseCase
{
    const char* name;
    float gauge;
    bool accepted;
    float gaugeAfter;
    float cooldownSeconds; // -1: the record stays ready (its timer not running)
};

class SkillUseTest : public SkillTriggerFixture, public ::testing::WithParamInterface<UseCase>
{
};

// Cost 100, recovery 20 per second.
TEST_P(SkillUseTest, ANormalUseSpendsTheCostAndCoolsDownUntilTheGaugeHasEarnedItBack)
{
    const UseCase& c = GetParam();
    scenes.type = SceneType::TEST_ROOM; // the record starts ready
    onHost->AddTriggerData(player, Row(kNormalSkill));
    stats->SetValue(StatType::SkillGauge, c.gauge);
    ASSERT_TRUE(onHost->IsSkillReady(kNormalSkill));

    EXPECT_EQ(onHost->StartCooldown(kNormalSkill), c.accepted);
    EXPECT_FLOAT_EQ(Gauge(), c.gaugeAfter);
    const int expected = c.cooldownSeconds < 0.0f ? -1 : Ticks(c.cooldownSeconds);
    EXPECT_EQ(TicksLeft(*onHost, kNormalSkill, *host), expected);
    EXPECT_EQ(onHost->IsSkillReady(kNormalSkill), expected <= 0);
    Replicate(kNormalSkill);
    EXPECT_EQ(onClient->IsSkillReady(kNormalSkill), onHost->IsSkillReady(kNormalSkill));
}

INSTANTIATE_TEST_SUITE_P(Figures, SkillUseTest,
                         ::testing::Values(UseCase{"GaugeEqualToTheCost", 100.0f, true, 0.0f, 5.0f},
                                           UseCase{"GaugeAboveTheCost", 130.0f, true, 30.0f, 3.5f},
                                           UseCase{"GaugeOfTwiceTheCostIsReadyAgainAtOnce", 200.0f, true,
                                                   100.0f, 0.0f},
                                           UseCase{"GaugeOneShortIsRefused", 99.0f, false, 99.0f, -1.0f}),
                         [](const ::testing::TestParamInfo<UseCase>& info)
                         { return std::string(info.param.name); });

TEST_F(SkillTriggerFixture, AUseIsRefusedWhileCoolingDownAndAfterTheCooldownTheSkillIsReady)
{
    scenes.type = SceneType::TEST_ROOM;
    onHost->AddTriggerData(player, Row(kNormalSkill));
    stats->SetValue(StatType::SkillGauge, 100.0f);
    ASSERT_TRUE(onHost->StartCooldown(kNormalSkill));
    stats->SetValue(StatType::SkillGauge, 100.0f);
    EXPECT_FALSE(onHost->StartCooldown(kNormalSkill)) << "cooling down";
    EXPECT_FLOAT_EQ(Gauge(), 100.0f) << "a refused use spends nothing";
    EXPECT_GE(StepUntil([&] { return onHost->IsSkillReady(kNormalSkill); }, 2000), 0);
    EXPECT_TRUE(onHost->StartCooldown(kNormalSkill));
}

TEST_F(SkillTriggerFixture, GaugeFromAnEventShortensTheCooldownAndIsIgnoredWhileTheSkillIsReady)
{
    scenes.type = SceneType::TEST_ROOM;
    onHost->AddTriggerData(player, Row(kNormalSkill));

    onHost->RecoveryGauge(player, kNormalSkill, 20.0f);
    EXPECT_FLOAT_EQ(Gauge(), 0.0f) << "ready: no gauge is added";

    stats->SetValue(StatType::SkillGauge, 100.0f);
    ASSERT_TRUE(onHost->StartCooldown(kNormalSkill));
    const int before = TicksLeft(*onHost, kNormalSkill, *host);
    ASSERT_EQ(before, Ticks(5.0f));
    onHost->RecoveryGauge(player, kNormalSkill, 20.0f);
    EXPECT_FLOAT_EQ(Gauge(), 20.0f);
    EXPECT_EQ(TicksLeft(*onHost, kNormalSkill, *host), Ticks(4.0f)) << "20 gauge at 20 per second is 1 s";

    onHost->RecoveryGauge(player, kNormalSkill, 500.0f);
    EXPECT_FLOAT_EQ(Gauge(), 100.0f) << "clamped to the maximum gauge";
    EXPECT_EQ(TicksLeft(*onHost, kNormalSkill, *host), 0) << "more than the time left brings it to 0 s";
    EXPECT_TRUE(onHost->IsSkillReady(kNormalSkill));
}

struct SceneCase
{
    const char* name;
    SceneType scene;
    bool timed; // a Normal skill starts with a full cost / recovery cooldown
};

class FirstCooldownTest : public SkillTriggerFixture, public ::testing::WithParamInterface<SceneCase>
{
};

TEST_P(FirstCooldownTest, NewRecordsStartByTheScene)
{
    scenes.type = GetParam().scene;
    onHost->AddTriggerData(player, Row(kNormalSkill));
    onHost->AddTriggerData(player, Row(kComboSkill));
    EXPECT_EQ(TicksLeft(*onHost, kNormalSkill, *host), GetParam().timed ? Ticks(5.0f) : -1);
    EXPECT_TRUE(onHost->IsSkillReady(kComboSkill)) << "a combo step starts ready";
    EXPECT_EQ(TicksLeft(*onHost, kComboSkill, *host), GetParam().timed ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FirstCooldownTest,
                         ::testing::Values(SceneCase{"GameLobby", SceneType::GAME_LOBBY, true},
                                           SceneCase{"Match", SceneType::IN_GAME, true},
                                           SceneCase{"TestRoom", SceneType::TEST_ROOM, false},
                                           SceneCase{"LevelEditor", SceneType::LEVEL_EDITOR, false}),
                         [](const ::testing::TestParamInfo<SceneCase>& info)
                         { return std::string(info.param.name); });

TEST_F(SkillTriggerFixture, ASkillAddedTwiceKeepsOneRecordAndAFourthSkillIsADataError)
{
    scenes.type = SceneType::TEST_ROOM;
    onHost->AddTriggerData(player, Row(kNormalSkill));
    onHost->AddTriggerData(player, Row(kNormalSkill));
    EXPECT_EQ(onHost->SkillIds(), std::vector<std::int32_t>{kNormalSkill});
    onHost->AddTriggerData(player, Row(kComboSkill));
    onHost->AddTriggerData(player, Row(kComboNext));
    _errors->clear();
    onHost->AddTriggerData(player, Row(201));
    EXPECT_EQ(onHost->SkillIds(), (std::vector<std::int32_t>{kNormalSkill, kComboSkill, kComboNext}));
    ASSERT_EQ(_errors->size(), 1u);
    EXPECT_NE(_errors->front().find("201"), std::string::npos);
}

TEST_F(SkillTriggerFixture, WithoutAPositiveRecoveryRateTheGaugeStillGatesTheUseButNoTimerStarts)
{
    scenes.type = SceneType::IN_GAME;
    SetStats(100.0f, 0.0f, 100.0f);
    onHost->AddTriggerData(player, Row(kNormalSkill));
    EXPECT_EQ(TicksLeft(*onHost, kNormalSkill, *host), -1);
    EXPECT_FALSE(_errors->empty()) << "a data error";
    stats->SetValue(StatType::SkillGauge, 50.0f);
    EXPECT_FALSE(onHost->StartCooldown(kNormalSkill));
    stats->SetValue(StatType::SkillGauge, 100.0f);
    EXPECT_TRUE(onHost->StartCooldown(kNormalSkill));
    EXPECT_FLOAT_EQ(Gauge(), 0.0f);
    EXPECT_EQ(TicksLeft(*onHost, kNormalSkill, *host), -1);
    stats->SetValue(StatType::SkillRecovery, -5.0f);
    onHost->RecoveryGauge(player, kNormalSkill, 20.0f); // ready: nothing, and no division
    EXPECT_FLOAT_EQ(Gauge(), 0.0f);
}

TEST_F(SkillTriggerFixture, AComboUseSpendsNoGaugeAndTakesTheComboCooldownOnTheHostOnly)
{
    scenes.type = SceneType::TEST_ROOM;
    onHost->AddTriggerData(player, Row(kComboSkill));
    Replicate(kComboSkill);
    onClient->AddTriggerData(player, Row(kComboSkill)); // the client's copy already holds it
    stats->SetValue(StatType::SkillGauge, 40.0f);

    const NetworkSkillData clientBefore = onClient->GetCooldown(kComboSkill);
    EXPECT_TRUE(onClient->StartComboCooldown(Row(kComboSkill)));
    EXPECT_EQ(onClient->GetCooldown(kComboSkill), clientBefore) << "the client leaves the record alone";

    EXPECT_TRUE(onHost->StartComboCooldown(Row(kComboSkill)));
    EXPECT_FLOAT_EQ(Gauge(), 40.0f);
    EXPECT_EQ(TicksLeft(*onHost, kComboSkill, *host), Ticks(3.0f));
    EXPECT_FALSE(onHost->StartComboCooldown(Row(kComboSkill))) << "cooling down";
    Replicate(kComboSkill);
    EXPECT_FALSE(onClient->IsSkillReady(kComboSkill));
    onHost->ResetCooldown(kComboSkill);
    EXPECT_TRUE(onHost->IsSkillReady(kComboSkill));
    EXPECT_FALSE(onHost->StartComboCooldown(Row(kComboNext))) << "no record";
}

TEST_F(SkillTriggerFixture, AUseOnTheClientPaysTheGaugeAndTakesTheHostsCooldown)
{
    scenes.type = SceneType::TEST_ROOM;
    onHost->AddTriggerData(player, Row(kNormalSkill));
    Replicate(kNormalSkill);
    EXPECT_FALSE(onClient->StartCooldown(kNormalSkill))
        << "no stats before the client's runner adds its skill";
    onClient->AddTriggerData(player, Row(kNormalSkill)); // as every peer's runner does
    stats->SetValue(StatType::SkillGauge, 100.0f);
    EXPECT_TRUE(onClient->StartCooldown(kNormalSkill));
    EXPECT_FLOAT_EQ(Gauge(), 0.0f);
    EXPECT_TRUE(onClient->IsSkillReady(kNormalSkill)) << "only the host writes the timer";
    onClient->ResetCooldown(kNormalSkill); // no authority: nothing

    stats->SetValue(StatType::SkillGauge, 100.0f);
    ASSERT_TRUE(onHost->StartCooldown(kNormalSkill));
    Replicate(kNormalSkill);
    EXPECT_FALSE(onClient->IsSkillReady(kNormalSkill));
    EXPECT_FALSE(onClient->StartCooldown(kNormalSkill)) << "the replicated cooldown refuses the client too";
}

struct CoolTimeCase
{
    const char* name;
    float initial;
    float cooldownSeconds; // -1: the record keeps its timer
};

class StartCoolTimeTest : public SkillTriggerFixture, public ::testing::WithParamInterface<CoolTimeCase>
{
};

TEST_P(StartCoolTimeTest, TheRoundStartGivesTheInitialGaugeAndTimesWhatIsMissing)
{
    const CoolTimeCase& c = GetParam();
    scenes.type = SceneType::TEST_ROOM;
    onHost->AddTriggerData(player, Row(kNormalSkill));
    onHost->AddTriggerData(player, Row(kComboSkill));
    stats->SetValue(StatType::SkillInitialGauge, c.initial);
    stats->SetValue(StatType::SkillGauge, 7.0f);

    SkillTriggerEvent::Trigger(SkillTriggerEvent::E::StartCoolTime);

    EXPECT_FLOAT_EQ(Gauge(), c.initial);
    EXPECT_EQ(TicksLeft(*onHost, kNormalSkill, *host), c.cooldownSeconds < 0 ? -1 : Ticks(c.cooldownSeconds));
    EXPECT_EQ(TicksLeft(*onHost, kComboSkill, *host), 0) << "a combo step is made ready";
    Replicate(kNormalSkill);
}

INSTANTIATE_TEST_SUITE_P(InitialGauge, StartCoolTimeTest,
                         ::testing::Values(CoolTimeCase{"AtLeastTheCost", 100.0f, -1.0f},
                                           CoolTimeCase{"Short", 40.0f, 3.0f},
                                           CoolTimeCase{"Empty", 0.0f, 5.0f}),
                         [](const ::testing::TestParamInfo<CoolTimeCase>& info)
                         { return std::string(info.param.name); });

TEST_F(SkillTriggerFixture, TheRecordsAreEmptiedAtDespawnAndTheRoundStartNoLongerReachesTheTrigger)
{
    scenes.type = SceneType::TEST_ROOM;
    onHost->AddTriggerData(player, Row(kNormalSkill));
    EXPECT_EQ(Platform::EventBus::ListenerCount<SkillTriggerEvent>(), 2u) << "one trigger on each peer";
    host->Despawn(*onHost->Object());
    Step();
    EXPECT_EQ(Platform::EventBus::ListenerCount<SkillTriggerEvent>(), 0u);
}

} // namespace
} // namespace Vantrel::Engine::Testing
