// Particle systems and trails kept as data: emission by rate, looping or a single play, simulation speed,
// stopping the emission with or without the live particles, clearing; a trail's points by distance and age,
// and clearing it.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemList.h"
#include "platform/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

// One row of the table. The name becomes part of the test's name, so it may hold only letters and
// digits; the seconds are time before the simulation speed is applied.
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

// Advances the system by hand in steps of 0.1 s, then checks the number of live particles and the
// playing state against the row.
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
    // The small margin absorbs rounding in the summed float. Without it a sum just short of the
    // end, such as 4.99999 for 5, would add one step too many.
    for (float t = 0.0f; t < c.seconds - 1e-4f; t += 0.1f)
    {
        particles.Simulate(0.1f);
    }
    // One particle either way is allowed, since a birth or a death may fall just before or just
    // after the last step.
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

// Where particles are given off and how they move: each case sets the cone shape, the speed and the drift,
// gives off a burst in one step and moves it on, then checks every particle against where its start and
// its velocity put it.
struct PlacementCase
{
    const char* what;
    float radius;
    // In degrees, measured from the z axis to the edge of the cone.
    float angle;
    float speed;
    // A zero drift also means the drift module stays off for that case.
    Vector3 drift;
};

TEST(ParticlePlacementTest, ParticlesLeaveTheConeAndMoveByTheirVelocityAndTheDrift)
{
    const PlacementCase cases[] = {
        {"a point straight ahead", 0.0f, 0.0f, 2.0f, Vector3::Zero()},
        {"a disc, straight ahead", 1.5f, 0.0f, 3.0f, Vector3::Zero()},
        {"a point, a wide cone", 0.0f, 45.0f, 4.0f, Vector3::Zero()},
        {"a disc, a cone, drifting", 1.0f, 30.0f, 1.0f, Vector3(-2.0f, 0.5f, 0.0f)},
        {"still but drifting", 0.0f, 25.0f, 0.0f, Vector3(0.0f, -1.0f, 0.0f)},
    };
    for (const PlacementCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        Engine engine;
        ParticleSystem& particles = GameObject::Create("Sparks").AddComponent<ParticleSystem>();
        particles.SetRateOverTime(200.0f);
        // Far longer than the 0.6 s simulated, so no particle dies and the count stays at 20.
        particles.SetStartLifetime(10.0f);
        particles.SetShapeRadius(c.radius);
        particles.SetShapeAngle(c.angle);
        particles.SetStartSpeed(c.speed);
        particles.SetVelocityOverLifetime(c.drift);
        particles.SetVelocityOverLifetimeEnabled(c.drift != Vector3::Zero());
        particles.Simulate(0.1f); // a burst of 20, at their starts
        ASSERT_EQ(particles.ParticleCount(), 20);
        // Copied, because the next step moves the particles in place.
        const std::vector<Particle> born = particles.Particles();
        // With nothing new born and nothing dying, index i is the same particle before and after
        // the move.
        particles.SetEmissionEnabled(false);
        particles.Simulate(0.5f);
        ASSERT_EQ(particles.ParticleCount(), 20);
        float spread = 0.0f;
        for (std::size_t i = 0; i < born.size(); ++i)
        {
            const Particle& start = born[i];
            const Particle& now = particles.Particles()[i];
            // Also shows that a particle is not moved during the step that gives it off.
            EXPECT_EQ(start.Position.z, 0.0f) << "given off on the disc's plane";
            EXPECT_LE(Vector2(start.Position.x, start.Position.y).Magnitude(), c.radius + 1e-5f);
            EXPECT_NEAR(start.Velocity.Magnitude(), c.speed, 1e-4f);
            // A still particle has no heading, and the division below would be by zero.
            if (c.speed > 0.0f)
            {
                // The z part of the velocity over its length is the cosine of the angle to the
                // axis.
                const float degrees = std::acos(start.Velocity.z / c.speed) * Mathf::Rad2Deg;
                EXPECT_LE(degrees, c.angle + 1e-3f) << "heading within the cone";
                spread = std::max(spread, degrees);
            }
            // The drift is added to the start velocity for the 0.5 s moved. The still case with
            // drift (0, -1, 0) ends 0.5 below its start.
            const Vector3 expected = start.Position + (start.Velocity + c.drift) * 0.5f;
            EXPECT_NEAR(now.Position.x, expected.x, 1e-4f);
            EXPECT_NEAR(now.Position.y, expected.y, 1e-4f);
            EXPECT_NEAR(now.Position.z, expected.z, 1e-4f);
            EXPECT_FLOAT_EQ(now.Age, 0.5f);
        }
        if (c.angle > 0.0f && c.speed > 0.0f)
        {
            // Keeps a system that sends every particle straight ahead from passing: for the 45
            // degree cone at least one of the 20 must lean more than 11.25 degrees.
            EXPECT_GT(spread, c.angle * 0.25f) << "headings spread over the cone";
        }
    }
}

