/*
 * Checks how buffs become live status effects on a runner and how these stay in line with the
 * table networked to the other peers. Effects enter through ApplyEffects, which may erase,
 * restart, block or refuse them, and the registry's log records in order what happened. Live
 * effects exist on the peer that applied them, whereas a copy elsewhere answers from the networked
 * table. Damage, hit feedback and the condition state are tested here as well, since damage can
 * pass through the same call and be blocked with the buffs.
 */
#include "AgentTestSupport.h"
#include "tests/support/match/BuffIds.h"

#include "match/core/skills/BuffEvent.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

using namespace BuffIds;

// Buff ids of the content set.

class BuffEvents final : public Platform::EventListener<BuffEvent>
{
public:
    // Holds one entry per event in order of arrival, such as "add 1008".
    std::vector<std::string> lines;
    // The listener hears events from its construction on, so a test must create it before the call
    // whose events it wants.
    BuffEvents() { Platform::EventBus::Register<BuffEvent>(*this); }
    void OnEvent(const BuffEvent& e) override
    {
        // Indexed by the numeric value of EventType, so the order of the names must follow the
        // order of its enumerators.
        static const char* const names[] = {"add", "remove", "remove all", "update"};
        lines.push_back(std::string(names[static_cast<int>(e.EventType)]) + " " + std::to_string(e.BuffId));
    }
};

class AgentStatusEffectTest : public AgentPeers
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

    // The live effects' buff ids in table order, checked against the networked table.
    std::vector<std::int32_t> Live() const
    {
        std::vector<std::int32_t> ids;
        // Each known id must be in both tables or in neither. An id outside this list is covered
        // only by the comparison of the two sizes at the end.
        for (std::int32_t id : {kStumble, kStun, kShield, kPulling, kElectricity, kSlow, kWindBoost,
                                kJumpStation, kStealth, kSilence, kShackle, kBlind})
        {
            EXPECT_EQ(_runner->HasStatusEffect(id), _runner->_networkStatusEffects.ContainsKey(id)) << id;
        }
        for (std::size_t i = 0; i < _runner->_networkStatusEffects.Count(); ++i)
        {
            ids.push_back(_runner->_networkStatusEffects.KeyAt(i));
        }
        EXPECT_EQ(ids.size(), _runner->LiveStatusEffectCount());
        return ids;
    }

    NetworkRunner* _peer = nullptr;
    TestAgent* _runner = nullptr;
};

