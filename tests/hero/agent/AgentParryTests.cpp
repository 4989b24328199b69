/*
 * Checks the parry gauge, its cost, the cool-down and the buff that a parry applies. The ratio
 * test writes the gauge directly and reads the outcome through one snapshot helper, while the
 * cool-down test parries once and then steps the peer up to the timer's target tick. The last test
 * parries between a host and a joined client, to tell a request made without state authority from
 * the host's own.
 */
#include "AgentTestSupport.h"
#include "tests/support/match/BuffIds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

// The content set's parry of hero 1: cost 50, gauge up to 100 starting at 100, cool-down 1 second.
class AgentParryTest : public AgentPeers
{
protected:
    void SetUp() override
    {
        AgentPeers::SetUp();
        _peer = &StartPeer(GameMode::Single);
        Step();
        _runner = &SpawnRunner(*_peer, _peer->LocalPlayer());
        Step();
    }

    // One reading of everything the parry reports, so an expected result can be written as a
    // single row.
    struct State
    {
        bool ready;
        std::int32_t usable;
        float recovery;
        float cooldown;
    };
    State Read(const TestAgent& agent) const
    {
        State s{};
        s.ready = agent.IsParryReady();
        agent.GetParryState(s.usable, s.recovery, s.cooldown);
        return s;
    }

    NetworkRunner* _peer = nullptr;
    TestAgent* _runner = nullptr;
};

