/*
 * Sets up a GameplayInputBuilder by hand and checks the GameplayInput record that Build makes from
 * it. Input arrives in two ways: the stick and cached presses are put into the builder beforehand,
 * while layout, tick, auto-run, direction button and swipe come with each Build call in Sources. A
 * press is stored as the tick of the record it entered, so the tests compare tick numbers and not
 * flags. The stick and the press ticks carry over from one Build to the next, which is why table
 * cases start with a fresh builder and the tests about sequences keep one.
 */
#include "hero/input/GameplayInputBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

using Platform::Vector2;
using InputType = GameplayInputBuilder::InputType;

// Sources for a controllable runner on the given layout; the other fields keep their defaults, so
// a test sets only those it is about. The default tick is 1 because a press field of 0 stands for
// no press at all.
GameplayInputBuilder::Sources Active(InputType type, std::int32_t tick = 1)
{
    GameplayInputBuilder::Sources sources;
    sources.active = true;
    sources.inputType = type;
    sources.tick = tick;
    return sources;
}

// The record keeps the normalised x and does not round it to a full step: 0.05 along x becomes 1,
// but a stick at 59 degrees gives about 0.515. Lengths near zero and NaN must come out as rest and
// not reach the record.
TEST(GameplayInputBuilderTest, TheStickIsNormalisedBeforeThePerAxisMinimum)
{
    struct Case
    {
        const char* name;
        Vector2 stick;
        float expectX;
    };
    // The x part of a unit vector at 60 degrees is 0.5. The case just beyond takes x = 0.5 * 0.99
    // = 0.495 and y = 0.866, whose length is about 0.9975, so x normalises to about 0.496 and is
    // dropped, while 59 degrees (1.0297 radians) leaves 0.515 and passes.
    const float sin60 = std::sin(60.0f * 3.14159265f / 180.0f);
    const float cos60 = std::cos(60.0f * 3.14159265f / 180.0f);
    for (const Case& c : std::vector<Case>{
             {"small deflection right steers fully", Vector2(0.05f, 0.0f), 1.0f},
             {"full deflection left", Vector2(-1.0f, 0.0f), -1.0f},
             {"59 degrees up still steers", Vector2(std::cos(1.0297f), std::sin(1.0297f)), std::cos(1.0297f)},
             {"more than 60 degrees up does not", Vector2(cos60 * 0.99f, sin60), 0.0f},
             {"straight up does not", Vector2(0.0f, 0.3f), 0.0f},
             {"below the least length is rest", Vector2(1e-6f, 0.0f), 0.0f},
             {"a NaN stick is rest", Vector2(std::numeric_limits<float>::quiet_NaN(), 0.0f), 0.0f},
         })
    {
        SCOPED_TRACE(c.name);
        GameplayInputBuilder builder;
        builder.SetJoystickMovement(c.stick);
        const GameplayInput& record = builder.Build(Active(InputType::JOYSTICK));
        EXPECT_NEAR(record.MoveDirection.x, c.expectX, 1e-5f);
        EXPECT_EQ(record.MoveDirection.y, 0.0f) << "sticks steer along x only";
        EXPECT_FALSE(record.AutoRun);
    }
}

