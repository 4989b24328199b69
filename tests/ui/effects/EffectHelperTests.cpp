// The small effect components on the engine's frame clock: the shock-wave sphere and its test driver, the
// forward mover, the box swap with its animator, ramp textures baked into materials and the dead zone's
// edge flicker.

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "ui/effects/DeadzoneEdgeGlowController.h"
#include "ui/effects/FXController.h"
#include "ui/effects/FX_Water_texture_Obstacle_damage.h"
#include "ui/effects/ItemBoxParticleController.h"
#include "ui/effects/MaterialGradientSetter.h"
#include "ui/effects/MoveForwardComponent.h"
#include "ui/effects/ShockWaveSphere.h"

#include <gtest/gtest.h>

namespace Vantrel::Effects
{
namespace
{

using Platform::GameObject;
using Platform::Vector3;

// Runs small effect components frame by frame and checks their public state after chosen numbers
// of steps. EffectClock supplies the engine and a fixed step of 0.1 s, so durations translate
// directly into frames: 0.5 s is five. Several components take a request through a public bool
// that they read during a frame, so a test sets the flag, steps, and then looks at the result. The
// ramp baking needs no frames and is checked on the returned texture.
class EffectClock : public ::testing::Test
{
protected:
    static constexpr float kStep = 0.1f;

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            engine.Step(kStep);
        }
    }

    Platform::Engine engine;
};

TEST_F(EffectClock, TheSphereWaitsGrowsAlongItsCurveAndEndsExactlyAtItsSize)
{
    auto& sphere = GameObject::Create("Wave").AddComponent<ShockWaveSphere>();
    sphere.Size = {4.0f, 4.0f, 4.0f};
    // A curve that never reaches 1: the last frame still shows the full size.
    sphere.Curve = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.7f);
    sphere.delay = 0.3f;
    sphere.duration = 0.5f;
    Frames(1);
    sphere.StartScaling();
    // Starting sets the scale to zero at once, before a frame has run, so the sphere does not show
    // at its old size during the delay.
    EXPECT_EQ(sphere.transform().LocalScale(), Vector3::Zero());
    // Two frames are 0.2 s of the 0.3 s delay; two more bring it to 0.4 s, which is inside the
    // growth.
    Frames(2);
    EXPECT_EQ(sphere.transform().LocalScale(), Vector3::Zero()) << "still waiting";
    Frames(2);
    const float grown = sphere.transform().LocalScale().x;
    EXPECT_GT(grown, 0.0f);
    // The curve tops out at 0.7, so while growing the scale stays below 4 * 0.7 = 2.8.
    EXPECT_LT(grown, 4.0f * 0.7f);
    Frames(10);
    EXPECT_FALSE(sphere.IsScaling());
    // The end is set from Size and not from the curve, which would have left the sphere at 2.8.
    EXPECT_EQ(sphere.transform().LocalScale(), sphere.Size);
}

TEST_F(EffectClock, TheDriverPlaysOneRunPerRequest)
{
    GameObject& root = GameObject::Create("Driver");
    GameObject& particleObject = GameObject::Create("Burst", &root.transform());
    auto& particles = particleObject.AddComponent<Platform::ParticleSystem>();
    // Starts hidden, so that its becoming active can be put down to the driver.
    particleObject.SetActive(false);
    auto& sphere = GameObject::Create("Wave", &root.transform()).AddComponent<ShockWaveSphere>();
    auto& driver = root.AddComponent<FXController>();
    driver.targetParticle = &particles;
    driver.sphere = &sphere;
    driver.duration = 0.5f;
    Frames(1);
    EXPECT_FALSE(particleObject.ActiveSelf()) << "nothing without a request";

    driver.toggleEffectOn = true;
    Frames(1);
    // The driver clears the flag when it starts a run, which is how a caller can tell a taken
    // request from a waiting one.
    EXPECT_FALSE(driver.toggleEffectOn) << "the request is taken";
    EXPECT_FALSE(driver.isEffectEnded);
    EXPECT_TRUE(particleObject.ActiveSelf());
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_TRUE(sphere.IsScaling());
    driver.toggleEffectOn = true;
    Frames(2);
    EXPECT_TRUE(driver.toggleEffectOn) << "a request during a run waits for its end";
    // Seven frames after the first request the 0.5 s run is over and the waiting request has been
    // taken, so the flag is clear while the particles are active again.
    Frames(4);
    EXPECT_TRUE(particleObject.ActiveSelf()) << "the waiting request started the next run";
    EXPECT_FALSE(driver.toggleEffectOn);
    // Six frames outlast the second run, and with no further request the driver hides the
    // particles and reports the end.
    Frames(6);
    EXPECT_FALSE(particleObject.ActiveSelf());
    EXPECT_TRUE(driver.isEffectEnded);
}

