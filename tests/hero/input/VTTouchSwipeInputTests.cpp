/*
 * Moves a finger or the mouse through the engine's input system and reads the Direction that
 * VTTouchSwipeInput shows after each stepped frame. Every change of input is followed by a Step,
 * so that the component sees the positions one after another and not just the last.
 */
#include "hero/input/VTTouchSwipeInput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vantrel::Engine
{
namespace
{

using Platform::Vector2;

class VTTouchSwipeInputTest : public ::testing::Test
{
protected:
    Platform::Engine engine;
    // Both references depend on the engine, so it has to stay declared above them.
    Platform::InputSystem& input = Platform::InputSystem::Of(engine);
    VTTouchSwipeInput& swipe = Platform::GameObject::Create("SwipeArea").AddComponent<VTTouchSwipeInput>();

    void Step() { engine.Step(1.0f / 60.0f); }
};

TEST_F(VTTouchSwipeInputTest, ADragPastTheResistanceGivesOneDirectionUntilTheFingerLifts)
{
    struct Case
    {
        const char* name;
        std::vector<Vector2> path; // from (100, 100)
        Vector2 expected;
    };
    // Travel counts from the touch at (100, 100) and must exceed the resistance: 11 to the right
    // swipes, exactly 10 does not. The larger axis decides, and 20 by 20 goes to the vertical one.
    for (const Case& c : std::vector<Case>{
             {"up", {Vector2(102, 105), Vector2(103, 125)}, Vector2(0, 1)},
             {"down", {Vector2(100, 80)}, Vector2(0, -1)},
             {"left", {Vector2(60, 95)}, Vector2(-1, 0)},
             {"right", {Vector2(111, 100)}, Vector2(1, 0)},
             {"a tie counts as up or down", {Vector2(120, 120)}, Vector2(0, 1)},
             {"not past the resistance", {Vector2(108, 103), Vector2(110, 100)}, Vector2()},
         })
    {
        SCOPED_TRACE(c.name);
        input.BeginTouch(1, Vector2(100, 100));
        Step();
        for (const Vector2& at : c.path)
        {
            input.MoveTouch(1, at);
            Step();
        }
        EXPECT_EQ(swipe.Direction, c.expected);
        // Moving on the other way after the swipe changes nothing: one press, one swipe.
        input.MoveTouch(1, Vector2(100, 300));
        Step();
        input.MoveTouch(1, Vector2(-200, 300));
        Step();
        // Only the last case has not swiped yet. Its move to (100, 300) travels 200 up and gives
        // up, which the later move to the left no longer changes.
        EXPECT_EQ(swipe.Direction, c.expected == Vector2() ? Vector2(0, 1) : c.expected)
            << "an unfinished drag swipes on its next travel";
        input.EndTouch(1);
        Step();
        Step();
        EXPECT_EQ(swipe.Direction, Vector2()) << "lifted";
    }
}

TEST_F(VTTouchSwipeInputTest, TheMouseIsThePointerWithoutATouch)
{
    // The mouse is placed a frame before the press, so the drag starts at (300, 300) and ends 50
    // below it.
    input.MoveMouse(Vector2(300, 300));
    Step();
    input.PressMouseButton(0);
    Step();
    input.MoveMouse(Vector2(300, 250));
    Step();
    EXPECT_EQ(swipe.Direction, Vector2(0, -1));
    input.ReleaseMouseButton(0);
    Step();
    EXPECT_EQ(swipe.Direction, Vector2());
}

} // namespace
} // namespace Vantrel::Engine