// Steering is judged as in the plain joystick layout: (0.1, 1) normalises to an x of about 0.1,
// too little to turn the runner. A turn snaps to a whole step, so (0.7, 0.1) gives exactly (1, 0).
TEST(GameplayInputBuilderTest, AutoRunKeepsOrTurnsTheAutoRunDirection)
{
    struct Case
    {
        const char* name;
        Vector2 start;
        Vector2 stick;
        Vector2 expected;
    };
    for (const Case& c : std::vector<Case>{
             {"no steering keeps the direction", Vector2(1.0f, 0.0f), Vector2(), Vector2(1.0f, 0.0f)},
             {"no steering keeps the left direction", Vector2(-1.0f, 0.0f), Vector2(), Vector2(-1.0f, 0.0f)},
             {"steering left turns it", Vector2(1.0f, 0.0f), Vector2(-0.2f, 0.0f), Vector2(-1.0f, 0.0f)},
             {"steering right turns it", Vector2(-1.0f, 0.0f), Vector2(0.7f, 0.1f), Vector2(1.0f, 0.0f)},
             {"steering mostly up keeps it", Vector2(-1.0f, 0.0f), Vector2(0.1f, 1.0f), Vector2(-1.0f, 0.0f)},
         })
    {
        SCOPED_TRACE(c.name);
        GameplayInputBuilder builder;
        Vector2 autoRun = c.start;
        auto sources = Active(InputType::JOYSTICK_AUTORUN);
        sources.autoRunning = true;
        // Passed by pointer because Build writes a turn back into it; the variable must outlive
        // the call. The record and this variable must agree afterwards.
        sources.autoRunDirection = &autoRun;
        builder.SetJoystickMovement(c.stick);
        const GameplayInput& record = builder.Build(sources);
        EXPECT_TRUE(record.AutoRun);
        EXPECT_EQ(autoRun, c.expected);
        EXPECT_EQ(record.MoveDirection, c.expected);
    }
}

// The button is added to the stick's direction without a clamp, so both pointing right give 1 + 1
// = 2. Layouts that do not use the button ignore it even when a value is supplied.
TEST(GameplayInputBuilderTest, TheDirectionButtonAddsOnItsLayoutsOnly)
{
    struct Case
    {
        InputType type;
        Vector2 stick;
        // nullopt means that no direction button is giving a direction.
        std::optional<Vector2> button;
        float expectX;
    };
    for (const Case& c : std::vector<Case>{
             {InputType::DIRECTION_BUTTONS, Vector2(), Vector2(-1.0f, 0.0f), -1.0f},
             {InputType::DIRECTION_BUTTONS, Vector2(1.0f, 0.0f), Vector2(1.0f, 0.0f), 2.0f},
             {InputType::JOYSTICK_AUTORUN, Vector2(), Vector2(1.0f, 0.0f), 1.0f},
             {InputType::JOYSTICK, Vector2(), Vector2(1.0f, 0.0f), 0.0f},
             {InputType::SIX_BUTTONS, Vector2(), Vector2(1.0f, 0.0f), 0.0f},
             {InputType::DIRECTION_BUTTONS, Vector2(-1.0f, 0.0f), std::nullopt, -1.0f},
         })
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        GameplayInputBuilder builder;
        auto sources = Active(c.type);
        sources.directionButton = c.button;
        builder.SetJoystickMovement(c.stick);
        EXPECT_EQ(builder.Build(sources).MoveDirection, Vector2(c.expectX, 0.0f));
    }
}

TEST(GameplayInputBuilderTest, OnTheTouchLayoutASwipeGivesOnePressAndSteers)
{
    // One builder serves all steps, since a swipe counts as a press only by comparison with the
    // swipe of the record before.
    GameplayInputBuilder builder;
    builder.SetJoystickMovement(Vector2(1.0f, 0.0f)); // the stick is not read on the touch layout
    auto sources = Active(InputType::TOUCH, 10);
    EXPECT_EQ(builder.Build(sources).MoveDirection, Vector2());

    struct Step
    {
        Vector2 swipe;
        std::int32_t jump;
        std::int32_t slide;
        float steer;
    };
    // The steps run at ticks 11 to 17. The fourth is at tick 14, hence the slide stamp 14, and the
    // fifth goes from down to up without a lift in between and still stamps a jump at 15. The last
    // two steer and leave both stamps alone; a swipe of 0.4 along x steers fully.
    const std::vector<Step> steps = {
        {Vector2(0.0f, 1.0f), 11, 0, 0.0f},   // swipe up: a jump
        {Vector2(0.0f, 1.0f), 11, 0, 0.0f},   // the finger held: no second jump
        {Vector2(), 11, 0, 0.0f},             // lifted
        {Vector2(0.0f, -1.0f), 11, 14, 0.0f}, // swipe down: a slide
        {Vector2(0.0f, 1.0f), 15, 14, 0.0f},  // straight up again: a jump
        {Vector2(-1.0f, 0.0f), 15, 14, -1.0f},
        {Vector2(0.4f, 0.0f), 15, 14, 1.0f},
    };
    std::int32_t tick = 11;
    for (const Step& s : steps)
    {
        SCOPED_TRACE(tick);
        sources.tick = tick++;
        sources.swipe = s.swipe;
        const GameplayInput& record = builder.Build(sources);
        EXPECT_EQ(record.Jump, s.jump);
        EXPECT_EQ(record.Slide, s.slide);
        EXPECT_EQ(record.MoveDirection, Vector2(s.steer, 0.0f));
    }
}