// The draws come from the system's own seeded source: copies give off the same particles, a new seed
// others, and the engine's own draws, which the game relies on, are left alone.
TEST(ParticlePlacementTest, DrawsComeFromTheSystemsSeedNotTheEngines)
{
    Engine engine;
    // The first value of a fresh source seeded with 0. The engine's source must give the same
    // value at the end, which it can only do if nothing has drawn from it before.
    const float engineFirst = Random(0).Value();
    ParticleSystem& particles = GameObject::Create("Sparks").AddComponent<ParticleSystem>();
    particles.SetRateOverTime(50.0f);
    // Both copies are taken before any step, so all three systems begin at the start of their
    // sequence.
    ParticleSystem& copy = GameObject::Instantiate(particles);
    ParticleSystem& reseeded = GameObject::Instantiate(particles);
    reseeded.SetRandomSeed(7);
    for (ParticleSystem* system : {&particles, &copy, &reseeded})
    {
        system->Simulate(0.1f);
        // 50 a second for 0.1 s gives 5.
        ASSERT_EQ(system->ParticleCount(), 5);
    }
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(particles.Particles()[i].Velocity, copy.Particles()[i].Velocity);
        EXPECT_EQ(particles.Particles()[i].Position, copy.Particles()[i].Position);
    }
    EXPECT_NE(particles.Particles()[0].Position, reseeded.Particles()[0].Position);
    EXPECT_EQ(Random::Of(engine).Value(), engineFirst) << "the engine's source was not drawn from";
}

// The engine's list of systems to draw holds the enabled ones only.
TEST(ParticlePlacementTest, TheEnginesListHoldsTheEnabledSystems)
{
    Engine engine;
    GameObject& shown = GameObject::Create("Shown");
    ParticleSystem& a = shown.AddComponent<ParticleSystem>();
    ParticleSystem& b = GameObject::Create("Other").AddComponent<ParticleSystem>();
    // Held by reference, so the later checks read the list as it changes.
    const ParticleSystemList& list = ParticleSystemList::Of(engine);
    EXPECT_EQ(list.All(), (std::vector<ParticleSystem*>{&a, &b}));
    // Switching the object off removes its system from the list without touching the system's own
    // enabled flag.
    shown.SetActive(false);
    EXPECT_EQ(list.All(), (std::vector<ParticleSystem*>{&b}));
    b.SetEnabled(false);
    EXPECT_TRUE(list.All().empty());
    // The first system comes back with its object, while the second stays out because it was
    // disabled itself.
    shown.SetActive(true);
    EXPECT_EQ(list.All(), (std::vector<ParticleSystem*>{&a}));
}

