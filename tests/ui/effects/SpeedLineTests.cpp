// The speed lines driven by the camera's motion: on a screen material (opacity past the cut speed, the
// angle of the motion, settling with a still camera) and on a particle system (drift and emission ramps).

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "ui/effects/TEMP_SpeedConcentrationLine.h"
#include "ui/effects/TEMP_SpeedConcentrationLine_Particle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vantrel::Effects
{
namespace
{

using Platform::GameObject;
using Platform::Vector3;

// Moves a camera by fixed amounts per frame and checks what two speed line components make of it.
// Move sets the position and then steps the engine, so a component sees one displacement per
// frame, and speeds here are in units per frame, not per second. Tests attach a component below
// the camera, let two still frames pass, and then move. One test reads opacity and angle from a
// material, and the others read drift and emission from a particle system.
class SpeedLineRig : public ::testing::Test
{
protected:
    // Sets how many frames a smoothing time spans: 0.1 s is six frames.
    static constexpr float kFrame = 1.0f / 60.0f;

    SpeedLineRig() { camera = &GameObject::Create("FollowCamera").AddComponent<Platform::Camera>(); }

    // Moves the camera by `perFrame` each frame, `frames` times.
    void Move(const Vector3& perFrame, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            camera->transform().SetPosition(camera->transform().Position() + perFrame);
            engine.Step(kFrame);
        }
    }

    // Comes before the camera because the constructor creates a GameObject, which needs the engine
    // in place.
    Platform::Engine engine;
    Platform::Camera* camera = nullptr;
};

TEST_F(SpeedLineRig, ScreenLinesShowPastTheCutSpeedTurnWithTheMotionAndSettleWhenStill)
{
    GameObject& overlay = GameObject::Create("SpeedLines", &camera->transform());
    auto& renderer = overlay.AddComponent<Platform::MeshRenderer>(Platform::PrimitiveType::Quad);
    auto material = std::make_shared<Platform::Material>("Standard", "SpeedLines");
    // Starts fully transparent, so any opacity seen later was put there by the component.
    material->SetColor(TEMP_SpeedConcentrationLine::kColorName, Platform::Color(1, 1, 1, 0));
    renderer.SetSharedMaterial(material);
    auto& lines = overlay.AddComponent<TEMP_SpeedConcentrationLine>();
    // Takes the renderer, not the material made above. The component changes the renderer's own
    // copy, which is why the shared material can be checked for staying as it was.
    lines._material = &renderer;
    lines._cam = camera;
    // A limit for each axis, in units per frame: 0.4 sideways stays below it and 0.6 upwards
    // passes it.
    lines._cutSpeed = {0.5f, 0.5f};
    lines._smoothTime = 0.1f;
    // Two frames at rest, so the first measured displacement is a real move and not the jump from
    // an unset earlier position.
    Move({}, 2);
    // Both lambdas fetch the material anew at each call, so they show the state after the latest
    // Move.
    const auto alpha = [&]
    { return renderer.GetMaterial().GetColor(TEMP_SpeedConcentrationLine::kColorName).a; };
    const auto angle = [&]
    { return renderer.GetMaterial().GetFloat(TEMP_SpeedConcentrationLine::kRotateName); };

    Move({0.4f, 0.0f, 0.0f}, 30);
    EXPECT_LT(alpha(), 0.01f) << "below the cut speed on both axes";
    // One second is ten smoothing times, enough for opacity and angle to come within the
    // tolerances.
    Move({0.0f, 0.6f, 0.0f}, 60);
    EXPECT_GT(alpha(), 0.95f);
    EXPECT_NEAR(angle(), 90.0f, 1.0f) << "straight up is a quarter turn from the reference";
    EXPECT_NEAR(lines.CameraData().speed, 0.6f, 1e-4f);
    // From up to down-left the shorter way round is on through the left, not back through the right.
    Move({-0.6f, -0.6f, 0.0f}, 90);
    // Angles grow counter-clockwise from the right: up is 90 and down-left is 225. Going on from
    // 90 is a turn of 135 degrees, while going back would take 225 and end at -135, the same
    // direction but a different value.
    EXPECT_NEAR(angle(), 225.0f, 1.0f);
    EXPECT_EQ(material->GetColor(TEMP_SpeedConcentrationLine::kColorName).a, 0.0f)
        << "the shared material is left alone";
    Move({}, 120);
    EXPECT_LT(alpha(), 0.01f);
    // Compared exactly, because a still camera must give a true zero direction and not a small
    // remainder.
    EXPECT_EQ(lines.CameraData().direction, Platform::Vector2::Zero());
}

// A camera displacement per frame and the emission multiplier it should give.
struct EmissionCase
{
    const char* name;
    Vector3 perFrame;
    float multiplier;
};

class ParticleSpeedLines : public SpeedLineRig, public ::testing::WithParamInterface<EmissionCase>
{
};

// The default ramps: sideways from 0.2 to 0.25 units a frame, up or down from 0.25 to 0.3.
TEST_P(ParticleSpeedLines, EmitByTheLargerRamp)
{
    GameObject& object = GameObject::Create("SpeedParticles", &camera->transform());
    auto& particles = object.AddComponent<Platform::ParticleSystem>();
    auto& lines = object.AddComponent<TEMP_SpeedConcentrationLine_Particle>();
    lines._ps = &particles;
    lines._cam = camera;
    // The component must have seen the camera at rest before the measured motion begins.
    Move({}, 2);
    // Three frames are enough because the expected rate is reached at once. The drift, by
    // contrast, is given 120 frames to settle in the last test.
    Move(GetParam().perFrame, 3);
    EXPECT_NEAR(particles.RateOverTimeMultiplier(), GetParam().multiplier, 1e-3f);
    // Holds for the zero cases too: a still camera silences the lines through the rate, while the
    // module itself stays on.
    EXPECT_TRUE(particles.EmissionEnabled());
    EXPECT_TRUE(particles.VelocityOverLifetimeEnabled());
}

INSTANTIATE_TEST_SUITE_P(Lines, ParticleSpeedLines,
                         ::testing::Values(EmissionCase{"Still", {0, 0, 0}, 0.0f},
                                           EmissionCase{"SlowSideways", {0.2f, 0, 0}, 0.0f},
                                           EmissionCase{"HalfwaySideways", {0.225f, 0, 0}, 7.5f},
                                           EmissionCase{"FastSideways", {0.5f, 0, 0}, 15.0f},
                                           EmissionCase{
                                               "SidewaysSpeedIsNotEnoughUpwards", {0, 0.25f, 0}, 0.0f},
                                           EmissionCase{"HalfwayDown", {0, -0.275f, 0}, 7.5f},
                                           EmissionCase{"TheLargerAxisWins", {0.21f, 0.3f, 0}, 15.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks direction and scale of the drift, then its return to rest.
TEST_F(SpeedLineRig, ParticleDriftOpposesTheMotionAndSettlesAtZeroWithAStillCamera)
{
    GameObject& object = GameObject::Create("SpeedParticles", &camera->transform());
    auto& particles = object.AddComponent<Platform::ParticleSystem>();
    auto& lines = object.AddComponent<TEMP_SpeedConcentrationLine_Particle>();
    lines._ps = &particles;
    lines._cam = camera;
    Move({}, 2);
    // Two seconds of steady motion let the smoothed drift settle at minus a tenth of the
    // displacement: 0.5 becomes -0.05 and -0.2 becomes 0.02.
    Move({0.5f, -0.2f, 0.0f}, 120);
    EXPECT_NEAR(particles.VelocityOverLifetime().x, -0.05f, 1e-3f);
    EXPECT_NEAR(particles.VelocityOverLifetime().y, 0.02f, 1e-3f);
    EXPECT_EQ(particles.VelocityOverLifetime().z, 0.0f);
    // The drift is compared with a tolerance since it approaches zero gradually, while the rate
    // must be exactly zero.
    Move({}, 240);
    EXPECT_NEAR(particles.VelocityOverLifetime().x, 0.0f, 1e-4f);
    EXPECT_NEAR(particles.VelocityOverLifetime().y, 0.0f, 1e-4f);
    EXPECT_EQ(particles.RateOverTimeMultiplier(), 0.0f);
}

} // namespace
} // namespace Vantrel::Effects
