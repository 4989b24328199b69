/*
 * Feeds scripted touches and mouse states to the editor's pointer input and compares the tool
 * dispatches, camera dispatches and zoom level that result. RunScript converts each ScriptFrame,
 * steps the camera's blend, processes the input and writes the dispatches as text. The other tests
 * step a zoom blend alone, or drive a whole editor to check the HUD, panning and the wheel.
 * Gestures depend on elapsed time as well as on distance, so the frame lengths in a script are
 * part of its case.
 */
#include "editor/input/EditorPointerInput.h"
#include "tests/support/editor/EditorPointerDriver.h"
#include "tests/support/editor/EditorRegistryDump.h"
#include "tests/support/editor/EditorTestBench.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace Vantrel::Engine::UserLevelEditor;
using Vantrel::Platform::Touch;
using Vantrel::Platform::TouchPhase;
using Vantrel::Platform::Vector2;
using Vantrel::Platform::Vector3;
using Vantrel::Tests::Editor::DumpRegistries;
using Vantrel::Tests::Editor::EditorPointerDriver;
using Vantrel::Tests::Editor::EditorTestBench;

// One scripted frame: its length and its touches (finger, phase, position) or, with none, the mouse.
struct ScriptFrame
{
    // The tables fill these members by position and may stop early, so their order is part of each
    // script: {1/60, {}, {10, 10}, true} is a left press at (10, 10).
    float Dt = 1.0f / 60.0f;
    std::vector<std::tuple<int, TouchPhase, Vector2>> Fingers;
    Vector2 Mouse;
    bool LeftDown = false, LeftUp = false, RightDown = false, RightUp = false;
    float Wheel = 0.0f;
};

PointerFrame ToPointerFrame(const ScriptFrame& script)
{
    PointerFrame frame;
    // Set for mouse frames too, so an empty finger list is what makes a frame a mouse frame.
    frame.TouchSupported = true;
    for (const auto& [finger, phase, at] : script.Fingers)
    {
        Touch touch;
        touch.fingerId = finger;
        touch.phase = phase;
        touch.position = at;
        frame.Touches.push_back(touch);
    }
    frame.MousePosition = {script.Mouse.x, script.Mouse.y, 0.0f};
    frame.LeftDown = script.LeftDown;
    frame.LeftUp = script.LeftUp;
    frame.RightDown = script.RightDown;
    frame.RightUp = script.RightUp;
    frame.Scroll = {0.0f, script.Wheel};
    return frame;
}

// The tool's dispatches of a script as text ("on(x,y) drag(x,y) off(x,y)"), camera dispatches as
// "cam-start", "cam-move", "cam-end", and the zoom level once a blend the script started has ended.
std::string RunScript(const std::vector<ScriptFrame>& script, int& zoomLevel, bool finishBlend)
{
    // The first triple holds the orthographic size of zoom levels 0, 1 and 2. The camera starts on
    // level 1, which is why scripts that do not zoom end with 1.
    EditorCamera camera({6.0f, 9.0f, 14.0f}, {0.01f, 0.02f, 0.03f}, {1280.0f, 720.0f});
    EditorPointerInput input(camera);
    std::string text;
    for (const ScriptFrame& frame : script)
    {
        // The blend is stepped before the input is processed, so a zoom started in this frame
        // first moves in the next one.
        camera.StepZoomBlend(frame.Dt);
        for (const PointerDispatch& d : input.Process(ToPointerFrame(frame), frame.Dt))
        {
            const std::string at = "(" + std::to_string(static_cast<int>(d.Position.x)) + "," +
                                   std::to_string(static_cast<int>(d.Position.y)) + ")";
            if (d.To == PointerDispatch::Target::Camera)
            {
                // Indexed by the enum's value: 4 to 6 are the camera modes, and the empty entries
                // are the tool modes named in the other table below. Reordering
                // UserEditorInputMode means changing both tables.
                const char* names[] = {"", "", "", "", "cam-start", "cam-end", "cam-move"};
                // Camera dispatches are written when the frame has two or more fingers, or none.
                // Those of a single finger are left out, and so are mouse moves, which keeps the
                // expected texts to the gestures under test.
                if (d.Mode != UserEditorInputMode::NONE && frame.Fingers.size() >= 2)
                {
                    text += std::string(names[static_cast<int>(d.Mode)]) + " ";
                }
                else if (frame.Fingers.empty() && d.Mode != UserEditorInputMode::OnMove)
                {
                    text += std::string(names[static_cast<int>(d.Mode)]) + " ";
                }
                continue;
            }
            const char* names[] = {"none", "on", "off", "drag"};
            text += names[static_cast<int>(d.Mode)] + at + " ";
        }
    }
    // Sixty steps make one second, longer than the half-second blend, so the level read below is
    // the settled one.
    for (int i = 0; finishBlend && i < 60; ++i)
    {
        camera.StepZoomBlend(1.0f / 60);
    }
    zoomLevel = camera.CurrentZoomLevel();
    return text;
}

