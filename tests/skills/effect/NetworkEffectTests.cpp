#include "platform/async/Waits.h"
#include "tests/skills/effect/EffectFixture.h"

#include "modes/GamePhase.h"
#include "modes/GamePhaseChangedEvent.h"
#include "platform/physics/CharacterController.h"

#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

struct FacingCase
{
    const char* name;
    float yaw;
    Platform::Vector3 offset;    // world offset from the runner
    Platform::Vector3 direction; // the effect's networked direction
};

class EffectPlacementTest : public EffectPeers, public ::testing::WithParamInterface<FacingCase>
{
};

void ExpectNear(const Platform::Vector3& a, const Platform::Vector3& b, const char* what)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// A runner facing its default way (yaw 90) places the row's offset unturned; facing the other way turns the
// offset and the direction half round.
TEST_P(EffectPlacementTest, TheRowsOffsetAndDirectionTurnWithTheRootsYawLessNinety)
{
    runner->transform().SetPosition(Platform::Vector3(3.0f, 1.0f, 0.0f));
    runner->transform().SetEulerAngles(Platform::Vector3(0.0f, GetParam().yaw, 0.0f));
    TestEffect& effect = SpawnEffect(kRow, 0);
    ExpectNear(effect.transform().Position(), Platform::Vector3(3.0f, 1.0f, 0.0f) + GetParam().offset,
               "position");
    ExpectNear(effect.NetworkData.Get().Direction, GetParam().direction, "direction");
    EXPECT_EQ(effect.NetworkData.Get().SkillLevel, 1) << "a level below 1 is stored as 1";
    EXPECT_EQ(effect.NetworkData.Get().OwnerId, runner->NetworkId());
    Step();
    EXPECT_EQ(effect.EffectState.Get(), VTEffectState::Spawned);

    const Platform::Net::NetworkId id = effect.GetComponent<NetworkObject>()->Id();
    ASSERT_GE(StepUntil([&] { return On<TestEffect>(*client, id) != nullptr; }), 0);
    TestEffect& mirrored = *On<TestEffect>(*client, id);
    ASSERT_GE(StepUntil([&] { return mirrored.EffectRow() != nullptr; }), 0) << "the client finds the row";
    ExpectNear(mirrored.transform().LocalScale(), Platform::Vector3(2.0f, 2.0f, 2.0f), "scale on the client");
}