TEST_F(AgentParryTest, ReadinessAndRatiosFollowTheGauge)
{
    struct Case
    {
        float gauge;
        State expected;
    };
    // At a cost of 50, usable is the number of whole costs in the gauge and recovery is the share
    // of the next one: 75 gives 1 and 25 / 50 = 0.5, while 30 gives 0 and 0.6. A gauge of 130
    // reads like a full one, 2 and 0, because it counts as 100.
    const Case cases[] = {
        {100.0f, {true, 2, 0.0f, 0.0f}}, {75.0f, {true, 1, 0.5f, 0.0f}}, {50.0f, {true, 1, 0.0f, 0.0f}},
        {30.0f, {false, 0, 0.6f, 0.0f}}, {0.0f, {false, 0, 0.0f, 0.0f}}, {130.0f, {true, 2, 0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.gauge);
        _runner->ParryGauge = c.gauge;
        const State s = Read(*_runner);
        EXPECT_EQ(s.ready, c.expected.ready);
        EXPECT_EQ(s.usable, c.expected.usable);
        EXPECT_NEAR(s.recovery, c.expected.recovery, 1e-3f);
        EXPECT_NEAR(s.cooldown, c.expected.cooldown, 1e-3f);
    }
}

TEST_F(AgentParryTest, AParrySpendsACostStartsTheCoolDownAndAppliesTheHerosParryBuff)
{
    ASSERT_FLOAT_EQ(_runner->ParryGauge.Get(), 100.0f);
    _runner->UseParry();
    EXPECT_FLOAT_EQ(_runner->ParryGauge.Get(), 50.0f);
    EXPECT_EQ(_runner->MovementState(), ObjectStates::MovementStates::Parrying);
    EXPECT_TRUE(_runner->IsParrying());
    ASSERT_TRUE(_runner->HasStatusEffect(kParry));
    const ObjectActionLocalData& parry = _runner->GetStatusEffect(kParry)->Data();
    EXPECT_EQ(parry.Owner, static_cast<INetworked*>(_runner));
    EXPECT_EQ(parry.Target, static_cast<IAgent*>(_runner));
    // The buff lasts half a second, rounded up to whole ticks; a tick of 0.03 seconds, for
    // example, would give 17.
    EXPECT_EQ(parry.EndTick.Raw - parry.StartTick.Raw,
              static_cast<int>(std::ceil(0.5f / _peer->DeltaTime())));

    State s = Read(*_runner);
    EXPECT_FALSE(s.ready) << "cooling down";
    EXPECT_EQ(s.usable, 1);
    EXPECT_NEAR(s.cooldown, 1.0f, 1e-3f);
    const int cooldownTicks = static_cast<int>(std::ceil(1.0f / _peer->DeltaTime()));
    // The target tick is kept because both waits below are measured against it.
    const Platform::Net::Tick ready = _runner->ParryCooldownTimer.Get().TargetTick();
    EXPECT_EQ(ready.Raw - _peer->Tick().Raw, cooldownTicks);
    // The 50 left would still pay for one parry, so only the cool-down can refuse this one.
    _runner->UseParry();
    EXPECT_FLOAT_EQ(_runner->ParryGauge.Get(), 50.0f) << "refused while cooling down";

    // About half the cool-down is over at this tick, so the ratio must lie strictly between 0 and
    // 1.
    ASSERT_GE(StepUntil([&] { return _peer->Tick().Raw >= ready.Raw - cooldownTicks / 2; }), 0);
    s = Read(*_runner);
    EXPECT_GT(s.cooldown, 0.0f);
    EXPECT_LT(s.cooldown, 1.0f);
    // At the target tick the ratio is back to 0, and the remaining gauge covers a cost, so the
    // runner is ready again.
    ASSERT_GE(StepUntil([&] { return _peer->Tick().Raw >= ready.Raw; }), 0);
    s = Read(*_runner);
    EXPECT_TRUE(s.ready);
    EXPECT_FLOAT_EQ(s.cooldown, 0.0f);
}

TEST_F(AgentParryTest, ASilencedRunnerCannotParry)
{
    // The gauge is full and no cool-down has been started, which leaves the silence as the reason
    // for the refusal.
    _runner->ApplyEffects(Buffs(*_runner, {kSilence}));
    _runner->UseParry();
    EXPECT_FLOAT_EQ(_runner->ParryGauge.Get(), 100.0f);
    EXPECT_FALSE(_runner->HasStatusEffect(kParry));
    EXPECT_NE(_runner->MovementState(), ObjectStates::MovementStates::Parrying);
}

TEST_F(AgentParryTest, AHeroWithoutParryStatsIsNeverReadyAndReadsZero)
{
    TestAgent& unknown = SpawnRunner(*_peer, PlayerRef::FromRaw(6), 99);
    Step();
    // A full gauge rules out an empty one as the cause: without stats for hero 99 there is no cost
    // to measure it by, and UseParry must leave it at 100.
    unknown.ParryGauge = 100.0f;
    const State s = Read(unknown);
    EXPECT_FALSE(s.ready);
    EXPECT_EQ(s.usable, 0);
    EXPECT_FLOAT_EQ(s.recovery, 0.0f);
    EXPECT_FLOAT_EQ(s.cooldown, 0.0f);
    unknown.UseParry();
    EXPECT_FLOAT_EQ(unknown.ParryGauge.Get(), 100.0f);
}

class AgentParryNetworkTest : public AgentPeers
{
};

TEST_F(AgentParryNetworkTest, OnlyTheStateAuthorityParriesAndEveryPeerSeesTheGauge)
{
    NetworkRunner& host = StartPeer(GameMode::Host);
    NetworkRunner& client = JoinClient();
    // The runner belongs to the client's own player, yet that gives the client no right to parry
    // with it.
    TestAgent& runner = SpawnRunner(host, client.LocalPlayer());
    TestAgent& copy = CopyOn(client, runner);
    copy.UseParry();
    // The extra steps give a request time to reach the host, had one been sent.
    Step(5);
    EXPECT_FLOAT_EQ(runner.ParryGauge.Get(), 100.0f) << "a client's parry request does nothing";
    runner.UseParry();
    // The gauge takes some ticks to arrive. Once it reads 50, the timer, the state and the buff of
    // the same parry are expected on the copy too.
    ASSERT_GE(StepUntil([&] { return copy.ParryGauge.Get() == 50.0f; }), 0);
    EXPECT_TRUE(copy.ParryCooldownTimer.Get().IsRunning());
    EXPECT_EQ(copy.MovementState(), ObjectStates::MovementStates::Parrying);
    EXPECT_TRUE(copy.HasNetworkBuff(Data::BuffType::Parry));
}

} // namespace
} // namespace Vantrel::Engine::Testing
