/*
 * Lets a runner latch on a wire, ends the swing in several ways and checks what follows: boost,
 * jump count, shake, text, drawn range and rope. Latched brings the runner into the swing,
 * PutHookAt sets the angle that decides on a boost, and the tests then work the button and step
 * until the state turns. Listeners and recorders gather the side effects, so they must exist
 * before the steps that cause them. The last tests use their own set-up for blocks that drop when
 * hooked and for a button read through a key binding.
 */
#include "hero/input/InputController.h"
#include "items/boost/BoostTrigger.h"
#include "levelobjects/blocks/TouchDropBlock.h"
#include "match/core/levelobjects/blocks/TouchDropBlockEvent.h"
#include "match/core/modes/IHapticAndCameraShakeManager.h"
#include "match/core/session/input/InputPlayerActions.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/anim/AnimatorController.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/math/Mathf.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/InputBinding.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ShapeList.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "tests/items/wire/WireTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;

// Registration lasts as long as the object, so the bus is not left with a listener that is gone.
// Other texts pass unrecorded: an empty list means that no "WireBoost" text was shown, not that
// the bus was silent.
class WorldTexts final : public Platform::EventListener<UI::WorldEffectTextUIEvent>
{
public:
    std::vector<UI::WorldEffectTextUIEvent> shown;
    WorldTexts() { Platform::EventBus::Register<UI::WorldEffectTextUIEvent>(*this); }
    ~WorldTexts() override { Platform::EventBus::Unregister<UI::WorldEffectTextUIEvent>(*this); }
    void OnEvent(const UI::WorldEffectTextUIEvent& event) override
    {
        if (event.EventType == UI::WorldEffectTextUIEvent::E::Show && event.Text == "WireBoost")
        {
            shown.push_back(event);
        }
    }
};

// Keeps the index of each StartDrop event in order of arrival, repeats included. Comparing the
// list with a single index therefore also proves that the block was told only once.
class DropRequests final : public Platform::EventListener<LevelObjects::TouchDropBlockEvent>
{
public:
    std::vector<int> started;
    DropRequests() { Platform::EventBus::Register<LevelObjects::TouchDropBlockEvent>(*this); }
    ~DropRequests() override { Platform::EventBus::Unregister<LevelObjects::TouchDropBlockEvent>(*this); }
    void OnEvent(const LevelObjects::TouchDropBlockEvent& event) override
    {
        if (event.EventType == LevelObjects::TouchDropBlockEvent::E::StartDrop)
        {
            started.push_back(event.Index);
        }
    }
};

// Notes each trigger in order instead of playing it, so a test can check both which effect was
// asked for and how often.
class RecordingShakes final : public IHapticAndCameraShakeManager
{
public:
    std::vector<HapticTriggerEvent> played;
    void Execute(HapticTriggerEvent triggerEvent) override { played.push_back(triggerEvent); }
};