TEST_F(EffectClock, TheMoverGoesItsCurvesDistanceEachFrameFromWhereItStarted)
{
    GameObject& object = GameObject::Create("Arrow");
    object.transform().SetPosition({1.0f, 0.0f, 0.0f});
    auto& mover = object.AddComponent<MoveForwardComponent>();
    // The curve's value is 2 at every time, which makes the distance of each frame easy to follow.
    mover.speedCurve = Platform::AnimationCurve::Constant(0.0f, 1.0f, 2.0f);
    mover.duration = 0.5f;
    Frames(1);
    mover.isRunning = true;
    Frames(1);
    EXPECT_FALSE(mover.isRunning);
    // The value is not multiplied by the frame time: with 0.1 s frames that would give 0.2, not 2.
    // The total distance therefore depends on the frame rate.
    EXPECT_NEAR(object.transform().Position().z, 2.0f, 1e-4f) << "a distance a frame, along forward";
    Frames(10);
    EXPECT_FALSE(mover.IsMoving());
    EXPECT_NEAR(object.transform().Position().z, 10.0f, 1e-3f) << "five frames of 2 units over 0.5 s";

    mover.isRunning = true;
    Frames(1);
    // The second run does not add to the first: z is 2 again and not 12, and x returns to the
    // stored start of 1.
    EXPECT_NEAR(object.transform().Position().z, 2.0f, 1e-4f) << "a new run starts from the start position";
    EXPECT_NEAR(object.transform().Position().x, 1.0f, 1e-4f);
}

// Runs the same test for both swap components, which must therefore keep the same public fields:
// FracBoxRoot, ItemBox and isShowBox.
template <class Swap> class BoxSwapTest : public EffectClock
{
};
using BoxSwaps = ::testing::Types<ItemBoxParticleController, FX_Water_texture_Obstacle_damage>;
// The type list has to be bound to the suite before the first TYPED_TEST uses it.
TYPED_TEST_SUITE(BoxSwapTest, BoxSwaps);

TYPED_TEST(BoxSwapTest, SwapsBothWaysAndPlaysTheBreakOnItsAnimator)
{
    std::string error;
    auto controller = Platform::AnimatorController::FromJson(R"({"name": "Box",
        "clips": [{"name": "break", "length": 1}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [{"name": "Idle"}, {"name": "On", "clip": "break"}]}]})",
                                                             error);
    ASSERT_NE(controller, nullptr) << error;
    GameObject& root = GameObject::Create("ItemBox");
    GameObject& broken = GameObject::Create("Broken", &root.transform());
    GameObject& intact = GameObject::Create("Intact", &root.transform());
    // Both boxes start opposite to what the component shows at rest, so the first frame has to
    // change each of them.
    intact.SetActive(false);
    auto& animator = root.AddComponent<Platform::Animator>();
    animator.SetController(controller);
    auto& swap = root.AddComponent<TypeParam>();
    swap.FracBoxRoot = &broken;
    swap.ItemBox = &intact;
    // The base class depends on the template parameter, so its members are found through this.
    this->Frames(1);
    EXPECT_FALSE(broken.ActiveSelf());
    EXPECT_TRUE(intact.ActiveSelf());
    EXPECT_FALSE(animator.Enabled());

    // Despite its name, true shows the broken box and hides ItemBox; false brings ItemBox back and
    // turns the animator off.
    swap.isShowBox = true;
    this->Frames(1);
    EXPECT_TRUE(broken.ActiveSelf());
    EXPECT_FALSE(intact.ActiveSelf());
    EXPECT_TRUE(animator.Enabled());
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("On"));

    swap.isShowBox = false;
    this->Frames(1);
    EXPECT_FALSE(broken.ActiveSelf());
    EXPECT_TRUE(intact.ActiveSelf());
    EXPECT_FALSE(animator.Enabled());
}

