/*
 * Tests the status-effect kinds on the host's runner. Some tests go through the runner's
 * ApplyEffects and look the live effect up again; the others build a detached kind with Made and
 * call Activate, FixedUpdateNetwork and Deactivate themselves, in that order. Time moves only
 * through Step, so a wait is a span divided by the host's tick length, plus two spare ticks. The
 * shield tests also watch the object hung under the runner, since blocking and running out leave
 * different marks on it.
 */
#include "tests/skills/status/StatusEffectFixture.h"

#include "skills/status/GroggyEffect.h"
#include "skills/status/KnockBackEffect.h"
#include "skills/status/ShieldEffect.h"
#include "skills/status/SpeedShieldEffect.h"
#include "skills/status/StumbleEffect.h"

#include <cmath>

namespace Vantrel::Engine::Testing
{
namespace
{

using ObjectConditions = ObjectStates::ObjectConditions;

// One row of expectations for a kind that is applied through the runner. The flags hold while the
// effect lasts; after its end every row must be back in the Normal condition.
struct KindCase
{
    // Becomes the suffix of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores.
    const char* name;
    std::int32_t buffId;
    bool stops;      // velocity and input direction zeroed
    bool damages;    // condition Damaged while it lasts
    bool shouldMove; // movement input taken while it lasts
};

class StatusKindTest : public StatusEffectPeers, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(StatusKindTest, EachKindActsOnMovementAndConditionAndUndoesItsDamageWhenItEnds)
{
    const KindCase& c = GetParam();
    HeroMovementController& movement = Movement(*runner);
    // The velocity starts non-zero, so a zero after the application can only come from the effect.
    movement.Velocity = Platform::Vector3(5.0f, 0.0f, 0.0f);
    movement.InputDirection = Platform::Vector2(1.0f, 0.0f);

    runner->ApplyEffects({Timed(c.buffId, 0.5f)});
    StatusEffect::IStatusEffect* effect = runner->GetStatusEffect(c.buffId);
    ASSERT_NE(effect, nullptr);
    // Comparing two booleans checks both directions: a kind that should not stop the runner fails
    // here if it does.
    EXPECT_EQ(movement.Velocity.Get().x == 0.0f, c.stops);
    EXPECT_EQ(runner->ConditionState() == ObjectConditions::Damaged, c.damages);
    EXPECT_EQ(effect->ShouldMove(), c.shouldMove);
    EXPECT_FALSE(effect->Expired());

