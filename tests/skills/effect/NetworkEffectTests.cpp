// The effect base on a host with one client (the peer behaviour over a lossy link is in match/).

#include "tests/skills/effect/EffectFixture.h"

#include "match/core/modes/GamePhase.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/physics/CharacterController.h"

#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

TEST_F(EffectPeers, AnEffectExpiresAtItsLifetimeButNotWhileWaitingForActivationNorInTheResultPhases)
{
    TestEffect& lasting = SpawnEffect(kRow);
    // The id is taken while the effect lives, and later checks look it up by id: a despawned
    // instance goes back to the pool, so its address says nothing about whether the effect still
    // exists.
    const Platform::Net::NetworkId id = lasting.GetComponent<NetworkObject>()->Id();
    TestEffect& waiting = SpawnEffect(kRow, 1, false);
    const Platform::Net::NetworkId waitingId = waiting.GetComponent<NetworkObject>()->Id();
    const int ticks = TicksOf(*host, 1.0f);
    const int start = host->Tick().Raw;
    ASSERT_GE(StepUntil([&] { return On<TestEffect>(*host, id) == nullptr; }), 0);
    // One tick of slack, since the start tick is read only after the spawns.
    EXPECT_GE(host->Tick().Raw - start, ticks - 1);
    EXPECT_NE(On<TestEffect>(*host, waitingId), nullptr) << "not activated: it does not expire";

    // No step may come between activating the effect and changing the phase. The effect has
    // already waited longer than its lifetime, so a tick in an ordinary phase could let it expire.
    waiting.activated = true;
    GamePhaseChangedEvent::Trigger(GamePhase::POTG);
    Step(ticks + 10);
    EXPECT_NE(On<TestEffect>(*host, waitingId), nullptr) << "the lifetime stops in the result phases";
}

TEST_F(EffectPeers, AnAgentStayingInsideIsOfferedAgainOnlyAfterAQuarterSecond)
{
    TestEffect& effect = SpawnEffect(kRow);
    auto& body = *victim->GetComponent<Platform::CharacterController>();
    // The trigger handler is called directly, twice within one tick, so the result does not depend
    // on the physics step. Only the first contact is accepted.
    effect.OnTriggerStay(body);
    effect.OnTriggerStay(body);
    EXPECT_EQ(effect.accepted, 1);
    const int window = TicksOf(*host, VTNetworkEffect::COLLISION_TICK_TIME);
    Step(1);
    // Read one step after the first contact, so the loop below ends two ticks short of the window
    // to keep its last offer inside it.
    const int from = host->Tick().Raw;
    while (host->Tick().Raw - from < window - 2)
    {
        Step();
        effect.OnTriggerStay(body);
    }
    EXPECT_EQ(effect.accepted, 1) << "within the window";
    // The condition itself offers the agent again on each check. The loop above also kept
    // offering, so a second acceptance this soon shows that a refused offer does not restart the
    // window.
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      effect.OnTriggerStay(body);
                      return effect.accepted == 2;
                  },
                  window + 5),
              0);
}

TEST_F(EffectPeers, AFriendlyTargetReachesTheKindButTheBaseRefusesIt)
{
    // Being offered and being accepted are counted apart: the contact gets as far as the effect's
    // own kind, but a friendly target is not accepted and leaves no collision record behind.
    teams->friendly = true;
    TestEffect& effect = SpawnEffect(kRow);
    effect.OnTriggerStay(*victim->GetComponent<Platform::CharacterController>());
    EXPECT_EQ(effect.offered, 1);
    EXPECT_EQ(effect.accepted, 0);
    EXPECT_EQ(effect.TickCollisionCount(), 0u);
}