TEST_F(EffectClock, RampTexturesAreBakedFromTheGradientsIntoTheTargetsMaterials)
{
    using Data = MaterialGradientSetter::GradientData;
    const Platform::Gradient redToBlue(
        {{Platform::Color(1, 0, 0, 1), 0.0f}, {Platform::Color(0, 0, 1, 1), 1.0f}});
    const auto ramp = MaterialGradientSetter::BakeRamp(Data{"_RampTex", redToBlue, 5});
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(ramp->Width(), 5);
    EXPECT_EQ(ramp->Height(), 1);
    EXPECT_EQ(ramp->WrapMode(), Platform::TextureWrapMode::Clamp);
    EXPECT_FALSE(ramp->MipChain());
    EXPECT_EQ(ramp->GetPixel32(0, 0), Platform::Color32(255, 0, 0, 255));
    // Pixel i of n takes the gradient at i / (n - 1), here 2 / 4 = 0.5, an even mix of red and
    // blue. The expected value goes through the same colour conversion, so rounding cannot differ.
    EXPECT_EQ(ramp->GetPixel32(2, 0), Platform::Color32(Platform::Color(0.5f, 0.0f, 0.5f, 1.0f)));
    EXPECT_EQ(ramp->GetPixel32(4, 0), Platform::Color32(0, 0, 255, 255))
        << "the last pixel is the end colour";
    // With one pixel n - 1 is zero and the spacing has no meaning, so this size is a case of its
    // own.
    const auto single = MaterialGradientSetter::BakeRamp(Data{"_RampTex", redToBlue, 1});
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->GetPixel32(0, 0), Platform::Color32(255, 0, 0, 255))
        << "one pixel takes the colour at 0";
    // A width of 0 gives no texture at all, and callers have to expect null.
    EXPECT_EQ(MaterialGradientSetter::BakeRamp(Data{"_RampTex", redToBlue, 0}), nullptr);
}

TEST_F(EffectClock, TheEdgeFlickersWithinItsRangeFromTheSeededSource)
{
    GameObject& edge = GameObject::Create("Edge");
    auto& image = edge.AddComponent<Platform::Image>();
    image.SetColor(Platform::Color(1.0f, 0.5f, 0.0f, 0.8f));
    auto& glow = edge.AddComponent<DeadzoneEdgeGlowController>();
    glow._DeadzoneEdgeObject = &image;
    glow._flickerRange = {0.5f, 1.0f};
    // A fixed seed makes the sequence of alphas the same in each run.
    Platform::Random::Of(engine).InitState(7);
    std::vector<float> alphas;
    for (int i = 0; i < 50; ++i)
    {
        Frames(1);
        alphas.push_back(image.GetColor().a);
        EXPECT_EQ(image.GetColor().r, 1.0f);
        // The start alpha of 0.8 times the range 0.5 to 1 gives 0.4 to 0.8, with a small allowance
        // for float rounding. Scaling the last frame's alpha instead would sink below that: three
        // factors of 0.75 already give about 0.34.
        EXPECT_GE(image.GetColor().a, 0.8f * 0.5f - 1e-6f);
        EXPECT_LE(image.GetColor().a, 0.8f + 1e-6f);
    }
    EXPECT_EQ(glow.OriginColor().a, 0.8f) << "the flicker scales the start colour, not the last frame's";
    // The bounds above would also hold for a constant alpha, so this asks for at least two
    // different values.
    EXPECT_NE(*std::min_element(alphas.begin(), alphas.end()),
              *std::max_element(alphas.begin(), alphas.end()));
}

} // namespace
} // namespace Vantrel::Effects
