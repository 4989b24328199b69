/*
 * Applies timed buffs to a runner to check how a counted shield spends its hits and what happens
 * when a running buff is applied again. Buff pointers are compared to tell a replaced effect from
 * one that was kept.
 */
#include "tests/skills/status/StatusEffectFixture.h"

#include "skills/status/CountShieldEffect.h"

namespace Vantrel::Engine::Testing
{
namespace
{

// The blocking table by priority and type runs on every peer of a lossy match (match/).

TEST_F(StatusEffectPeers, ACountedShieldLosesOneHitPerApplicationHoweverManyBuffsItBlocked)
{
    runner->ApplyEffects({Timed(kCountShield, 10.0f)});
    auto* shield = dynamic_cast<StatusEffect::CountShieldEffect*>(runner->GetStatusEffect(kCountShield));
    ASSERT_NE(shield, nullptr);
    int acts = 0;
    shield->SetData(2, [&acts] { ++acts; });

    // Three buffs in one call cost one hit, so the count goes from 2 to 1 and the callback runs
    // once.
    runner->ApplyEffects({Timed(kStun, 1.0f), Timed(kStumble, 1.0f), Timed(kSlow, 1.0f)});
    EXPECT_EQ(shield->RemainedCount(), 1);
    EXPECT_EQ(acts, 1);
    EXPECT_FALSE(runner->HasStatusEffect(kStun));

    runner->ApplyEffects({Timed(kStun, 1.0f)});
    EXPECT_EQ(shield->RemainedCount(), 1) << "within 0.25 s of a counted block a block is free";
    // Waits 0.3 s plus two ticks, beyond the 0.25 s in which blocks are free, so the next block
    // takes the last hit.
    Step(static_cast<int>(0.3f / host->DeltaTime()) + 2);
    runner->ApplyEffects({Timed(kStun, 1.0f)});
    EXPECT_EQ(shield->RemainedCount(), 0);
    EXPECT_TRUE(shield->Expired()) << "used up";
}

TEST_F(StatusEffectPeers, TheSameBuffAgainReplacesTheRunningOneAndASecondStumbleChangesNothing)
{
    runner->ApplyEffects({Timed(kStun, 1.0f)});
    const StatusEffect::IStatusEffect* first = runner->GetStatusEffect(kStun);
    runner->ApplyEffects({Timed(kStun, 2.0f)});
    const StatusEffect::IStatusEffect* second = runner->GetStatusEffect(kStun);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The first stun lasted 1 s, so an end more than 1.5 s ahead can only come from the second.
    EXPECT_GT(second->Data().EndTick.Raw, host->Tick().Raw + static_cast<int>(1.5f / host->DeltaTime()));

    runner->RemoveStatusEffect(kStun);
    runner->ApplyEffects({Timed(kStumble, 1.0f)});
    const StatusEffect::IStatusEffect* stumble = runner->GetStatusEffect(kStumble);
    runner->ApplyEffects({Timed(kStumble, 3.0f)});
    // The same pointer means the 3 s stumble neither replaced nor recreated the running one,
    // unlike the stun above.
    EXPECT_EQ(runner->GetStatusEffect(kStumble), stumble);
}

} // namespace
} // namespace Vantrel::Engine::Testing
