/*
 * Tests three separate parts around a runner: the on-screen direction button, the animator
 * behaviours that switch effects on and off, and the transform controller that moves a networked
 * object. The button and the movement run on a real host peer from WireRunners, while the animator
 * tests need just an engine and a hand-stepped animator. Small doubles stand in for the player
 * registry and the effect pool. They are installed in the global VT access point, so they must be
 * in place before the code under test asks for them.
 */
#include "hero/anim/HeroAnimatorControllerLoader.h"
#include "hero/anim/IEffectEmitter.h"
#include "hero/anim/JumpStateMachineBehaviour.h"
#include "hero/anim/RampStateMachineBehaviour_Run.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/anim/Animator.h"
#include "platform/net/NetworkTransformController.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIFactory.h"
#include "skills/effects/IEffectPoolManager.h"
#include "tests/hero/anim/AnimTestSupport.h"
#include "tests/items/wire/WireTestSupport.h"
#include "ui/hud/VTDirectionButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;

// ---- the direction button ---------------------------------------------------------------------------------

std::shared_ptr<Platform::Sprite> Look(const char* name)
{
    // The picture itself does not matter. The name is what tells one sprite from another when a
    // test asks which arrow is shown.
    auto sprite =
        Platform::Sprite::Create(std::make_shared<Platform::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    sprite->SetName(name);
    return sprite;
}

// The registry's local player, as the test names it.
class LocalPlayerRegistry final : public Core::IPlayerManager
{
public:
    IPlayer* local = nullptr;
    IPlayer* Local() const override { return local; }
    void SetLocal(IPlayer* player) override { local = player; }
    void RegisterPlayer(IPlayer*) override {}
    void DeregisterPlayer(IPlayer*) override {}
};

class DirectionButtonTest : public WireRunners
{
protected:
    // Builds a button with its own arrow image and three named sprites. The image starts without a
    // sprite, so Arrow gives an empty string until the button sets one.
    VTDirectionButton& Button()
    {
        Platform::GameObject& object = Platform::UIFactory::CreateObject("DirectionButton", nullptr);
        Platform::Image& arrow = object.AddComponent<Platform::Image>();
        VTDirectionButton& button = object.AddComponent<VTDirectionButton>();
        button.ImageArrow = &arrow;
        button.SpriteNeutral = Look("neutral");
        button.SpritePressedLeft = Look("left");
        button.SpritePressedRight = Look("right");
        return button;
    }
    static std::string Arrow(const VTDirectionButton& button)
    {
        const auto& sprite = button.ImageArrow.Get()->Sprite();
        return sprite ? sprite->Name() : std::string();
    }
    static void Press(VTDirectionButton& button)
    {
        // The press carries no event system, so these tests cover what OnPointerDown does with the
        // runner and not how a click finds the button.
        Platform::PointerEventData press(nullptr);
        button.OnPointerDown(press);
    }

    std::shared_ptr<LocalPlayerRegistry> _playerManager = std::make_shared<LocalPlayerRegistry>();
};

TEST_F(DirectionButtonTest, APressTurnsTheLocalRunnerTheOtherWayAndTheArrowFollowsItsDirection)
{
    VTDirectionButton& button = Button();
    Core::VT::SetPlayerManager(_playerManager);
    Press(button);
    // No peer runs yet and no frame is stepped, so the arrow has to be refreshed by hand here.
    // Later a Step does it.
    button.RefreshArrow();
    EXPECT_EQ(button.NCC(), nullptr) << "no local player, no runner";
    EXPECT_EQ(Arrow(button), "") << "with no local runner the button shows nothing new";

    NetworkRunner& host = StartPeer(GameMode::Host);
    VTHeroController& runner = SpawnRunner(host, host.LocalPlayer(), 0.0f, true, {&host});
    // The host's runner has the one player in this test, so the front entry is the local one. From
    // here on the button can find a runner.
    _playerManager->SetLocal(PlayerManager::TotalPlayers().front());
    HeroMovementController& movement = Movement(runner);
    ASSERT_EQ(button.NCC(), &movement);
    ASSERT_TRUE(button.RunningRight());
    Step();
    EXPECT_EQ(Arrow(button), "right");

    const struct
    {
        float before;
        float after;
        // A press flips the sign: 1 becomes -1 and -1 becomes 1. A runner with direction 0 is
        // turned left, just like one that runs right.
        const char* arrow;
    } presses[] = {{1.0f, -1.0f, "left"}, {-1.0f, 1.0f, "right"}, {0.0f, -1.0f, "left"}};
    for (const auto& p : presses)
    {
        // Sets the starting direction anew, so a row does not depend on where the press before it
        // left the runner.
        movement.AutoRunDirection = Platform::Vector2(p.before, 0.0f);
        Press(button);
        EXPECT_EQ(movement.AutoRunDirection, Platform::Vector2(p.after, 0.0f)) << "from " << p.before;
        Step();
        EXPECT_EQ(Arrow(button), p.arrow) << "from " << p.before;
    }
    button.SetHeldDirection({0.0f, 1.0f});
    EXPECT_EQ(button.Direction(), Platform::Vector2(0.0f, 1.0f));
    // The registry is global and would outlive this test, so it is taken out again for the tests
    // that follow.
    Core::VT::SetPlayerManager(nullptr);
}

// ---- the ramp-run and jump behaviours ---------------------------------------------------------------------

class CountingEmitter final : public Platform::Behaviour, public IEffectEmitter
{
public:
    void SetEmissionEnabled(bool enabled) override { emitting = enabled; }
    bool IsEmissionEnabled() const override { return emitting; }
    // Counting the calls separates particles removed at once from those that merely stop being
    // emitted and fade: both turn emitting off, but the first also clears.
    void ClearParticles() override { ++clears; }
    bool emitting = false;
    int clears = 0;
};

class EmitterPools final : public IEffectPoolManager
{
public:
    void MakePool(const std::string&, Platform::GameObject*, int) override {}
    // Makes a new object on every call instead of reusing one, and notes its emitter so that a
    // test can look at it later. The object is handed out inactive, which leaves switching it on
    // to the caller.
    Platform::GameObject* Get(const std::string& effectPath) override
    {
        Platform::GameObject& effect = Platform::GameObject::Create(effectPath);
        emitters.push_back(&effect.AddComponent<CountingEmitter>());
        effect.SetActive(false);
        return &effect;
    }
    void Clear() override {}
    std::vector<CountingEmitter*> emitters;
};

class StateBehaviourTest : public ::testing::Test
{
protected:
    void SetUp() override { Core::VT::SetEffectPoolManager(_pools); }

    // A model whose animator enters `state` (carrying `behaviour` with one dust effect) on the "Go" trigger
    // and leaves it on "Stop".
    Platform::Animator& Model(const std::string& behaviour)
    {
        // The raw string is cut in two so that the behaviour's type name can be put in between.
        // "Root" in the settings must match the child object created below, and the effect is set
        // to start on entry.
        const std::string json = R"({"name": "Test", "parameters": [{"name": "Go", "type": "Trigger"},
            {"name": "Stop", "type": "Trigger"}], "clips": [{"name": "clip", "length": 1.0, "loop": true}],
            "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
              {"name": "Idle", "transitions": [{"to": "State", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
              {"name": "State", "clip": "clip", "behaviours": [{"type": ")" +
                                 behaviour + R"(", "settings": {"motionEffect": [
                  {"EffectRef": "dust", "ActiveType": "OnEnter", "TargetTargetName": "Root"}]}}],
               "transitions": [{"to": "Idle", "conditions": [{"parameter": "Stop", "mode": "If"}]}]}]}]})";
        Platform::GameObject& runner = Platform::GameObject::Create("Runner");
        runner.AddComponent<FakeAnimationAgent>();
        Platform::GameObject& model = Platform::GameObject::Create("Model", &runner.transform());
        Platform::GameObject::Create("Root", &model.transform());
        Platform::Animator& animator = model.AddComponent<Platform::Animator>();
        // In manual mode time passes only through Update, so a test decides when a state is
        // entered.
        animator.SetUpdateMode(Platform::Animator::UpdateMode::Manual);
        animator.SetController(HeroAnimatorControllerLoader::Parse(json, "test controller"));
        return animator;
    }

    // Declared first and therefore destroyed last, so the engine is still there while the pools
    // are released.
    Platform::Engine _engine;
    std::shared_ptr<EmitterPools> _pools = std::make_shared<EmitterPools>();
    // Bound to the object _pools points to, so it has to be declared after it.
    EmitterPools& pools = *_pools;
};

