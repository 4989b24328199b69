/*
 * Checks how queued input events become per-frame state. The fixture's tests put events on the
 * InputSystem of their own engine, step that engine and read the outcome through the static Input
 * functions, which answer for the current system. A step takes events in order but stops at one
 * that would hide an earlier change, such as a release right after its press, and leaves the rest
 * for the next step. The last two tests do without the fixture, so that they decide themselves
 * whether an engine exists and which one is current.
 */
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include <optional>

namespace Vantrel::Platform
{
namespace
{

class InputSystemTest : public ::testing::Test
{
protected:
    Engine engine;
    // Initialised from engine, so it must stay declared after it.
    InputSystem& input = InputSystem::Of(engine);

    void Step() { engine.Step(1.0f / 60.0f); }
};

TEST_F(InputSystemTest, KeyPressShowsDownOnceThenHeldThenUp)
{
    input.PressKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "nothing changes before the next frame";
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::AnyKeyDown());
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    input.ReleaseKey(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputSystemTest, TapSpreadsPressAndReleaseOverTwoFrames)
{
    // One call queues both the press and the release. Taken in a single frame they would cancel
    // out and no reader would see the key, so the release stays pending for the second step.
    input.TapKey(KeyCode::Return);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_TRUE(input.HasPendingEvents());
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(input.HasPendingEvents());
}

TEST_F(InputSystemTest, KeysSeenDuringUpdateOfTheFrame)
{
    // Behaviours read the frame's state in Update, after the input stage.
    std::optional<bool> seen;
    // Runs inside Step. The optional tells a callback that never ran (empty) from one that ran and
    // read false.
    HookHandle probe =
        engine.AddStageCallback(FrameStage::Tasks, [&] { seen = Input::GetKeyDown(KeyCode::A); });
    input.PressKey(KeyCode::A);
    Step();
    ASSERT_TRUE(seen.has_value());
    EXPECT_TRUE(*seen);
}

TEST_F(InputSystemTest, MouseButtonsAndMovesKeepTheirOrder)
{
    // The first frame takes this move and the press, the second frame the other move and the
    // release. Merging both moves would report the click at (30, 40) instead of (10, 20).
    input.MoveMouse({10, 20});
    input.PressMouseButton(0);
    input.MoveMouse({30, 40}); // follows a button change: next frame
    input.ReleaseMouseButton(0);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    EXPECT_EQ(Input::MousePosition(), Vector3(10, 20, 0));
    Step();
    EXPECT_EQ(Input::MousePosition(), Vector3(30, 40, 0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputSystemTest, ConsecutiveMovesAndScrollsMerge)
{
    // Moves replace each other, so the last position wins, while scrolls add up: 1 + 2 = 3.
    // Nothing is left for a second frame.
    input.MoveMouse({1, 1});
    input.MoveMouse({5, 6});
    input.ScrollMouse({0, 1});
    input.ScrollMouse({0, 2});
    Step();
    EXPECT_EQ(Input::MousePosition(), Vector3(5, 6, 0));
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 3));
    EXPECT_FALSE(input.HasPendingEvents());
    Step();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0)) << "scrolling is per frame";
}

TEST_F(InputSystemTest, TouchGoesThroughItsPhases)
{
    // Four events fill three frames: the begin, the two moves together, then the end.
    input.BeginTouch(3, {100, 100});
    input.MoveTouch(3, {110, 95});
    input.MoveTouch(3, {120, 90});
    input.EndTouch(3);

    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 100));

    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(120, 90));
    // The delta runs from the position of the frame before: 120 - 100 = 20 and 90 - 100 = -10.
    // rawPosition keeps the point where the touch began.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, -10)) << "two moves merge into one delta";
    EXPECT_EQ(Input::GetTouch(0).rawPosition, Vector2(100, 100));

    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    // An ended touch is listed for one frame. After that the list is empty, so even index 0 is out
    // of range.
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputSystemTest, UntouchedFingerIsStationary)
{
    input.BeginTouch(0, {5, 5});
    // This step reports Began; the next has no event for the finger, which makes it Stationary.
    Step();
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
}

TEST_F(InputSystemTest, TypedTextIsTheFramesInputString)
{
    input.TypeText("ab");
    input.TypeText("c");
    Step();
    EXPECT_EQ(Input::InputString(), "abc");
    Step();
    EXPECT_EQ(Input::InputString(), "");
}

TEST(InputWithoutSystem, ReadsNothing)
{
    // No engine exists here, so the reads fall back to false, zero touches and the zero vector.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vector3::Zero());
}

TEST(InputSystemCurrent, EachEngineHasItsOwnAndNestedEnginesRestoreThePreviousOne)
{
    Engine outerEngine;
    EXPECT_EQ(InputSystem::Current(), nullptr) << "made on first use only";
    InputSystem& outer = InputSystem::Of(outerEngine);
    EXPECT_EQ(&InputSystem::Of(outerEngine), &outer);
    outer.PressKey(KeyCode::A);
    outerEngine.Step(0.1f);
    {
        Engine innerEngine;
        InputSystem& inner = InputSystem::Of(innerEngine);
        EXPECT_EQ(InputSystem::Current(), &inner);
        EXPECT_FALSE(Input::GetKey(KeyCode::A)) << "the outer engine's keys";
    }
    // Leaving the block destroyed innerEngine, which made the outer system current again. Its key
    // state was kept: A still reads as held without a new press.
    EXPECT_EQ(InputSystem::Current(), &outer);
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
}

} // namespace
} // namespace Vantrel::Platform