TEST(GameplayInputBuilderTest, EachCachedPressEntersOneRecordAndKeepsItsTick)
{
    struct Case
    {
        GameplayAction action;
        // Points to the record field in which this action's tick is expected, so one loop body can
        // check every action.
        std::int32_t GameplayInput::*field;
    };
    for (const Case& c : std::vector<Case>{
             {GameplayAction::ToggleReady, &GameplayInput::ToggleReady},
             {GameplayAction::SwitchDirection, &GameplayInput::SwitchDirection},
             {GameplayAction::Jump, &GameplayInput::Jump},
             {GameplayAction::Slide, &GameplayInput::Slide},
             {GameplayAction::Wire, &GameplayInput::Wire},
             {GameplayAction::UseSkill, &GameplayInput::UseSkill},
             {GameplayAction::UseItem, &GameplayInput::UseItem},
         })
    {
        SCOPED_TRACE(static_cast<int>(c.action));
        GameplayInputBuilder builder;
        builder.CachePress(c.action);
        builder.CachePress(c.action); // twice between two records is one press
        // Held by value, so that the earlier records stay as they were while later Build calls
        // run.
        const GameplayInput first = builder.Build(Active(InputType::JOYSTICK, 40));
        EXPECT_EQ(first.*c.field, 40);
        const GameplayInput second = builder.Build(Active(InputType::JOYSTICK, 41));
        EXPECT_EQ(second.*c.field, 40) << "kept until the next press";
        // The second record has a later tick but no new press, and that alone does not make it
        // newer.
        EXPECT_FALSE(second.IsNewerThan(first));
        builder.CachePress(c.action);
        const GameplayInput third = builder.Build(Active(InputType::JOYSTICK, 42));
        EXPECT_EQ(third.*c.field, 42);
        // The press is found by comparing two records: 42 here against 40 in the second one.
        EXPECT_TRUE(third.WasPressed(c.action, second));
    }
    // A new builder, outside the loop, for the one action that CachePress does not keep.
    GameplayInputBuilder builder;
    builder.CachePress(GameplayAction::AutoRun);
    EXPECT_FALSE(builder.PressCached(GameplayAction::AutoRun)) << "auto-run is a switch, not a press";
}

// The first Build runs while the runner is active and takes in the stick, the jump and auto-run.
// The second differs only in the active flag, so whatever is missing from its record was cleared
// by that flag, including the jump tick that would otherwise be kept.
TEST(GameplayInputBuilderTest, AnInactiveRunnerSendsAnEmptyRecordAndForgetsTheStick)
{
    GameplayInputBuilder builder;
    builder.SetJoystickMovement(Vector2(1.0f, 0.0f));
    builder.CachePress(GameplayAction::Jump);
    Vector2 autoRun(1.0f, 0.0f);
    auto sources = Active(InputType::JOYSTICK_AUTORUN, 7);
    sources.autoRunning = true;
    sources.autoRunDirection = &autoRun;
    builder.Build(sources);
    sources.active = false;
    const GameplayInput& record = builder.Build(sources);
    EXPECT_EQ(record.MoveDirection, Vector2());
    EXPECT_FALSE(record.AutoRun);
    EXPECT_EQ(record.Jump, 0);
    // The stick is forgotten in the builder too, so it has to report again before the runner
    // steers once more.
    EXPECT_EQ(builder.MoveDelta(), Vector2());
}

} // namespace
} // namespace Vantrel::Engine