TEST_F(StateBehaviourTest, LeavingTheRampRunStateRemovesItsParticlesAtOnceAndOtherStatesLetThemFade)
{
    const struct
    {
        const char* behaviour;
        int clears;
    } cases[] = {{"RampStateMachineBehaviour_Run", 1},
                 {"JumpStateMachineBehaviour", 0},
                 {"AnimStateMachineBehaviour", 0}};
    for (const auto& c : cases)
    {
        // Drops the emitters of the case before, so that size and front speak of this behaviour
        // alone.
        pools.emitters.clear();
        Platform::Animator& animator = Model(c.behaviour);
        // Play goes straight to the state without the "Go" trigger, and the Update after it lets
        // the entry take effect.
        animator.Play("State");
        animator.Update(0.1f);
        ASSERT_EQ(pools.emitters.size(), 1u) << c.behaviour << ": the dust shows on entry";
        EXPECT_TRUE(pools.emitters.front()->emitting) << c.behaviour;
        // No Update follows, so leaving the state must stop the effect within Play itself.
        animator.Play("Idle");
        EXPECT_FALSE(pools.emitters.front()->emitting) << c.behaviour << ": every state stops emitting";
        EXPECT_EQ(pools.emitters.front()->clears, c.clears) << c.behaviour;
    }
    // Finding the behaviour by its C++ type shows that the loader turned the name in the JSON into
    // that class.
    EXPECT_NE(Model("JumpStateMachineBehaviour").GetBehaviour<JumpStateMachineBehaviour>(), nullptr);
}