INSTANTIATE_TEST_SUITE_P(
    Facings, EffectPlacementTest,
    ::testing::Values(FacingCase{"Default", 90.0f, {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
                      FacingCase{"Reversed", 270.0f, {-1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<FacingCase>& info) { return std::string(info.param.name); });

TEST_F(EffectPeers, AnAttachedEffectHangsUnderTheNamedChildOnEveryPeer)
{
    TestEffect& effect = SpawnEffect(kAttachedRow);
    ASSERT_NE(effect.transform().Parent(), nullptr);
    EXPECT_EQ(effect.transform().Parent()->gameObject().Name(), "Model");
    const Platform::Net::NetworkId id = effect.GetComponent<NetworkObject>()->Id();
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      TestEffect* there = On<TestEffect>(*client, id);
                      return there != nullptr && there->transform().Parent() != nullptr;
                  }),
              0);
    EXPECT_EQ(On<TestEffect>(*client, id)->transform().Parent()->gameObject().Name(), "Model");
}

TEST_F(EffectPeers, AnEffectExpiresAtItsLifetimeButNotWhileWaitingForActivationNorInTheResultPhases)
{
    TestEffect& lasting = SpawnEffect(kRow);
    const Platform::Net::NetworkId id = lasting.GetComponent<NetworkObject>()->Id();
    TestEffect& waiting = SpawnEffect(kRow, 1, false);
    const Platform::Net::NetworkId waitingId = waiting.GetComponent<NetworkObject>()->Id();
    const int ticks = TicksOf(*host, 1.0f);
    const int start = host->Tick().Raw;
    ASSERT_GE(StepUntil([&] { return On<TestEffect>(*host, id) == nullptr; }), 0);
    EXPECT_GE(host->Tick().Raw - start, ticks - 1);
    EXPECT_NE(On<TestEffect>(*host, waitingId), nullptr) << "not activated: it does not expire";

    waiting.activated = true;
    GamePhaseChangedEvent::Trigger(GamePhase::POTG);
    Step(ticks + 10);
    EXPECT_NE(On<TestEffect>(*host, waitingId), nullptr) << "the lifetime stops in the result phases";
}

TEST_F(EffectPeers, AnAgentStayingInsideIsOfferedAgainOnlyAfterAQuarterSecond)
{
    TestEffect& effect = SpawnEffect(kRow);
    auto& body = *victim->GetComponent<Platform::CharacterController>();
    effect.OnTriggerStay(body);
    effect.OnTriggerStay(body);
    EXPECT_EQ(effect.accepted, 1);
    const int window = TicksOf(*host, VTNetworkEffect::COLLISION_TICK_TIME);
    Step(1);
    const int from = host->Tick().Raw;
    while (host->Tick().Raw - from < window - 2)
    {
        Step();
        effect.OnTriggerStay(body);
    }
    EXPECT_EQ(effect.accepted, 1) << "within the window";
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
    ASSERT_GE(StepUntil([&] { return On<TestEffect>(*host, expiringId) == nullptr; }), 0);
    EXPECT_TRUE(texts.texts.empty()) << "an expiry shows nothing";

    TestEffect& destroyed = SpawnEffect(kRow);
    destroyed.OnTriggerStay(*victim->GetComponent<Platform::CharacterController>());
    destroyed.OnDestruction();
    ASSERT_GE(StepUntil([&] { return texts.texts.size() == 2; }), 0) << "on the host and on the client";
    EXPECT_EQ(texts.texts, (std::vector<std::string>{"Break!", "Break!"}));
    const std::vector<std::pair<Platform::Net::PlayerRef, Data::MissionType>> expected{
        {runner->PlayerRef(), Data::MissionType::ItemAttack},
        {victim->PlayerRef(), Data::MissionType::ItemHit}};
    EXPECT_EQ(_records.records, expected);
}

TEST_F(EffectPeers, APooledEffectReusedByAnotherSkillKeepsNothingOfItsLastUse)
{
    TestEffect& first = SpawnEffect(kRow);
    first.OnTriggerStay(*victim->GetComponent<Platform::CharacterController>());
    first.KeepBuff({Buff(1002), ActionOn(*victim, 1002)});
    ASSERT_EQ(first.TickCollisionCount(), 1u);
    host->Despawn(*first.GetComponent<NetworkObject>());
    Step();
    EXPECT_EQ(first.TickCollisionCount(), 0u);
    EXPECT_TRUE(first.BuffEntries().empty());
    EXPECT_EQ(first.GetDestructionData(), nullptr);
    EXPECT_EQ(first.EffectRow(), nullptr);
    EXPECT_EQ(first.Owner(), nullptr);
    EXPECT_EQ(first.ItemId(), 0);
}

TEST_F(EffectPeers, AFrameLoopUnderTheSpawnsTokenEndsWhenTheEffectDespawnsOnEveryPeer)
{
    TestEffect& effect = SpawnEffect(kRow);
    const Platform::Net::NetworkId id = effect.GetComponent<NetworkObject>()->Id();
    ASSERT_GE(StepUntil([&] { return On<TestEffect>(*client, id) != nullptr; }), 0);
    TestEffect& shown = *On<TestEffect>(*client, id);
    int hostFrames = 0;
    Platform::Task<void> hostLoop =
        Platform::WaitUntil([&] { return ++hostFrames < 0; }, effect.SpawnToken());
    Platform::Task<void> clientLoop = Platform::WaitUntil([] { return false; }, shown.SpawnToken());
    Step(3);
    EXPECT_FALSE(hostLoop.IsCompleted());
    EXPECT_GT(hostFrames, 0);

    host->Despawn(*effect.GetComponent<NetworkObject>());
    Step();
    EXPECT_TRUE(hostLoop.IsCanceled()) << "the host's sequence ends with its spawn";
    EXPECT_FALSE(effect.SpawnToken().CanBeCanceled()) << "none outside a spawn";
    ASSERT_GE(StepUntil([&] { return clientLoop.IsCompleted(); }), 0);
    EXPECT_TRUE(clientLoop.IsCanceled()) << "and the client's with the replicated despawn";
}

} // namespace
} // namespace Vantrel::Engine::Testing

namespace Vantrel::Engine::Testing
{
namespace
{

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