// A host's runner latched on a "WireArea" ceiling five units above its hand, high above any floor.
class WireReleaseTest : public WireRunners, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        WireRunners::SetUp();
        // The manager is reached through a shared pointer, so the recorder has to be set before
        // any runner can trigger a shake.
        IHapticAndCameraShakeManager::SetInstance(&shakes);
    }
    void TearDown() override
    {
        // The recorder is a member of the fixture and dies with it, so the shared pointer is
        // cleared first.
        IHapticAndCameraShakeManager::SetInstance(nullptr);
        WireRunners::TearDown();
    }

    // Returns with the button still held, so the swing goes on with each further step until the
    // test lets go or cancels. Call it once per test, as it starts the host peer and adds the
    // ceiling.
    VTHeroController& Latched(bool facingRight)
    {
        NetworkRunner& host = StartPeer(GameMode::Host);
        _host = &host;
        VTHeroController& runner = SpawnRunner(host, host.LocalPlayer(), 0.0f, facingRight, {&host});
        runner.transform().SetPosition({0.0f, 30.0f, 0.0f});
        // The ceiling is measured from the hand, so the runner has to be at its height of 30
        // before this line.
        _ceiling = &AddWireCeiling(Wire(runner).HandPosition().y + 5.0f, -30.0f, 30.0f);
        player.wireHeld = true;
        // An ASSERT needs a function that returns void, so a latch that fails is reported here and
        // the test still runs on.
        EXPECT_TRUE(StepUntilState(runner, WireStates::HookedWire, 60));
        return runner;
    }

    // Moves the hook so that the line from hand to hook has the direction angle `e` (mirrored facing -x),
    // three units long, keeping the swing's record consistent with it.
    static void PutHookAt(VTHeroController& runner, float e)
    {
        const WireAbility& wire = Wire(runner);
        const float f = runner.transform().Forward().x > 0.0f ? 1.0f : -1.0f;
        const float radians = e * Platform::Mathf::Deg2Rad;
        const Vector3 hand = wire.HandPosition();
        WireAbilityNetworkState& state = WireState(runner);
        WireAbilityData data = state.NetworkedAbilityData.Get();
        // For e = 52 the hook lies about 1.85 along x and 2.36 up from the hand; facing -x, the
        // 1.85 becomes -1.85 and the height stays. The same e thus means the same swing for both
        // facings.
        data.HookedPosition = hand + Vector3(f * std::cos(radians), std::sin(radians), 0.0f) * 3.0f;
        const Vector3 at = runner.transform().Position();
        data.Position = Vector3(at.x, at.y, 0.0f);
        // Distance and angle are taken from the hook to the body's position, not to the hand. With
        // the body below the hook the angle is negative: straight below gives -90.
        const Vector3 out = data.Position - data.HookedPosition;
        data.HookedDistance = out.Magnitude();
        data.TotalAngle = std::atan2(out.y, out.x) * Platform::Mathf::Rad2Deg;
        // The record was changed as a local copy, so nothing takes effect until it is assigned
        // back as a whole.
        state.NetworkedAbilityData = data;
    }

    NetworkRunner* _host = nullptr;
    Platform::GameObject* _ceiling = nullptr;
    RecordingShakes shakes;
    WorldTexts texts;
};

TEST_P(WireReleaseTest, TheBoostWindowsAreTheDirectionAnglesFromHandToHookMirroredForEitherFacing)
{
    VTHeroController& runner = Latched(GetParam());
    player.wireHeld = false;
    // With the wire ready and no step between the cases, no swing moves the hook record, and each
    // angle is judged exactly as it was put.
    Step(3);
    ASSERT_EQ(Wire(runner).State(), WireStates::Ready);
    const auto& w = Wire(runner).BoostAngle();
    // The four numbers are two pairs of start and end: 15 to 30 and 45 to 60 degrees.
    ASSERT_EQ((std::vector<float>{w.begin(), w.end()}), (std::vector<float>{15, 30, 45, 60}));
    // The cases lie close to both sides of most window edges, not on them, so rounding in the
    // angle cannot tip a result. 90 is a hook straight above the hand, and 135 is one behind the
    // runner.
    const struct
    {
        float e;
        bool valid;
    } cases[] = {{10, false}, {16, true}, {29, true},  {31, false}, {40, false},
                 {46, true},  {59, true}, {61, false}, {90, false}, {135, false}};
    for (const auto& c : cases)
    {
        PutHookAt(runner, c.e);
        EXPECT_EQ(Wire(runner).ValidWireBoost(), c.valid) << "e = " << c.e;
    }
}

