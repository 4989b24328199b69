// Particle systems and trails kept as data: emission by rate, looping or a single play, simulation speed,
// stopping the emission with or without the live particles, clearing; a trail's points by distance and age,
// and clearing it.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

#include <gtest/gtest.h>

namespace Vantrel::Platform
{
namespace
{

struct ParticleCase
{
    const char* name;
    bool loop;
    float simulationSpeed;
    float seconds;
    int alive;
    bool playing;
};

// 10 particles a second, each living 1 s, for a 2 s play.
class ParticleSystemCases : public ::testing::TestWithParam<ParticleCase>
{
};

TEST_P(ParticleSystemCases, EmitByRateAndSpeed)
{
    const ParticleCase& c = GetParam();
    Engine engine;
    ParticleSystem& particles = GameObject::Create("Sparks").AddComponent<ParticleSystem>();
    particles.SetRateOverTime(10.0f);
    particles.SetStartLifetime(1.0f);
    particles.SetDuration(2.0f);
    particles.SetLoop(c.loop);
    particles.SetSimulationSpeed(c.simulationSpeed);
    EXPECT_TRUE(particles.IsPlaying()) << "plays on awake";
    for (float t = 0.0f; t < c.seconds - 1e-4f; t += 0.1f)
    {
        particles.Simulate(0.1f);
    }
    EXPECT_NEAR(particles.ParticleCount(), c.alive, 1);
    EXPECT_EQ(particles.IsPlaying(), c.playing);
}

INSTANTIATE_TEST_SUITE_P(
    Particles, ParticleSystemCases,
    ::testing::Values(ParticleCase{"LoopingKeepsALifetimeOfParticles", true, 1.0f, 5.0f, 10, true},
                      ParticleCase{"ASinglePlayEndsAfterItsDuration", false, 1.0f, 2.5f, 5, false},
                      ParticleCase{"DoubleSpeedEndsItInHalfTheTime", false, 2.0f, 1.0f, 10, false},
                      ParticleCase{"SpeedZeroStandsStill", true, 0.0f, 3.0f, 0, true}),
    [](const ::testing::TestParamInfo<ParticleCase>& info) { return std::string(info.param.name); });

// The emission module gates and scales the rate; the drift module is kept as set, off until switched on.
TEST(ParticleSystemTest, EmissionModuleGatesAndScalesTheRate)
{
    Engine engine;
    ParticleSystem& particles = GameObject::Create("Lines").AddComponent<ParticleSystem>();
    particles.SetRateOverTime(1.0f);
    particles.SetStartLifetime(100.0f);
    particles.SetRateOverTimeMultiplier(15.0f);
    particles.Simulate(1.0f);
    EXPECT_EQ(particles.ParticleCount(), 15);
    particles.SetEmissionEnabled(false);
    particles.Simulate(1.0f);
    EXPECT_EQ(particles.ParticleCount(), 15) << "no emission while the module is off";
    particles.SetEmissionEnabled(true);
    particles.SetRateOverTimeMultiplier(0.0f);
    particles.Simulate(1.0f);
    EXPECT_EQ(particles.ParticleCount(), 15);

    EXPECT_FALSE(particles.VelocityOverLifetimeEnabled());
    particles.SetVelocityOverLifetime(Vector3(-0.5f, 0.25f, 0.0f));
    particles.SetVelocityOverLifetimeEnabled(true);
    const ParticleSystem& copy = GameObject::Instantiate(particles);
    EXPECT_TRUE(copy.VelocityOverLifetimeEnabled()) << "copies keep the modules";
    EXPECT_EQ(copy.VelocityOverLifetime(), Vector3(-0.5f, 0.25f, 0.0f));
    EXPECT_EQ(copy.RateOverTimeMultiplier(), 0.0f);
}

TEST(ParticleSystemTest, StopAndClearActOnTheSystemsBelowUnlessToldOtherwise)
{
    Engine engine;
    GameObject& root = GameObject::Create("Burst");
    ParticleSystem& outer = root.AddComponent<ParticleSystem>();
    GameObject& child = GameObject::Create("Dust", &root.transform());
    ParticleSystem& inner = child.AddComponent<ParticleSystem>();
    outer.Simulate(0.5f);
    inner.Simulate(0.5f);
    ASSERT_EQ(outer.ParticleCount(), 5);

    outer.Stop();
    EXPECT_FALSE(inner.IsEmitting());
    EXPECT_EQ(inner.ParticleCount(), 5) << "stopping the emission leaves the live particles";
    outer.Simulate(0.5f);
    EXPECT_EQ(outer.ParticleCount(), 5) << "none new";
    EXPECT_TRUE(outer.IsAlive());
    outer.Simulate(0.6f);
    EXPECT_FALSE(outer.IsAlive()) << "and they fade out";

    outer.Play();
    inner.Simulate(0.3f);
    outer.Clear(false);
    EXPECT_EQ(inner.ParticleCount(), 8) << "only the outer one cleared";
    outer.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(inner.ParticleCount(), 0);
    EXPECT_FALSE(inner.IsPlaying());
}

TEST(TrailRendererTest, PointsFollowTheObjectByDistanceAgeAwayAndClearAtOnce)
{
    Engine engine;
    GameObject& runner = GameObject::Create("Runner");
    TrailRenderer& trail = runner.AddComponent<TrailRenderer>();
    trail.SetTime(0.25f);
    trail.SetMinVertexDistance(0.5f);
    engine.Step(0.1f);
    ASSERT_EQ(trail.PositionCount(), 1);
    runner.transform().SetPosition(Vector3(0.2f, 0, 0));
    engine.Step(0.1f);
    EXPECT_EQ(trail.PositionCount(), 1) << "closer than the vertex distance";
    runner.transform().SetPosition(Vector3(1, 0, 0));
    engine.Step(0.1f);
    EXPECT_EQ(trail.PositionCount(), 2);
    EXPECT_EQ(trail.Points().back().Position, Vector3(1, 0, 0));
    engine.Step(0.1f);
    EXPECT_EQ(trail.PositionCount(), 1) << "the first point is older than the trail's time";

    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
    trail.SetEmitting(false);
    runner.transform().SetPosition(Vector3(5, 0, 0));
    engine.Step(0.1f);
    EXPECT_EQ(trail.PositionCount(), 0) << "a trail that does not emit takes no points";
}

} // namespace
} // namespace Vantrel::Platform
