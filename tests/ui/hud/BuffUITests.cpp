// The buff holder over a runner turns against its owner's parent's yaw each frame, whichever way the parent
// looks, so it keeps facing the camera.

#include "match/core/levelobjects/model/VTObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "ui/hud/BuffUI.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using namespace Vantrel;

// Builds a runner, a turned model below it and a buff holder below the model, steps the engine
// once and compares the holder's local rotation with the runner's yaw negated. The model carries
// the owner, so the owner's parent is the runner. The two yaws of a case are set separately to
// show that the owner's own yaw has no part in the result.
struct BuffHolderYaw
{
    float parentYaw;
    float ownerYaw;
};

class BuffHolderFacing : public ::testing::TestWithParam<BuffHolderYaw>
{
protected:
    // Held by the fixture so that it exists before the test body creates objects and outlives
    // their use.
    Platform::Engine _engine;
};

TEST_P(BuffHolderFacing, TurnsAgainstTheOwnersParentsYawOnly)
{
    Platform::GameObject& runner = Platform::GameObject::Create("Runner");
    runner.transform().SetRotation(Platform::Quaternion::Euler(0.0f, GetParam().parentYaw, 0.0f));
    Platform::GameObject& model = Platform::GameObject::Create("Model", &runner.transform());
    model.transform().SetLocalRotation(Platform::Quaternion::Euler(0.0f, GetParam().ownerYaw, 0.0f));
    auto& owner = model.AddComponent<Engine::VTObject>();
    Platform::GameObject& holder = Platform::GameObject::Create("BuffUI", &model.transform());
    auto& buffs = holder.AddComponent<UI::BuffUI>();
    buffs.SetOwner(&owner);
    // A tilted start on all three axes: the update must replace the whole rotation, not just
    // adjust its yaw.
    holder.transform().SetLocalRotation(Platform::Quaternion::Euler(30.0f, 10.0f, 5.0f));
    _engine.Step(1.0f / 60.0f);

    // Taken back from the runner's rotation. A yaw of 200 may be reported as -160, but both negate
    // to the same turn.
    const Platform::Quaternion expected =
        Platform::Quaternion::Euler(0.0f, -runner.transform().Rotation().EulerAngles().y, 0.0f);
    const Platform::Quaternion shown = holder.transform().LocalRotation();
    // The same turn (q and -q are one rotation).
    const float dot =
        shown.x * expected.x + shown.y * expected.y + shown.z * expected.z + shown.w * expected.w;
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4f);
}

// In the third case the holder must turn by -200, the same as if the owner's 45 were 0.
INSTANTIATE_TEST_SUITE_P(Yaws, BuffHolderFacing,
                         ::testing::Values(BuffHolderYaw{0.0f, 0.0f}, BuffHolderYaw{90.0f, 0.0f},
                                           BuffHolderYaw{200.0f, 45.0f}, BuffHolderYaw{-45.0f, 180.0f}),
                         [](const ::testing::TestParamInfo<BuffHolderYaw>& info)
                         { return "Case" + std::to_string(info.index); });

} // namespace
