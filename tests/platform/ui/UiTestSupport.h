#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Display.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <array>

namespace Vantrel::Platform::Testing
{

// An engine with input, a 1920 x 1080 display, an overlay canvas (scale 1) and an event system.
class UiTest : public ::testing::Test
{
protected:
    Engine engine;
    InputSystem& input = InputSystem::Of(engine);
    Display display{1920, 1080};
    Canvas& canvas = UIFactory::CreateCanvas();
    EventSystem& eventSystem = UIFactory::CreateEventSystem();

    Transform& Root() { return canvas.transform(); }
    void Step(float dt = 1.0f / 60.0f) { engine.Step(dt); }

    // The centre of an object's rectangle on the screen.
    static Vector2 ScreenCenter(GameObject& object)
    {
        std::array<Vector3, 4> corners{};
        UIFactory::RectOf(object).GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    static Rect ScreenRect(GameObject& object)
    {
        std::array<Vector3, 4> corners{};
        UIFactory::RectOf(object).GetWorldCorners(corners);
        return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    // Presses and releases the left mouse button at a point (two frames).
    void Click(const Vector2& point)
    {
        input.MoveMouse(point);
        input.PressMouseButton(0);
        input.ReleaseMouseButton(0);
        Step();
        Step();
    }
    // Presses at `from`, moves to `to` in `steps` frames, releases there.
    void Drag(const Vector2& from, const Vector2& to, int steps = 4)
    {
        input.MoveMouse(from);
        input.PressMouseButton(0);
        Step();
        for (int i = 1; i <= steps; ++i)
        {
            input.MoveMouse(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
        input.ReleaseMouseButton(0);
        Step();
    }
};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

} // namespace Vantrel::Platform::Testing