TEST(EditorPointerInput, ScriptedFramesReachTheToolsAndTheCameraAsTheirGestureSays)
{
    using P = TouchPhase;
    // Two frames of this length stay under the quarter second and three pass it.
    const float hold = 0.1f;
    struct Case
    {
        const char* Name;
        std::vector<ScriptFrame> Script;
        // RunScript puts a space after each entry, so the expected text ends with one too.
        const char* Dispatches;
        int ZoomLevel;
    };
    // The capture distance is 32: a move of 33 sends touch-on at once, while a move of 32 waits
    // for the release. Pinches start with the fingers 200 apart. Closing to 283 - 117 = 166 is a
    // change of 34 and zooms out, but 284 - 116 = 168 is a change of exactly 32 and does not. In
    // the mouse row a right press yields both cam-start and a drag in one frame, because the left
    // button did not change.
    const Case cases[] = {
        {"a short tap: touch-on and touch-off in one frame, at the release",
         {{1.0f / 60, {{1, P::Began, {100, 100}}}},
          {0.05f, {{1, P::Moved, {110, 100}}}},
          {0.05f, {{1, P::Ended, {112, 100}}}}},
         "on(112,100) off(112,100) ",
         1},
        {"a held touch: touch-on once the quarter second is over, then drags",
         {{hold, {{1, P::Began, {100, 100}}}},
          {hold, {{1, P::Stationary, {100, 100}}}},
          {hold, {{1, P::Stationary, {100, 100}}}},
          {hold, {{1, P::Stationary, {100, 100}}}},
          {hold, {{1, P::Moved, {105, 100}}}},
          {hold, {{1, P::Ended, {105, 100}}}}},
         "on(100,100) drag(105,100) off(105,100) ",
         1},
        {"a move past the capture distance: touch-on where the finger is",
         {{1.0f / 60, {{1, P::Began, {100, 100}}}},
          {1.0f / 60, {{1, P::Moved, {100, 133}}}},
          {1.0f / 60, {{1, P::Moved, {100, 150}}}},
          {1.0f / 60, {{1, P::Ended, {100, 150}}}}},
         "on(100,133) drag(100,150) off(100,150) ",
         1},
        {"a move of exactly the capture distance is still a capture",
         {{1.0f / 60, {{1, P::Began, {100, 100}}}},
          {1.0f / 60, {{1, P::Moved, {132, 100}}}},
          {1.0f / 60, {{1, P::Ended, {132, 100}}}}},
         "on(132,100) off(132,100) ",
         1},
        {"fingers together by more than the threshold zoom out one level",
         {{1.0f / 60, {{1, P::Began, {100, 100}}, {2, P::Began, {300, 100}}}},
          {1.0f / 60, {{1, P::Moved, {117, 100}}, {2, P::Moved, {283, 100}}}},
          {1.0f / 60, {{1, P::Ended, {117, 100}}, {2, P::Stationary, {283, 100}}}}},
         "cam-start cam-move cam-end ",
         2},
        {"a pinch of exactly the threshold does not zoom",
         {{1.0f / 60, {{1, P::Began, {100, 100}}, {2, P::Began, {300, 100}}}},
          {1.0f / 60, {{1, P::Moved, {116, 100}}, {2, P::Moved, {284, 100}}}}},
         "cam-start cam-move ",
         1},
        {"fingers spread zoom in",
         {{1.0f / 60, {{1, P::Began, {100, 100}}, {2, P::Began, {300, 100}}}},
          {1.0f / 60, {{1, P::Moved, {60, 100}}, {2, P::Moved, {340, 100}}}}},
         "cam-start cam-move ",
         0},
        {"a pinch while a blend runs pans but does not zoom again",
         {{1.0f / 60, {{1, P::Began, {100, 100}}, {2, P::Began, {300, 100}}}},
          {1.0f / 60, {{1, P::Moved, {140, 100}}, {2, P::Moved, {260, 100}}}},
          {1.0f / 60, {{1, P::Moved, {190, 100}}, {2, P::Moved, {210, 100}}}}},
         "cam-start cam-move cam-move ",
         2},
        {"after two fingers, one finger waits a quarter second",
         {{1.0f / 60, {{1, P::Began, {100, 100}}, {2, P::Began, {300, 100}}}},
          {1.0f / 60, {{1, P::Stationary, {100, 100}}, {2, P::Ended, {300, 100}}}},
          {0.1f, {{1, P::Ended, {100, 100}}}},
          {0.1f, {{3, P::Began, {50, 50}}}},
          {0.1f, {{3, P::Ended, {50, 50}}}},
          {0.1f, {{4, P::Began, {60, 60}}}},
          {0.1f, {{4, P::Ended, {60, 60}}}}},
         // The finger that came down during the wait only lifts: no touch-on reaches the tool for it.
         "cam-start cam-end off(50,50) on(60,60) off(60,60) ",
         1},
        {"the mouse: every frame without a change is a drag; the right button pans; the wheel zooms",
         {{1.0f / 60, {}, {10, 10}},
          {1.0f / 60, {}, {10, 10}, true},
          {1.0f / 60, {}, {20, 10}},
          {1.0f / 60, {}, {20, 10}, false, true},
          {1.0f / 60, {}, {20, 10}, false, false, true},
          {1.0f / 60, {}, {25, 10}, false, false, false, true, -1.0f}},
         "drag(10,10) on(10,10) drag(20,10) off(20,10) cam-start drag(20,10) cam-end drag(25,10) ",
         2},
    };
    for (const auto& c : cases)
    {
        int zoom = 0;
        EXPECT_EQ(RunScript(c.Script, zoom, true), c.Dispatches) << c.Name;
        EXPECT_EQ(zoom, c.ZoomLevel) << c.Name;
    }
}

