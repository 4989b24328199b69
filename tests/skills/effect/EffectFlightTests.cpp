#include "skills/effect/EffectFlight.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CharacterController.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Vector3;

constexpr float kTick = 1.0f / 60.0f;

// The pull changes the velocity once per tick, before the tick's advance, and is not scaled by the tick.
TEST(EffectFlight, AnArcAddsItsPullPerTickBeforeEachAdvance)
{
    Vector3 position(0.0f, 10.0f, 0.0f);
    Vector3 velocity(6.0f, 3.0f, 0.0f);
    const Vector3 pull(0.0f, -0.5f, 0.0f);
    EffectFlight::StepArc(position, velocity, pull, kTick);
    EXPECT_FLOAT_EQ(velocity.y, 2.5f);
    EXPECT_FLOAT_EQ(position.y, 10.0f + 2.5f * kTick);
    EffectFlight::StepArc(position, velocity, pull, kTick);
    EXPECT_FLOAT_EQ(velocity.y, 2.0f);
    EXPECT_FLOAT_EQ(position.y, 10.0f + 4.5f * kTick);
    EXPECT_FLOAT_EQ(position.x, 12.0f * kTick) << "the pull leaves the other axes alone";
}

TEST(EffectFlight, SpeedingUpStopsAtTheMaximum)
{
    EXPECT_FLOAT_EQ(EffectFlight::SpeedUp(10.0f, 60.0f, kTick, 20.0f), 11.0f);
    EXPECT_FLOAT_EQ(EffectFlight::SpeedUp(19.5f, 60.0f, kTick, 20.0f), 20.0f);
}

// A homing flight turns a little each tick and, tick by tick, comes round to its aim; its heading stays a
// unit vector, and one at its aim keeps its heading.
TEST(EffectFlight, AHomingFlightComesRoundToItsAim)
{
    const Vector3 aim(0.0f, 20.0f, 0.0f);
    Vector3 position;
    Vector3 direction(1.0f, 0.0f, 0.0f);
    for (int tick = 0; tick < 60; ++tick)
    {
        direction = EffectFlight::Turn(direction, EffectFlight::Toward(position, aim), kTick * 240.0f);
        position = EffectFlight::Advance(position, direction, 9.0f * kTick);
        ASSERT_NEAR(direction.Magnitude(), 1.0f, 1e-5f) << "tick " << tick;
    }
    EXPECT_GT(Vector3::Dot(direction, EffectFlight::Toward(position, aim)), 0.99f);
    const Vector3 heading(0.0f, 0.6f, 0.8f);
    const Vector3 kept = EffectFlight::Turn(heading, EffectFlight::Toward(aim, aim), kTick * 240.0f);
    EXPECT_LT((kept - heading).Magnitude(), 1e-6f);
}

TEST(EffectFlight, TheAimIsTheBodysCentreWhenTheTargetHasABody)
{
    Platform::Engine engine;
    Platform::GameObject& runner = Platform::GameObject::Create("Runner");
    runner.transform().SetPosition(Vector3(3.0f, 1.0f, -2.0f));
    EXPECT_EQ(EffectFlight::AimPoint(runner.transform(), nullptr), Vector3(3.0f, 1.0f, -2.0f));
    auto& body = runner.AddComponent<Platform::CharacterController>();
    body.SetCenter(Vector3(0.0f, 0.9f, 0.0f));
    EXPECT_EQ(EffectFlight::AimPoint(runner.transform(), &body), Vector3(3.0f, 1.9f, -2.0f));
}

} // namespace
} // namespace Vantrel::Engine::Testing