TEST_P(WireReleaseTest, LettingGoInsideAWindowBoostsWithTheSignsOfTheVelocityAndLeavesOneAirJump)
{
    VTHeroController& runner = Latched(GetParam());
    // 52 lies 7 and 8 degrees from the edges of the second window, which leaves room for the swing
    // to move before the release is handled.
    PutHookAt(runner, 52.0f);
    player.wireHeld = false;
    ASSERT_TRUE(StepUntilState(runner, WireStates::Ready, 5));
    // Copied before any further step, because the signs expected below come from the direction of
    // the swing that has just ended.
    const WireAbilityData last = Wire(runner).Data();

    ASSERT_EQ(boosts.calls.size(), 1u);
    const RecordingBoosts::Call& boost = boosts.calls.front();
    EXPECT_EQ(boost.agent, static_cast<IAgent*>(&runner));
    EXPECT_EQ(boost.kind, Item::BoostKindType::WireBoost);
    // The size is fixed at 6 and 8 and only the signs follow the swing; a zero component counts as
    // positive. A direction of (-0.8, 0.6) gives (-6, 8).
    EXPECT_FLOAT_EQ(boost.velocity.x, last.Direction.x >= 0.0f ? 6.0f : -6.0f);
    EXPECT_FLOAT_EQ(boost.velocity.y, last.Direction.y >= 0.0f ? 8.0f : -8.0f);
    EXPECT_EQ(boost.velocity.z, 0.0f);
    EXPECT_EQ(boost.angle, 0.0f);
    EXPECT_EQ(shakes.played, std::vector<HapticTriggerEvent>{HapticTriggerEvent::WireBoost});

    HeroMovementController& movement = Movement(runner);
    EXPECT_EQ(movement.JumpedCount.Get(), 1) << "one jump is left in the air";
    EXPECT_FALSE(movement.IsForcedMovement.Get());
    EXPECT_EQ(movement.AutoRunDirection.x, movement.Velocity.Get().x >= 0.0f ? 1.0f : -1.0f);
    EXPECT_NE(runner.MovementState(), ObjectStates::MovementStates::HookingWire);

    // The raised flag shows the text once, then comes down with the next tick of the ready wire.
    Step(3);
    ASSERT_EQ(texts.shown.size(), 1u);
    EXPECT_EQ(texts.shown.front().Colour, Platform::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(texts.shown.front().Duration, 1.0f);
    EXPECT_FALSE(Wire(runner).ActiveWireBoost());
    // Still one call: the ticks after the release do not repeat the boost.
    EXPECT_EQ(boosts.calls.size(), 1u);
}

// The three releases share one set of recorders that is not cleared in between, so the empty lists
// at the end speak for all of them.
TEST_P(WireReleaseTest, ReleasesOutsideTheWindowsByTheSwingLimitOrByACancelGiveNoBoost)
{
    VTHeroController& runner = Latched(GetParam());
    // Let go outside the windows.
    PutHookAt(runner, 40.0f);
    player.wireHeld = false;
    ASSERT_TRUE(StepUntilState(runner, WireStates::Ready, 5));
    EXPECT_EQ(Movement(runner).JumpedCount.Get(), 1);

    // Held until the swing passes the maximum angle, the wire lets go by itself.
    runner.transform().SetPosition({0.0f, 30.0f, 0.0f});
    // The swing has carried the runner away, so it is put back first and the ceiling is then
    // placed from its hand.
    _ceiling->transform().SetPosition({0.0f, Wire(runner).HandPosition().y + 5.5f, 0.0f});
    player.wireHeld = true;
    ASSERT_TRUE(StepUntilState(runner, WireStates::HookedWire, 60));
    const std::int32_t latched = Wire(runner).Data().StartTick;
    // The button stays down here, so no release of it can end the swing. A new StartTick shows
    // that the latched swing is over.
    ASSERT_TRUE(StepUntil([&] { return Wire(runner).Data().StartTick != latched; }, 240) >= 0)
        << "the swing ends at the maximum angle";
    EXPECT_TRUE(boosts.calls.empty());

    // A cancel that is no release of the button (a skill, a status effect, a collision).
    player.wireHeld = false;
    Step(2);
    runner.transform().SetPosition({0.0f, 30.0f, 0.0f});
    _ceiling->transform().SetPosition({0.0f, Wire(runner).HandPosition().y + 5.5f, 0.0f});
    player.wireHeld = true;
    ASSERT_TRUE(StepUntilState(runner, WireStates::HookedWire, 60));
    PutHookAt(runner, 52.0f);
    // Makes sure that the angle would allow a boost; otherwise the missing boost would say nothing
    // about the cancel.
    ASSERT_TRUE(Wire(runner).ValidWireBoost());
    // The button is still held and no step runs before the next check, so it is this call alone
    // that makes the wire ready.
    runner.CancelWire(false);
    EXPECT_EQ(Wire(runner).State(), WireStates::Ready);
    EXPECT_EQ(Movement(runner).JumpedCount.Get(), 1);
    // Gives a late boost or text a few ticks to appear before the lists are checked.
    Step(3);
    EXPECT_TRUE(boosts.calls.empty());
    EXPECT_TRUE(texts.shown.empty());
    EXPECT_TRUE(shakes.played.empty());
}

TEST_P(WireReleaseTest, TheBoostServiceAddsTheWireBoostToTheRunnersVelocityAndShowsItsVisual)
{
    // This test looks at the velocity that results and not at recorded calls, so BoostTrigger is
    // installed before the runner latches and lets go.
    Item::BoostTrigger::Install();
    VTHeroController& runner = Latched(GetParam());
    PutHookAt(runner, 52.0f);
    // One step with the hook in its new place, so that the velocity read below belongs to this
    // swing.
    Step();
    ASSERT_EQ(Wire(runner).State(), WireStates::HookedWire);
    const Vector3 swinging = Movement(runner).Velocity.Get();
    player.wireHeld = false;
    ASSERT_TRUE(StepUntilState(runner, WireStates::Ready, 5));
    const Vector3 boosted = Movement(runner).Velocity.Get();
    // The bound is 4 and not 6 because the velocity can also change in the ticks between the two
    // readings. A swing at 3 along x should come out near 9 and has to exceed 7.
    EXPECT_GT(std::fabs(boosted.x), std::fabs(swinging.x) + 4.0f)
        << "the boost's 6 along x, with the swing's sign";
    EXPECT_EQ(boosted.x > 0.0f, swinging.x > 0.0f);
    bool shown = false;
    const auto& entries = Movement(runner).BoostEffectParam;
    for (std::size_t i = 0; i < entries.Count(); ++i)
    {
        // The entry may stand anywhere in the list; one of the right kind is enough.
        shown = shown || entries.Get(i).Kind == Item::BoostKindType::WireBoost;
    }
    EXPECT_TRUE(shown) << "the wire boost's visual entry";
    Item::BoostTrigger::Uninstall();
}

TEST_P(WireReleaseTest, WhileLatchedTheOwnRunnerDrawsTheBoostRangeAndTheRopeRunsFromHandToHook)
{
    VTHeroController& runner = Latched(GetParam());
    Step(2);
    ASSERT_EQ(Wire(runner).State(), WireStates::HookedWire);
    const Vector3 hook = Wire(runner).Data().HookedPosition;
    const float s = runner.transform().Forward().x > 0.0f ? 1.0f : -1.0f;

    const Platform::ShapeList* shapes = Platform::ShapeList::Find(*_engine);
    ASSERT_NE(shapes, nullptr);
    // The checks below go by position in the list, so the count has to hold before any element is
    // read.
    ASSERT_EQ(shapes->Shapes().size(), 4u) << "a circle, a line and two arcs";
    const Platform::Shape& circle = shapes->Shapes()[0];
    EXPECT_EQ(circle.Kind, Platform::ShapeKind::Circle);
    EXPECT_EQ(circle.Center, hook);
    EXPECT_FLOAT_EQ(circle.Radius, WireAbility::WIRE_INDICATOR_RADIOUS);
    EXPECT_EQ(circle.Colour, Platform::Color(0, 1, 1, 1));
    const Platform::Shape& line = shapes->Shapes()[1];
    EXPECT_EQ(line.Colour, Platform::Color(1, 0, 0, 1));
    // The line points from the hook down at 45 degrees, against the runner's facing: facing +x it
    // ends about 1.41 to the left of the hook and 1.41 below it.
    EXPECT_NEAR(line.End.x - hook.x, -s * 2.0f * std::cos(Platform::Mathf::PI / 4.0f), 1e-4f);
    EXPECT_NEAR(line.End.y - hook.y, -2.0f * std::sin(Platform::Mathf::PI / 4.0f), 1e-4f);
    // The arcs from a0 to a1 and a2 to a3, the point of angle x at hook + 2 (-s cos(s x), -s sin(s x)).
    const float windows[2][2] = {{15.0f, 30.0f}, {45.0f, 60.0f}};
    for (int i = 0; i < 2; ++i)
    {
        const Platform::Shape& arc = shapes->Shapes()[static_cast<std::size_t>(2 + i)];
        EXPECT_EQ(arc.Kind, Platform::ShapeKind::SolidArc);
        EXPECT_EQ(arc.Colour, Platform::Color(0, 1, 0, 1));
        const std::vector<Vector3> fan = Platform::ShapeList::Points(arc);
        // The window's start is compared with the point at index 1, not 0, and its end with the
        // last point of the fan.
        for (const auto& [point, degrees] :
             {std::pair{fan[1], windows[i][0]}, std::pair{fan.back(), windows[i][1]}})
        {
            const float x = degrees * Platform::Mathf::Deg2Rad;
            // The cosine ignores the sign of its angle and the sine keeps it, so s mirrors x only.
            // For 15 degrees the point is (-1.93, -0.52) from the hook facing +x and (1.93, -0.52)
            // facing -x.
            EXPECT_NEAR(point.x - hook.x, 2.0f * -s * std::cos(s * x), 1e-3f) << degrees;
            EXPECT_NEAR(point.y - hook.y, 2.0f * -s * std::sin(s * x), 1e-3f) << degrees;
        }
    }

    // The rope: quality + 1 points from the hand to the hook, the wobble of the latch between them.
    const Platform::LineRenderer* rope =
        Wire(runner).Hook()->GetComponentInChildren<Platform::LineRenderer>(true);
    ASSERT_NE(rope, nullptr);
    EXPECT_TRUE(rope->Enabled());
    ASSERT_EQ(rope->PositionCount(), Wire(runner).RopeSpring().Quality() + 1);
    EXPECT_NEAR((rope->Positions().front() - Wire(runner).HandPosition()).Magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR((rope->Positions().back() - hook).Magnitude(), 0.0f, 1e-3f);

    // Let go, the wire hides its rope and draws no more range.
    player.wireHeld = false;
    ASSERT_TRUE(StepUntilState(runner, WireStates::Ready, 5));
    Step(2);
    // This reads the renderer found during the swing, so the release may switch the rope off but
    // must not destroy it.
    EXPECT_FALSE(rope->Enabled());
}

// Bool() runs each test of the fixture with false and true, which Latched takes as the facing; the
// lambda gives the two runs readable names.
INSTANTIATE_TEST_SUITE_P(BothFacings, WireReleaseTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FacingRight" : "FacingLeft"; });

TEST_F(WireRunners, AHookThatGrabsATouchDropBlockTellsItToDrop)
{
    // Listens before the shot, since the request is sent while the hook latches.
    DropRequests drops;
    NetworkRunner& host = StartPeer(GameMode::Host);
    VTHeroController& runner = SpawnRunner(host, host.LocalPlayer(), 0.0f, true, {&host});
    runner.transform().SetPosition({0.0f, 30.0f, 0.0f});
    const float bottom = Wire(runner).HandPosition().y + 5.0f;
    Platform::GameObject& block = Platform::GameObject::Create("TouchDropBlock");
    TouchDropBlock& dropBlock = block.AddComponent<TouchDropBlock>();
    dropBlock.SetIndex(7);
    Platform::GameObject& surface = AddWireCeiling(bottom, -30.0f, 30.0f);
    // The hook meets the surface, while the TouchDropBlock sits on its parent, so the block has to
    // be found from the child. Passing true keeps the surface where it was placed in the world.
    surface.transform().SetParent(&block.transform(), true);
    player.wireHeld = true;
    ASSERT_TRUE(StepUntilState(runner, WireStates::HookedWire, 60));
    EXPECT_EQ(drops.started, std::vector<int>{7});
}

// The shipped touch-drop block: its model is a "WireArea" surface, so a hook that grabs it starts its drop.
TEST_F(WireRunners, AHookThatGrabsTheShippedTouchDropBlockTellsItToDrop)
{
    DropRequests drops;
    NetworkRunner& host = StartPeer(GameMode::Host);
    VTHeroController& runner = SpawnRunner(host, host.LocalPlayer(), 0.0f, true, {&host});
    runner.transform().SetPosition({0.0f, 30.0f, 0.0f});
    const Vector3 hand = Wire(runner).HandPosition();
    // The block's animator controller, loaded as the start-up loads it, so the prefab builds at once.
    auto controller = _content->LoadAssetAsync<Platform::AnimatorController>(
        Platform::Content::ContentKey("animators/levelobjects/TouchDropBlock"));
    // The load is finished here, before the prefab is built from it, and the handle is released
    // only at the end of the test.
    controller.WaitForCompletion();
    ASSERT_TRUE(controller.Succeeded()) << controller.Error();
    Platform::GameObject* block = Platform::PrefabRegistry::Instantiate("levelobjects/TouchDropBlock");
    ASSERT_NE(block, nullptr);
    // Where the shot crosses one unit above the hand plus half a cell: the block's underside is on its line.
    const float rise = 3.0f;
    const float radians = Wire(runner).ShootAngle() * Platform::Mathf::Deg2Rad;
    // A line that leaves the hand at angle a is 3 units up after 3 / tan(a) along x; at 45 degrees
    // that would be 3. The centre goes half a unit higher, which puts the underside at that point.
    block->transform().SetPosition({hand.x + rise / std::tan(radians), hand.y + rise + 0.5f, 0.0f});
    block->GetComponent<TouchDropBlock>()->SetIndex(4);
    player.wireHeld = true;
    ASSERT_TRUE(StepUntilState(runner, WireStates::HookedWire, 60));
    // The height shows which face was hit: a hook on the block's side would be above the
    // underside.
    EXPECT_NEAR(Wire(runner).Data().HookedPosition.y, hand.y + rise, 0.01f)
        << "held by the block's underside";
    EXPECT_EQ(drops.started, std::vector<int>{4});
    controller.Release();
}

// The wire button as the runner's own input controller reads it: held, it keeps the wire; let go, it lets go.
TEST_F(WireRunners, TheOwnInputControllerHoldsTheWireWhileItsButtonIsDown)
{
    NetworkRunner& host = StartRunner(GameMode::Host, true);
    const PlayerRef owner = host.LocalPlayer();
    AddPlayer(owner, 1, 101, 1);
    Platform::GameObject& point = Platform::GameObject::Create("SpawnPoint");
    point.Transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    SpawnSpawner(host).SpawnHero(1, 101, owner, &point.Transform());
    ASSERT_GE(StepUntil([&] { return RunnerOf(host, owner) != nullptr; }), 0);
    VTHeroController& runner = *RunnerOf(host, owner);
    Step(10);
    InputController& input = *runner.GetComponent<InputController>();
    ASSERT_NE(input.PlayerActions(), nullptr);
    Platform::InputActionMap& map = *input.PlayerActions()->asset().FindActionMap("Player");
    // The binding is added while the map is off, and the key is pressed only after the map is on
    // again.
    map.Disable();
    Platform::InputBinding key;
    key.name = "wire key";
    key.id = "wire-key";
    // The path names the key pressed below, and the action ties it to the wire. player.wireHeld is
    // not set in this test, so the hold comes from the key alone.
    key.path = "<Keyboard>/k";
    key.action = "Wire";
    map.AddBinding(key);
    map.Enable();
    runner.transform().SetPosition({0.0f, 30.0f, 0.0f});
    AddWireCeiling(Wire(runner).HandPosition().y + 5.0f, -30.0f, 30.0f);

    Platform::InputSystem::Of(*_engine).PressKey(Platform::KeyCode::K);
    ASSERT_TRUE(StepUntilState(runner, WireStates::HookedWire, 60))
        << "the held button keeps the flying hook";
    Step(3);
    EXPECT_EQ(Wire(runner).State(), WireStates::HookedWire) << "and the swing";
    Platform::InputSystem::Of(*_engine).ReleaseKey(Platform::KeyCode::K);
    ASSERT_TRUE(StepUntilState(runner, WireStates::Ready, 5)) << "let go, the wire lets go";
    // Further ticks with the key up show that the wire stays ready and does not shoot again.
    Step(5);
    EXPECT_EQ(Wire(runner).State(), WireStates::Ready);
}

} // namespace
} // namespace Vantrel::Engine::Testing