TEST(EditorPointerInput, AZoomBlendEndsOnItsValueAtAnyFrameRate)
{
    // The lengths include 0.07, which does not divide the half second evenly, and 0.9, which is
    // longer than the whole blend.
    for (const float dt : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f, 0.07f, 0.5f, 0.9f})
    {
        EditorCamera camera({6.0f, 9.0f, 14.0f}, {0.01f, 0.02f, 0.03f}, {1280.0f, 720.0f});
        camera.StartCameraZoomBlend(2);
        // If this call took effect the size would fall towards 6, and the check below that it
        // never shrinks would fail.
        camera.StartCameraZoomBlend(0); // ignored while the first runs
        int frames = 0;
        float last = camera.OrthographicSize();
        // The frame limit keeps a blend that never ends from hanging the test; the frame count
        // below would then fail.
        while (camera.IsZoomBlending() && frames < 1000)
        {
            camera.StepZoomBlend(dt);
            EXPECT_GE(camera.OrthographicSize(), last) << dt;
            last = camera.OrthographicSize();
            ++frames;
        }
        EXPECT_EQ(camera.OrthographicSize(), 14.0f) << dt;
        EXPECT_EQ(camera.CurrentZoomLevel(), 2) << dt;
        // Expects the half second divided by the frame length, rounded up: 0.07 gives 8 frames and
        // 0.9 gives 1. The small subtraction keeps a quotient that float rounding has pushed just
        // above a whole number, such as 15, from being counted as 16.
        EXPECT_EQ(frames, static_cast<int>(std::ceil(0.5f / dt - 1e-4f))) << dt;
    }
}

TEST(EditorPointerInput, TheHudTakesPressesButNotPinchesAndTheCameraPansWithTheFinger)
{
    Vantrel::Platform::Engine engine;
    EditorTestBench bench;
    bench->SetEditorMode(UserLevelEditorMode::Tile);
    EditorPointerDriver driver(engine, *bench);
    const Vector2 hud = driver.ScreenOf({0, 0});
    // A square of 60 pixels centred on cell (0, 0), so both taps there land on the HUD, while the
    // later tap on (4, 0) falls outside it.
    bench.Ui.HudRects.push_back(Vantrel::Platform::Rect(hud.x - 30, hud.y - 30, 60, 60));
    driver.MouseTap({0, 0});
    driver.TouchTap({0, 0});
    EXPECT_EQ(bench->GetTotalBlockCount(), 0);
    driver.MouseTap({4, 0});
    // The whole dump is compared, so this also shows that the HUD taps left nothing behind in the
    // registries.
    EXPECT_EQ(DumpRegistries(bench->Registries()), "tile (4, 0) 1 Block\n");

    // The right button drags the content along with the pointer.
    auto& input = driver.Input();
    const Vector3 before = bench->Camera().Pivot();
    input.MoveMouse({600, 300});
    // This frame takes in the jump to (600, 300) before the button goes down, so the jump does not
    // count towards the pan.
    driver.Frame();
    input.PressMouseButton(1);
    driver.Frame();
    input.MoveMouse({640, 300});
    driver.Frame();
    input.ReleaseMouseButton(1);
    driver.Frame();
    // The pointer went 640 - 600 = 40 pixels to the right, so the pivot moves left by 40 times the
    // move speed and the content appears to follow the pointer.
    EXPECT_NEAR(bench->Camera().Pivot().x, before.x - 40 * bench->Camera().MoveSpeed(), 1e-4f);
    // The wheel zooms over the HUD too.
    input.MoveMouse(hud);
    input.ScrollMouse({0, -1});
    // The scroll starts a blend, so frames are run until it is over before the level is read.
    for (int i = 0; i < 40; ++i)
    {
        driver.Frame();
    }
    EXPECT_EQ(bench->Camera().CurrentZoomLevel(), 2);
}

} // namespace
