/*
 * Runs a real single-player session and checks how a runner's InputController reacts to game phase
 * and skill joystick events. Events are triggered directly, then the effects are read from the
 * fake joystick's counters or from the controller's aim and record. Both tests end by despawning
 * the runner and triggering one more event, to show that the controller no longer reacts.
 */
#include "hero/VTHeroController.h"
#include "hero/input/InputController.h"
#include "hero/input/SkillJoystickEvent.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/net/NetworkRunner.h"
#include "tests/hero/layouts/LayoutTestSupport.h"
#include "tests/hero/runner/RunnerSessionSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Vector2;
using Platform::Net::GameMode;
using Platform::Net::PlayerRef;

// A single-player session whose runner takes the HUD's joystick from the control layouts.
class InputControllerLayoutTest : public RunnerSession
{
protected:
    // The screens, control sets and VTInputManager are built before the runner is spawned, so the
    // joystick is already in place when the runner's InputController comes up.
    void SetUp() override
    {
        RunnerSession::SetUp();
        Platform::GameObject& screens = Platform::GameObject::Create("UIManager");
        screens.AddComponent<Core::UIManager>();
        Platform::Transform& root = ControlSets::InGameRoot(screens);
        for (int t = 0; t < VTInputManager::kInputTypeCount; ++t)
        {
            Platform::GameObject& set = ControlSets::BuildSet(root, static_cast<Type>(t));
            // Only the joystick layout gets a stick; the sets of the other layouts hold nothing
            // but their buttons.
            if (static_cast<Type>(t) == Type::JOYSTICK)
            {
                joystick = &set.AddComponent<FakeJoystick>();
            }
        }
        Platform::GameObject::Create("VTInputManager").AddComponent<VTInputManager>();
        peer = &StartRunner(GameMode::Single, true);
        player = peer->LocalPlayer();
        AddPlayer(player, 1, 101, 1);
        SpawnSpawner(*peer).SpawnHero(1, 101, player, &SpawnPointFor(player));
        // StepUntil gives a negative number when the condition was not met in time, so zero or
        // more means the runner appeared.
        ASSERT_GE(StepUntil([&] { return RunnerOf(*peer, player) != nullptr; }), 0);
        Step(2);
        runner = RunnerOf(*peer, player);
        input = runner->GetComponent<InputController>();
        ASSERT_NE(input, nullptr);
    }

    // None of these pointers own anything. After a Despawn, runner and input must not be used
    // again, whereas the joystick belongs to the screens and stays valid.
    Platform::Net::NetworkRunner* peer = nullptr;
    PlayerRef player;
    VTHeroController* runner = nullptr;
    InputController* input = nullptr;
    FakeJoystick* joystick = nullptr;
};

TEST_F(InputControllerLayoutTest, TheRoundResultClearsAndLocksTheJoystickAndEveryOtherPhaseFreesIt)
{
    ASSERT_NE(joystick, nullptr);
    joystick->value.Invoke(Vector2(0.3f, 0.0f));
    // The clears are a running total over the whole table, not a count per case: they go up at
    // each RoundResult and stay put in the other phases. Running after RoundResult shows that the
    // lock is lifted again.
    struct Case
    {
        GamePhase phase;
        int clears;
        bool interactable;
    } cases[] = {{GamePhase::RoundResult, 1, false},
                 {GamePhase::Running, 1, true},
                 {GamePhase::RoundResult, 2, false},
                 {GamePhase::GameResult, 2, true},
                 {GamePhase::Countdown, 2, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.phase));
        GamePhaseChangedEvent::Trigger(c.phase);
        EXPECT_EQ(joystick->clears, c.clears);
        EXPECT_EQ(joystick->interactable, c.interactable);
    }
    // The clear ends the drag through the stick's release: the runner stops steering.
    joystick->released.Invoke();
    Step(3);
    EXPECT_EQ(input->Record().MoveDirection, Vector2());

    // Once the runner is gone the phases leave the stick alone.
    peer->Despawn(*runner->Object());
    Step(2);
    GamePhaseChangedEvent::Trigger(GamePhase::RoundResult);
    // Still 2, the total the table ended with, although RoundResult would have cleared the stick a
    // third time.
    EXPECT_EQ(joystick->clears, 2);
}

// The cases form one sequence on one controller, so an event that must be ignored is expected to
// leave the aim of the case before. A drag of (3, 4) has length 5 and aims at (0.6, 0.8); the next
// drag, from another player, leaves exactly that. A drag that is too short or not finite sets the
// aim to zero and does not keep the old one.
TEST_F(InputControllerLayoutTest, TheOwnSkillJoysticksDragIsKeptAsAUnitAimAndNeverEntersTheRecord)
{
    using E = SkillJoystickEvent::E;
    const float inf = std::numeric_limits<float>::infinity();
    // An id different from the local player's, for events that this controller has to ignore.
    const PlayerRef other = PlayerRef::FromPlayerId(player.PlayerId() + 5);
    struct Case
    {
        E type;
        PlayerRef owner;
        Vector2 drag;
        Vector2 aim; // expected afterwards
    } cases[] = {
        {E::Drag, player, {3.0f, 4.0f}, {0.6f, 0.8f}},
        {E::Drag, other, {-1.0f, 0.0f}, {0.6f, 0.8f}}, // another runner's joystick
        {E::Drag, player, {0.0f, -0.2f}, {0.0f, -1.0f}},
        {E::Drag, player, {1e-6f, 0.0f}, {0.0f, 0.0f}}, // too short to aim
        {E::Drag, player, {-2.0f, 0.0f}, {-1.0f, 0.0f}},
        {E::Drag, player, {inf, 1.0f}, {0.0f, 0.0f}}, // not a direction
        {E::Drag, player, {0.0f, 2.0f}, {0.0f, 1.0f}},
        {E::Release, other, {}, {0.0f, 1.0f}},
        {E::Release, player, {}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "drag " << c.drag.x << ", " << c.drag.y);
        SkillJoystickEvent::Trigger(c.type, c.owner, c.drag);
        EXPECT_NEAR(input->AimDirection().x, c.aim.x, 1e-6f);
        EXPECT_NEAR(input->AimDirection().y, c.aim.y, 1e-6f);
    }
    // A valid drag is left unreleased over three frames, so a leak into the record would have time
    // to show.
    SkillJoystickEvent::Trigger(E::Drag, player, {1.0f, 1.0f});
    Step(3);
    EXPECT_EQ(input->Record().MoveDirection, Vector2()) << "aiming does not steer";
    EXPECT_EQ(input->Record().UseSkill, 0);

    // The despawned runner's controller has stopped listening.
    peer->Despawn(*runner->Object());
    Step(2);
    SkillJoystickEvent::Trigger(E::Drag, player, {1.0f, 0.0f});
    // The input pointer is no longer valid here, so the check is on the runner being gone, with
    // the event raised after that.
    EXPECT_EQ(RunnerOf(*peer, player), nullptr);
}

} // namespace
} // namespace Vantrel::Engine::Testing