    // The cast drops a fraction of a tick and the two extra ticks make up for it. With a tick of
    // 1/64 s, 0.5 s gives 32 + 2 = 34 steps.
    Step(static_cast<int>(0.5f / host->DeltaTime()) + 2);
    EXPECT_TRUE(effect->Expired()) << "it ends at the application's end tick";
    effect->FixedUpdateNetwork();
    effect->Deactivate(); // repeated deactivation is harmless
    EXPECT_EQ(runner->ConditionState(), ObjectConditions::Normal);
}

// Silence zeroes the velocity yet still lets movement input through, and Slow is the one row that
// leaves the condition alone, so neither flag can be derived from another.
INSTANTIATE_TEST_SUITE_P(Kinds, StatusKindTest,
                         ::testing::Values(KindCase{"Stun", kStun, true, true, false},
                                           KindCase{"Silence", kSilence, true, true, true},
                                           KindCase{"Slow", kSlow, false, false, true},
                                           KindCase{"Stumble", kStumble, false, true, true}),
                         [](const ::testing::TestParamInfo<KindCase>& info)
                         { return std::string(info.param.name); });

// One hit position and the push expected from it. The sign of the velocity is opposite to the sign
// of hitX, and its size does not grow with the distance.
struct PushCase
{
    const char* name;
    float hitX; // relative to the body's centre, same height
    float expectedVelocityX;
};

class KnockBackTest : public StatusEffectPeers, public ::testing::WithParamInterface<PushCase>
{
};

// Skill 101 level 1 knocks back at 14.
TEST_P(KnockBackTest, TheRunnerIsPushedAwayFromTheHitAndAHitAtItsCentrePushesNowhere)
{
    BuffApplication buff = Timed(kKnockBack, 0.6f, 101);
    const auto* body = runner->GetComponent<Platform::CharacterController>();
    const Platform::Vector3 centre = runner->transform().Position() + body->Center();
    // The depth offset of 3 must not count. A hit at x = -1 leaves (1, 0) in the plane, which at
    // unit length times 14 is 14; one at x = 2 gives -14; at x = 0 nothing is left to point along,
    // so the push is zero.
    buff.second.HitPosition = centre + Platform::Vector3(GetParam().hitX, 0.0f, 3.0f);
    auto effect = Made<StatusEffect::KnockBackEffect>(buff);
    effect->Activate();
    const Platform::Vector3 velocity = Movement(*runner).Velocity.Get();
    EXPECT_NEAR(velocity.x, GetParam().expectedVelocityX, 1e-4f);
    EXPECT_NEAR(velocity.z, 0.0f, 1e-6f) << "pushed in the x-y plane only";
    EXPECT_EQ(runner->ConditionState(), ObjectConditions::Damaged);
}

INSTANTIATE_TEST_SUITE_P(Hits, KnockBackTest,
                         ::testing::Values(PushCase{"FromTheLeft", -1.0f, 14.0f},
                                           PushCase{"FromTheRight", 2.0f, -14.0f},
                                           PushCase{"AtTheCentre", 0.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<PushCase>& info)
                         { return std::string(info.param.name); });

TEST_F(StatusEffectPeers, AKnockOutRefillsTheHitPointsOverItsDurationAndOneAlreadyOverEndsAtOnce)
{
    runner->SetCurrentHp(10.0f);
    const float maxHp = runner->Stats()->GetValue(Data::StatType::MaxHp);
    auto groggy = Made<StatusEffect::GroggyEffect>(Timed(kGroggy, 2.0f));
    groggy->Activate();
    // The refill speed is the maximum spread over the duration: 100 hit points over 2 s would be
    // 50 per second. The 2% margin allows for an end tick rounded to whole ticks.
    EXPECT_NEAR(groggy->RecoverHpSpeed(), maxHp / 2.0f, maxHp * 0.02f);
    groggy->FixedUpdateNetwork();
    EXPECT_NEAR(runner->CurrentHp(), 10.0f + groggy->RecoverHpSpeed() * host->DeltaTime(), 1e-3f);

    BuffApplication over = Timed(kGroggy, 0.0f);
    // Start and end now fall on the same tick, which makes the duration exactly zero.
    over.second.EndTick = host->Tick();
    auto ended = Made<StatusEffect::GroggyEffect>(over);
    // Cleared after the effect is made, so that an entry found below was logged by Activate or
    // later.
    _errors->clear();
    ended->Activate();
    EXPECT_TRUE(ended->Expired());
    EXPECT_FLOAT_EQ(ended->RecoverHpSpeed(), 0.0f) << "no division by a zero duration";
    EXPECT_FALSE(_errors->empty()) << "a producer error is logged";
    const float hp = runner->CurrentHp();
    ended->FixedUpdateNetwork();
    EXPECT_FLOAT_EQ(runner->CurrentHp(), hp);
}

TEST_F(StatusEffectPeers, AShieldThatBlocksDespawnsItsObjectAtOnceAndKeepsBlockingForAQuarterSecond)
{
    ShieldDouble& object = SpawnShield(Data::BuffType::Shield);
    // The id is taken while the object lives, because after the despawn the reference must not be
    // used and only a lookup by id can show that it is gone.
    const Platform::Net::NetworkId objectId = object.GetComponent<NetworkObject>()->Id();
    runner->ApplyEffects({Timed(kShield, 10.0f)});
    auto* shield = dynamic_cast<StatusEffect::ShieldEffect*>(runner->GetStatusEffect(kShield));
    ASSERT_NE(shield, nullptr);

    runner->ApplyEffects({Timed(kStun, 1.0f)});
    EXPECT_FALSE(runner->HasStatusEffect(kStun));
    Step();
    EXPECT_EQ(On<ShieldDouble>(*host, objectId), nullptr) << "the shield object is gone";
    EXPECT_TRUE(runner->IsValid()) << "the runner itself stays";
    EXPECT_FALSE(shield->Expired());
    // This second stun arrives when the object has already gone, so the block comes from the
    // effect alone.
    runner->ApplyEffects({Timed(kStun, 1.0f)});
    EXPECT_FALSE(runner->HasStatusEffect(kStun)) << "still blocking in the grace period";
    // The shield was applied for 10 s, so expiring after this short wait shows that the block, not
    // the end tick, set its end.
    Step(static_cast<int>(0.25f / host->DeltaTime()) + 2);
    EXPECT_TRUE(shield->Expired());
}

TEST_F(StatusEffectPeers, ASpeedShieldBoostsAsItsObjectGoesOnlyWhenItBlocked)
{
    // Both ways for the shield to go are tried with a fresh object and effect each: running out
    // first, then blocking.
    for (const bool blocks : {false, true})
    {
        ShieldDouble& object = SpawnShield(Data::BuffType::SpeedShield);
        auto shield = Made<StatusEffect::SpeedShieldEffect>(Timed(kSpeedShield, 0.2f));
        shield->Activate();
        if (blocks)
        {
            shield->OnBlockStatusOrDamage();
        }
        else
        {
            Step(static_cast<int>(0.2f / host->DeltaTime()) + 2);
            shield->FixedUpdateNetwork();
        }
        EXPECT_EQ(object.boosts, blocks ? 1 : 0) << (blocks ? "blocked" : "ran out");
        EXPECT_FALSE(shield->Expired()) << "it lasts a quarter second more";
        // The going has already happened in either branch, so a deactivation on top of it must not
        // add a second boost.
        shield->Deactivate();
        EXPECT_EQ(object.boosts, blocks ? 1 : 0) << "its going is done once";
        Step(static_cast<int>(0.25f / host->DeltaTime()) + 2);
        EXPECT_TRUE(shield->Expired());
    }
}

TEST_F(StatusEffectPeers, KindsExistForEveryBuffTypeAndAnUnknownTypeMakesAStumble)
{
    // The upper bound is written out, so a buff type numbered above 22 is covered only once this
    // limit is raised.
    for (int type = 0; type <= 22; ++type)
    {
        EXPECT_NE(kinds.Create(static_cast<Data::BuffType>(type)), nullptr) << type;
    }
    auto unknown = kinds.Create(static_cast<Data::BuffType>(99));
    EXPECT_NE(dynamic_cast<StatusEffect::StumbleEffect*>(unknown.get()), nullptr);
}

} // namespace
} // namespace Vantrel::Engine::Testing