// ---- the networked transform of a pushed object -----------------------------------------------------------

class TransformControllerTest : public WireRunners
{
};

TEST_F(TransformControllerTest, MoveStepsTheControllerBySpeedTimesOneTickAndThePoseWriteLeavesItOn)
{
    AddFloor();
    NetworkRunner& host = StartPeer(GameMode::Host);
    Platform::GameObject& ballTemplate = Platform::GameObject::Create("Ball");
    // The template is inactive so that it does not take part in the scene itself; the spawned copy
    // is what gets moved.
    ballTemplate.SetActive(false);
    Platform::Net::NetworkObject& ballObject =
        ballTemplate.AddComponent<Platform::Net::NetworkObject>("Ball");
    Platform::CharacterController& capsule = ballTemplate.AddComponent<Platform::CharacterController>();
    // With height 1 and radius 0.5 the capsule is a ball. Its centre at 0.5 puts the lowest point
    // at the object's own position, so a spawn at y = 0.05 starts just above the floor.
    capsule.SetHeight(1.0f);
    capsule.SetRadius(0.5f);
    capsule.SetCenter({0.0f, 0.5f, 0.0f});
    ballTemplate.AddComponent<Platform::Net::NetworkTransformController>();
    _templates.Register(ballObject);
    Platform::Net::NetworkObject* spawned = host.Spawn(ballObject, Vector3(0.0f, 0.05f, 0.0f));
    ASSERT_NE(spawned, nullptr);
    auto& ball = *spawned->GetComponent<Platform::Net::NetworkTransformController>();
    // Some ticks must pass first, so that the pose has been written at least once before the
    // controller is checked.
    Step(3);
    ASSERT_EQ(ball.Controller(), spawned->GetComponent<Platform::CharacterController>());
    EXPECT_TRUE(ball.Controller()->Enabled()) << "the pose writes of the ticks switch it back on";

    AddBox({3.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 10.0f}); // a wall whose face is at x = 2.5
    const struct
    {
        Vector3 speed;
        float expectedX;
        // The distance is speed times 1/60 s: 10 gives 1/6 and 60 gives 1. The first two moves
        // cancel out, so the ball ends near x = 1, its side near 1.5 and still clear of the wall
        // at 2.5.
        bool sides;
    } moves[] = {
        {{10, 0, 0}, 1.0f / 6.0f, false}, {{-10, 0, 0}, -1.0f / 6.0f, false}, {{60, 0, 0}, 1.0f, false}};
    for (const auto& m : moves)
    {
        const Vector3 before = ball.transform().Position();
        const Platform::CollisionFlags flags = ball.Move(m.speed);
        EXPECT_NEAR(ball.transform().Position().x - before.x, m.expectedX, 1e-3f) << m.speed.x;
        EXPECT_EQ(Platform::HasFlags(flags, Platform::CollisionFlags::Sides), m.sides) << m.speed.x;
    }
    // Into the wall: less than a tick's travel, touching at the side.
    const Vector3 before = ball.transform().Position();
    // A free tick at 120 would cover 120/60 = 2 units, but only about 1 is left before the wall,
    // so the move is cut short and reports a side contact.
    const Platform::CollisionFlags flags = ball.Move({120, 0, 0});
    EXPECT_LT(ball.transform().Position().x - before.x, 2.0f);
    EXPECT_TRUE(Platform::HasFlags(flags, Platform::CollisionFlags::Sides));
}

} // namespace
} // namespace Vantrel::Engine::Testing