// The emission module gates and scales the rate; the drift module is kept as set, off until switched on.
TEST(ParticleSystemTest, EmissionModuleGatesAndScalesTheRate)
{
    Engine engine;
    ParticleSystem& particles = GameObject::Create("Lines").AddComponent<ParticleSystem>();
    particles.SetRateOverTime(1.0f);
    // Outlasts the three seconds simulated, so the count can only change by emission.
    particles.SetStartLifetime(100.0f);
    particles.SetRateOverTimeMultiplier(15.0f);
    particles.Simulate(1.0f);
    EXPECT_EQ(particles.ParticleCount(), 15);
    particles.SetEmissionEnabled(false);
    particles.Simulate(1.0f);
    EXPECT_EQ(particles.ParticleCount(), 15) << "no emission while the module is off";
    particles.SetEmissionEnabled(true);
    // The module is on again, so here it is the zero multiplier alone that holds emission back.
    particles.SetRateOverTimeMultiplier(0.0f);
    particles.Simulate(1.0f);
    EXPECT_EQ(particles.ParticleCount(), 15);

    EXPECT_FALSE(particles.VelocityOverLifetimeEnabled());
    particles.SetVelocityOverLifetime(Vector3(-0.5f, 0.25f, 0.0f));
    particles.SetVelocityOverLifetimeEnabled(true);
    const ParticleSystem& copy = GameObject::Instantiate(particles);
    EXPECT_TRUE(copy.VelocityOverLifetimeEnabled()) << "copies keep the modules";
    EXPECT_EQ(copy.VelocityOverLifetime(), Vector3(-0.5f, 0.25f, 0.0f));
    // The zero set above is carried over too, not replaced by a default.
    EXPECT_EQ(copy.RateOverTimeMultiplier(), 0.0f);
}

TEST(ParticleSystemTest, StopAndClearActOnTheSystemsBelowUnlessToldOtherwise)
{
    Engine engine;
    GameObject& root = GameObject::Create("Burst");
    ParticleSystem& outer = root.AddComponent<ParticleSystem>();
    GameObject& child = GameObject::Create("Dust", &root.transform());
    ParticleSystem& inner = child.AddComponent<ParticleSystem>();
    // Each system is stepped on its own: stepping the outer one does not advance the inner one,
    // which therefore holds 5 and not 10.
    outer.Simulate(0.5f);
    inner.Simulate(0.5f);
    ASSERT_EQ(outer.ParticleCount(), 5);

    // Called without arguments, it reaches the child's system as well and leaves live particles in
    // both.
    outer.Stop();
    EXPECT_FALSE(inner.IsEmitting());
    EXPECT_EQ(inner.ParticleCount(), 5) << "stopping the emission leaves the live particles";
    outer.Simulate(0.5f);
    EXPECT_EQ(outer.ParticleCount(), 5) << "none new";
    EXPECT_TRUE(outer.IsAlive());
    // Even the youngest particle is now at least 1.1 s old, 0.5 s from the step before and 0.6 s
    // from this one.
    outer.Simulate(0.6f);
    EXPECT_FALSE(outer.IsAlive()) << "and they fade out";

    // Starts the inner system again too. It kept its 5 particles, and 0.3 s adds 3, which makes
    // the 8 expected below.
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
    // The first step always lays a point, as there is no earlier one to measure from.
    engine.Step(0.1f);
    ASSERT_EQ(trail.PositionCount(), 1);
    runner.transform().SetPosition(Vector3(0.2f, 0, 0));
    engine.Step(0.1f);
    EXPECT_EQ(trail.PositionCount(), 1) << "closer than the vertex distance";
    // One unit from the last point laid, which is still the one at the origin, and so past the 0.5
    // needed.
    runner.transform().SetPosition(Vector3(1, 0, 0));
    engine.Step(0.1f);
    EXPECT_EQ(trail.PositionCount(), 2);
    EXPECT_EQ(trail.Points().back().Position, Vector3(1, 0, 0));
    // The object stands still, but points age all the same: the first was laid three steps ago,
    // 0.3 s against a limit of 0.25 s, and the second only 0.1 s ago.
    engine.Step(0.1f);
    EXPECT_EQ(trail.PositionCount(), 1) << "the first point is older than the trail's time";

    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
    // Switched off before the move, since a jump this long would otherwise lay a point.
    trail.SetEmitting(false);
    runner.transform().SetPosition(Vector3(5, 0, 0));
    engine.Step(0.1f);
    EXPECT_EQ(trail.PositionCount(), 0) << "a trail that does not emit takes no points";
}

} // namespace
} // namespace Vantrel::Platform
