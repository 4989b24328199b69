/*
 * Checks how RotateByParentVelocity tilts a visual from its runner's velocity and facing. The
 * table-driven test calls RotateByVelocity by hand, while the second test lets a fixture step
 * drive the component and then deactivates the runner. Both create a separate visual, hand it the
 * runner through SetController and read the lean from the visual's local x angle.
 */
#include "tests/skills/effect/EffectFixture.h"

#include "skills/effect/RotateByParentVelocity.h"

namespace Vantrel::Engine::Testing
{
namespace
{

struct TiltCase
{
    const char* name;
    Platform::Vector3 facing;
    Platform::Vector3 velocity;
    float expectedX;
};

class TiltTest : public EffectPeers, public ::testing::WithParamInterface<TiltCase>
{
};

TEST_P(TiltTest, TheEffectLeansByTheAngleBetweenTheRunnersPathAndItsFacing)
{
    const TiltCase& c = GetParam();
    runner->transform().SetForward(c.facing);
    runner->NetworkCC()->Velocity = c.velocity;
    Platform::GameObject& visual = Platform::GameObject::Create("Slide");
    auto& tilt = visual.AddComponent<RotateByParentVelocity>();
    tilt.SetController(runner);
    tilt.RotateByVelocity();
    const Platform::Vector3 euler = visual.transform().LocalEulerAngles();
    // Angles above 180 are folded to negative ones, so a lean read as 270 becomes 270 - 360 = -90
    // and can be compared with the table.
    const float x = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
    EXPECT_NEAR(x, c.expectedX, 0.05f);
    EXPECT_NEAR(std::fmod(euler.y + 360.0f, 360.0f), 0.0f, 0.05f);
}

// Upward is negative for either facing: both straight-up cases expect -90 although the facing is
// mirrored. The slope (1, 1, 0) against (1, 0, 0) gives half of that.
INSTANTIATE_TEST_SUITE_P(Paths, TiltTest,
                         ::testing::Values(TiltCase{"StandingStill", {1, 0, 0}, {0, 0, 0}, 0.0f},
                                           TiltCase{"AlongTheFacing", {1, 0, 0}, {5, 0, 0}, 0.0f},
                                           TiltCase{"StraightUpFacingRight", {1, 0, 0}, {0, 3, 0}, -90.0f},
                                           TiltCase{"StraightUpFacingLeft", {-1, 0, 0}, {0, 3, 0}, -90.0f},
                                           TiltCase{"UpASlopeFacingRight", {1, 0, 0}, {1, 1, 0}, -45.0f}),
                         [](const ::testing::TestParamInfo<TiltCase>& info)
                         { return std::string(info.param.name); });

TEST_F(EffectPeers, TheTiltSwitchesItselfOffWhenTheRunnerIsGoneAndKeepsItsLastLean)
{
    runner->transform().SetForward(Platform::Vector3(1, 0, 0));
    runner->NetworkCC()->Velocity = Platform::Vector3(0, 3, 0);
    Platform::GameObject& visual = Platform::GameObject::Create("Slide");
    auto& tilt = visual.AddComponent<RotateByParentVelocity>();
    tilt.SetController(runner);
    Step();
    // Read while the runner is still active, as the second step must leave this angle untouched.
    const float leaned = visual.transform().LocalEulerAngles().x;
    runner->gameObject().SetActive(false);
    Step();
    EXPECT_FALSE(tilt.Enabled());
    EXPECT_FLOAT_EQ(visual.transform().LocalEulerAngles().x, leaned);
}

} // namespace
} // namespace Vantrel::Engine::Testing