TEST_F(EffectPeers, BreakIsShownOnlyAfterADestructionAndTheHitsAreRecordedAtDespawn)
{
    WorldTexts texts;
    TestEffect& expiring = SpawnEffect(kRow);
    const Platform::Net::NetworkId expiringId = expiring.GetComponent<NetworkObject>()->Id();
    // This effect touched nobody, so it also adds nothing to the mission records compared at the
    // end.
    ASSERT_GE(StepUntil([&] { return On<TestEffect>(*host, expiringId) == nullptr; }), 0);
    EXPECT_TRUE(texts.texts.empty()) << "an expiry shows nothing";

    TestEffect& destroyed = SpawnEffect(kRow);
    destroyed.OnTriggerStay(*victim->GetComponent<Platform::CharacterController>());
    destroyed.OnDestruction();
    // Both peers run in this process and report to the same collector, hence two texts for one
    // destruction.
    ASSERT_GE(StepUntil([&] { return texts.texts.size() == 2; }), 0) << "on the host and on the client";
    EXPECT_EQ(texts.texts, (std::vector<std::string>{"Break!", "Break!"}));
    // The order counts in this comparison: the owner's attack comes first, then the victim's hit.
    const std::vector<std::pair<Platform::Net::PlayerRef, Data::MissionType>> expected{
        {runner->PlayerRef(), Data::MissionType::ItemAttack},
        {victim->PlayerRef(), Data::MissionType::ItemHit}};
    EXPECT_EQ(_records.records, expected);
}

TEST_F(EffectPeers, APooledEffectReusedByAnotherSkillKeepsNothingOfItsLastUse)
{
    TestEffect& first = SpawnEffect(kRow);
    first.OnTriggerStay(*victim->GetComponent<Platform::CharacterController>());
    // The first use is given a collision and a buff entry, so that there is something to clear.
    first.KeepBuff({Buff(1002), ActionOn(*victim, 1002)});
    ASSERT_EQ(first.TickCollisionCount(), 1u);
    host->Despawn(*first.GetComponent<NetworkObject>());
    Step();
    // The reference may still be read after the despawn because the pool keeps the instance. The
    // clearing is checked here, before any reuse, so it cannot be the work of the next spawn.
    EXPECT_EQ(first.TickCollisionCount(), 0u);
    EXPECT_TRUE(first.BuffEntries().empty());
    EXPECT_EQ(first.GetDestructionData(), nullptr);
    EXPECT_EQ(first.EffectRow(), nullptr);
    EXPECT_EQ(first.Owner(), nullptr);
    EXPECT_EQ(first.ItemId(), 0);
    TestEffect& again = SpawnEffect(kRow, 2);
    // Without the same instance the checks below would pass on a fresh object and prove nothing
    // about reuse.
    ASSERT_EQ(&again, &first) << "the host's pool hands the same instance out again";
    EXPECT_EQ(again.TickCollisionCount(), 0u);
    EXPECT_TRUE(again.BuffEntries().empty());
    EXPECT_EQ(again.GetDestructionData(), nullptr);
    EXPECT_NE(again.EffectRow(), nullptr) << "its new use's row";
}

} // namespace
} // namespace Vantrel::Engine::Testing

namespace Vantrel::Engine::Testing
{
namespace
{

// A plain conversion that needs no peers. The ids, levels and ticks all differ from each other, so
// two swapped fields would fail the test.
TEST(ObjectActionDataTest, AnEffectsApplicationTakesItsRecordWithItsPositionAsTheHitPosition)
{
    VTEffectData data;
    data.OwnerId = Platform::Net::NetworkId{4};
    data.TargetId = Platform::Net::NetworkId{7};
    data.SkillId = 101;
    data.SkillLevel = 2;
    data.BuffId = 1002;
    data.StartTick = Platform::Net::Tick(10);
    data.EndTick = Platform::Net::Tick(40);
    data.Position = Platform::Vector3(1.0f, 2.0f, 3.0f);
    data.Direction = Platform::Vector3(-1.0f, 0.0f, 0.0f);
    data.Speed = 9.0f;
    const ObjectActionData action = ObjectActionData::FromEffectData(data);
    EXPECT_EQ(action.OwnerId, data.OwnerId);
    EXPECT_EQ(action.TargetId, data.TargetId);
    EXPECT_EQ(action.SkillId, 101);
    EXPECT_EQ(action.SkillLevel, 2);
    EXPECT_EQ(action.BuffId, 1002);
    EXPECT_EQ(action.StartTick.Raw, 10);
    EXPECT_EQ(action.EndTick.Raw, 40);
    EXPECT_EQ(action.HitPosition, data.Position);
    EXPECT_EQ(action.Direction, data.Direction);
}

} // namespace
} // namespace Vantrel::Engine::Testing