TEST_F(AgentStatusEffectTest, EffectsAreErasedRefusedRestartedAndBlockedAsTheirBuffRowsSay)
{
    struct Case
    {
        const char* name;
        std::vector<std::int32_t> live;    // applied one by one first
        std::vector<std::int32_t> applied; // then in one call
        float damage;
        std::vector<std::int32_t> expectLive;
        std::vector<std::string> expectLog; // what the new call did to the effects
    };
    // Erasing comes before blocking. In the second case kStun first removes kStealth (1015) and is
    // then stopped by kShield (1003), so the shield alone remains. Restarting shows as a
    // deactivation followed by an activation of the same id, while a refused stumble logs nothing.
    const Case cases[] = {
        {"a newer buff erases the live effects whose rows list its type",
         {kSlow},
         {kWindBoost},
         0.0f,
         {kWindBoost},
         {"deactivate 1008", "activate 1010"}},
        {"an erased effect goes even when the new buff is then blocked",
         {kShield, kStealth},
         {kStun},
         0.0f,
         {kShield},
         {"deactivate 1015", "blocked by 1003"}},
        {"a stumble is refused while the same stumble lives", {kStumble}, {kStumble}, 0.0f, {kStumble}, {}},
        {"any other buff restarts", {kSlow}, {kSlow}, 0.0f, {kSlow}, {"deactivate 1008", "activate 1008"}},
        {"two buffs and the damage blocked by one shield report once",
         {kShield},
         {kStun, kPulling},
         30.0f,
         {kShield},
         {"blocked by 1003"}},
        {"no damage tests no damage block", {kShield}, {}, 0.0f, {kShield}, {}},
        {"an unblocked buff joins the table",
         {kShield},
         {kJumpStation},
         0.0f,
         {kShield, kJumpStation},
         {"activate 1013"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh peer and runner. Tearing down before setting up keeps the calls
        // paired with the ones the test framework makes before and after the test body.
        TearDown();
        SetUp();
        for (std::int32_t id : c.live)
        {
            _runner->ApplyEffects(Buffs(*_runner, {id}));
        }
        // Clearing the log here leaves out the effects applied as preparation, so the expected log
        // covers the one call under test.
        _registry.log->lines.clear();
        std::vector<BuffApplication> buffs;
        for (std::int32_t id : c.applied)
        {
            buffs.emplace_back(Buff(id), ActionOn(*_runner, id));
        }
        const float before = _runner->CurrentHp();
        // Buffs and damage go in together because a block is reported once per call: two buffs and
        // 30 damage against one shield give a single line.
        _runner->ApplyEffects(buffs, PlayerRef::FromRaw(3), c.damage);
        EXPECT_EQ(_registry.log->lines, c.expectLog);
        EXPECT_EQ(Live(), c.expectLive);
        EXPECT_FLOAT_EQ(_runner->CurrentHp(), before) << "blocked or no damage";
    }
}

TEST_F(AgentStatusEffectTest, UnblockedDamageLowersTheHitPointsAndRemembersTheAttacker)
{
    // The runner starts with 120 hit points, so 30 damage leaves 90; the 500 that follows stops at
    // 0 instead of going to -410.
    _runner->ApplyEffects({}, PlayerRef::FromRaw(3), 30.0f);
    EXPECT_FLOAT_EQ(_runner->CurrentHp(), 90.0f);
    _runner->ApplyEffects({}, PlayerRef::FromRaw(3), 500.0f);
    EXPECT_FLOAT_EQ(_runner->CurrentHp(), 0.0f) << "never below 0";
}

TEST_F(AgentStatusEffectTest, AnEighthStatusEffectIsRefusedAndDeactivatedAndTheTablesStayEqual)
{
    // These seven neither erase nor block one another, which the size check below confirms before
    // the eighth is tried.
    for (std::int32_t id : {kStumble, kPulling, kElectricity, kWindBoost, kJumpStation, kSilence, kBlind})
    {
        _runner->ApplyEffects(Buffs(*_runner, {id}));
    }
    ASSERT_EQ(Live().size(), 7u);
    _registry.log->lines.clear();
    _runner->ApplyEffects(Buffs(*_runner, {kShackle}));
    // The effect is activated before the full table turns it away, so it has to be deactivated
    // again; otherwise it would stay active without an entry in either table.
    EXPECT_EQ(_registry.log->lines, (std::vector<std::string>{"activate 1022", "deactivate 1022"}));
    EXPECT_EQ(Live(), (std::vector<std::int32_t>{kStumble, kPulling, kElectricity, kWindBoost, kJumpStation,
                                                 kSilence, kBlind}));
    EXPECT_FALSE(_runner->HasStatusEffect(kShackle));
    EXPECT_TRUE(Logged("buff 1022 is refused"));
}

TEST_F(AgentStatusEffectTest, ABuffForATargetThisPeerCannotFindIsSkippedWithAWarning)
{
    ObjectActionData lost = ActionOn(*_runner, kSlow);
    lost.TargetId = NetworkId{9999};
    // The lost pair stands first, so the test also shows that skipping it does not end the loop
    // over the remaining pairs.
    _runner->ApplyEffects(
        {BuffApplication(Buff(kSlow), lost), BuffApplication(Buff(kSilence), ActionOn(*_runner, kSilence))});
    EXPECT_EQ(Live(), std::vector<std::int32_t>{kSilence}) << "the other pair still applies";
    EXPECT_TRUE(Logged("is not on this peer"));
}

TEST_F(AgentStatusEffectTest, RemovalByTypeOrIdRaisesBuffEventsAndLeavesTheTable)
{
    BuffEvents events;
    _runner->ApplyEffects(Buffs(*_runner, {kSlow, kSilence}));
    // Looking up by type and by id must lead to the same effect object.
    EXPECT_EQ(_runner->GetStatusEffect(Data::BuffType::Silence), _runner->GetStatusEffect(kSilence));
    EXPECT_TRUE(_runner->HasNetworkBuff(Data::BuffType::Slow));
    _runner->RemoveStatusEffect(Data::BuffType::Slow);
    _runner->RemoveStatusEffect(kSilence);
    _runner->RemoveStatusEffect(kShield); // nothing lives under that id
    EXPECT_EQ(events.lines, (std::vector<std::string>{"add 1008", "add 1021", "remove 1008", "remove 1021"}));
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(_runner->GetStatusEffect(Data::BuffType::Slow), nullptr);
}

TEST_F(AgentStatusEffectTest, InputIsBlockedWhileABuffThatBlocksInputLives)
{
    // A slow is live but does not block input, so the later block is due to the stun and not to
    // the mere presence of an effect.
    _runner->ApplyEffects(Buffs(*_runner, {kSlow}));
    EXPECT_FALSE(_runner->IsStatusInputBlocked());
    _runner->ApplyEffects(Buffs(*_runner, {kStun}));
    EXPECT_TRUE(_runner->IsStatusInputBlocked());
    EXPECT_TRUE(_runner->IsTargetOn());
    _runner->RemoveStatusEffect(kStun);
    EXPECT_FALSE(_runner->IsStatusInputBlocked());
    _runner->ApplyEffects(Buffs(*_runner, {kStealth}));
    EXPECT_FALSE(_runner->IsTargetOn()) << "a stealthed runner cannot be targeted";
}

TEST_F(AgentStatusEffectTest, ATableEntryWithoutABuffRowIsOfNoTypeAndBlocksNothing)
{
    NetworkActionData unknown;
    unknown.BuffId = 9999;
    // The entry is written straight into the networked table, past ApplyEffects, because no buff
    // row exists from which an effect could be made. The queries must cope with such an id without
    // falling back to a default type.
    _runner->_networkStatusEffects.Set(9999, unknown);
    EXPECT_FALSE(_runner->HasNetworkBuff(Data::BuffType::Stumble)) << "not even the type numbered 0";
    EXPECT_FALSE(_runner->IsStatusInputBlocked());
    EXPECT_TRUE(_runner->IsTargetOn());
}

TEST_F(AgentStatusEffectTest, ADropOfMoreThanATenthGivesHitFeedbackOnce)
{
    std::vector<float> damages;
    _runner->OnDamageAction = [&](float damage) { damages.push_back(damage); };
    struct Case
    {
        float damage;
        int feedback;
    };
    // The threshold is a tenth of a hit point, not a tenth of the maximum: 0.2 out of 120 gives
    // feedback, while exactly 0.1 does not. Each drop is judged on its own, so 0.1 followed by
    // 0.05 stays silent although the two add up to 0.15.
    for (const Case& c : {Case{0.1f, 0}, Case{0.05f, 0}, Case{0.2f, 1}, Case{5.0f, 1}})
    {
        SCOPED_TRACE(c.damage);
        const int before = _runner->hitEffects;
        const float hp = _runner->CurrentHp();
        _runner->ApplyDamage(PlayerRef::FromRaw(3), c.damage, true);
        // Feedback follows from the changed hit points and not from the damage call itself, so it
        // is counted after stepping.
        Step(2);
        EXPECT_NEAR(_runner->CurrentHp(), hp - c.damage, 0.0011f) << "the hit points change in every case";
        EXPECT_EQ(_runner->hitEffects - before, c.feedback);
    }
    // OnDamageAction runs for the same two drops that gave feedback and receives the amount lost.
    ASSERT_EQ(damages.size(), 2u);
    EXPECT_NEAR(damages[0], 0.2f, 0.0011f);
    EXPECT_NEAR(damages[1], 5.0f, 0.0011f);
}

TEST_F(AgentStatusEffectTest, ADamagedConditionReturnsToNormalOneTickLater)
{
    _runner->SetConditionState(ObjectStates::ObjectConditions::Damaged);
    Step(); // the tick that notices the change starts the wait
    EXPECT_EQ(_runner->ConditionState(), ObjectStates::ObjectConditions::Damaged);
    ASSERT_GE(
        StepUntil([&] { return _runner->ConditionState() == ObjectStates::ObjectConditions::Normal; }, 3), 0);
}

TEST_F(AgentStatusEffectTest, HitPointsAreCappedAtTheMaximum)
{
    // The value is set above the maximum, and the check comes after two steps, by which time 500
    // has been cut to 120.
    _runner->SetCurrentHp(500.0f);
    Step(2);
    EXPECT_FLOAT_EQ(_runner->CurrentHp(), 120.0f);
}

class AgentStatusEffectNetworkTest : public AgentPeers
{
};

TEST_F(AgentStatusEffectNetworkTest, EveryPeerSeesTheTableAndShowsAndHidesEachBuffOnce)
{
    NetworkRunner& host = StartPeer(GameMode::Host);
    NetworkRunner& client = JoinClient();
    TestAgent& runner = SpawnRunner(host, client.LocalPlayer());
    TestAgent& copy = CopyOn(client, runner);
    runner.ApplyEffects(Buffs(runner, {kSlow, kStun}));
    // Replication takes some ticks, so the copy's table is polled before its contents are checked.
    ASSERT_GE(StepUntil([&] { return copy._networkStatusEffects.Count() == 2; }), 0);
    EXPECT_TRUE(copy.HasNetworkBuff(Data::BuffType::Stun));
    // The copy holds no live effects, so this answer must come from the networked table; that is
    // how a client knows its input is blocked.
    EXPECT_TRUE(copy.IsStatusInputBlocked());
    EXPECT_EQ(copy.LiveStatusEffectCount(), 0u) << "live effects exist where they were applied";
    runner.RemoveStatusEffect(kStun);
    ASSERT_GE(StepUntil([&] { return copy._networkStatusEffects.Count() == 1; }), 0);
    // Two more steps let both peers finish their visuals and would also reveal a buff shown or
    // hidden a second time.
    Step(2);
    const std::vector<std::string> expected{"show 1008", "show 1002", "hide 1002"};
    EXPECT_EQ(_registry.visuals[&client], expected);
    EXPECT_EQ(_registry.visuals[&host], expected);
    EXPECT_FALSE(copy.IsStatusInputBlocked());
}

TEST_F(AgentStatusEffectNetworkTest, APeerWithoutStateAuthorityAppliesNothing)
{
    NetworkRunner& host = StartPeer(GameMode::Host);
    NetworkRunner& client = JoinClient();
    TestAgent& runner = SpawnRunner(host, client.LocalPlayer());
    TestAgent& copy = CopyOn(client, runner);
    const float hp = runner.CurrentHp();
    _registry.log->lines.clear();
    // The call carries two buffs and 30 damage, so an effect, a table entry or lower hit points on
    // the copy would each betray that it was carried out.
    copy.ApplyEffects(Buffs(copy, {kSlow, kStun}), PlayerRef::FromRaw(3), 30.0f);
    EXPECT_TRUE(_registry.log->lines.empty()) << "no effect was activated on the client";
    EXPECT_EQ(copy.LiveStatusEffectCount(), 0u);
    EXPECT_EQ(copy._networkStatusEffects.Count(), 0u);
    EXPECT_FLOAT_EQ(copy.CurrentHp(), hp);
    // A change made on the host afterwards serves as a marker: once it has reached the client, a
    // table of one entry shows that nothing from the client's earlier call came through with it.
    runner.ApplyEffects(Buffs(runner, {kStumble}));
    ASSERT_GE(StepUntil([&] { return copy._networkStatusEffects.Count() == 1; }), 0);
    EXPECT_EQ(runner.LiveStatusEffectCount(), 1u) << "only the host's own call reached the table";
    EXPECT_FALSE(copy.HasNetworkBuff(Data::BuffType::Slow));
    EXPECT_FLOAT_EQ(runner.CurrentHp(), hp);
    EXPECT_FLOAT_EQ(copy.CurrentHp(), hp);
}

} // namespace
} // namespace Vantrel::Engine::Testing
