#pragma once

#include "editor/UserLevelEditorController.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"

#include <vector>

namespace Vantrel::Tests::Editor
{

// Presses, drags and releases at cells through the editor camera, by mouse or by touch events injected into
// the platform's input system; each frame steps the engine (which forms the frame's input) and then the
// editor's controller.
class EditorPointerDriver
{
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    EditorPointerDriver(Platform::Engine& engine, Engine::UserLevelEditor::UserLevelEditorController& editor)
        : _engine(engine), _input(Platform::InputSystem::Of(engine)), _editor(editor)
    {
    }

    // The screen point over a cell's centre.
    Platform::Vector2 ScreenOf(Platform::Vector2Int cell) const
    {
        const Platform::Vector3 screen =
            _editor.Camera().WorldToScreen(_editor.GridGeometry().GetCellCenter(cell));
        return {screen.x, screen.y};
    }

    void Frame(float dt = FrameTime)
    {
        _engine.Step(dt);
        _editor.Update(dt);
    }

    // Mouse: press at `from`, move one cell per frame in a straight line to `to`, release there.
    void MouseDrag(Platform::Vector2Int from, Platform::Vector2Int to)
    {
        _input.SetMousePresent(true);
        _input.MoveMouse(ScreenOf(from));
        Frame();
        _input.PressMouseButton(0);
        Frame();
        for (const Platform::Vector2Int cell : Path(from, to))
        {
            _input.MoveMouse(ScreenOf(cell));
            Frame();
        }
        _input.ReleaseMouseButton(0);
        Frame();
    }
    void MouseTap(Platform::Vector2Int cell) { MouseDrag(cell, cell); }
    // Mouse: press on the first cell, move over the others one per frame, release on the last.
    void MouseDragThrough(const std::vector<Platform::Vector2Int>& cells)
    {
        _input.SetMousePresent(true);
        _input.MoveMouse(ScreenOf(cells.front()));
        Frame();
        _input.PressMouseButton(0);
        Frame();
        for (const Platform::Vector2Int cell : cells)
        {
            _input.MoveMouse(ScreenOf(cell));
            Frame();
        }
        _input.ReleaseMouseButton(0);
        Frame();
    }
    // Mouse: held still on a cell for `seconds`, then released.
    void MouseHold(Platform::Vector2Int cell, float seconds)
    {
        _input.SetMousePresent(true);
        _input.MoveMouse(ScreenOf(cell));
        Frame();
        _input.PressMouseButton(0);
        Frame();
        for (float t = 0.0f; t < seconds; t += FrameTime)
        {
            Frame();
        }
        _input.ReleaseMouseButton(0);
        Frame();
    }

    // Touch: a finger down at `from`, held there until the press is taken (a quarter second), moving one
    // cell per frame to `to`, lifted there.
    void TouchDrag(Platform::Vector2Int from, Platform::Vector2Int to, int fingerId = 1)
    {
        _input.BeginTouch(fingerId, ScreenOf(from));
        Frame();
        for (int i = 0; i < 16; ++i)
        {
            Frame();
        }
        for (const Platform::Vector2Int cell : Path(from, to))
        {
            _input.MoveTouch(fingerId, ScreenOf(cell));
            Frame();
        }
        _input.EndTouch(fingerId);
        Frame();
    }
    void TouchTap(Platform::Vector2Int cell, int fingerId = 1)
    {
        _input.BeginTouch(fingerId, ScreenOf(cell));
        Frame();
        _input.EndTouch(fingerId);
        Frame();
    }

    Platform::InputSystem& Input() { return _input; }

private:
    static std::vector<Platform::Vector2Int> Path(Platform::Vector2Int from, Platform::Vector2Int to)
    {
        std::vector<Platform::Vector2Int> cells;
        Platform::Vector2Int at = from;
        while (at != to)
        {
            at.x += to.x > at.x ? 1 : (to.x < at.x ? -1 : 0);
            at.y += to.y > at.y ? 1 : (to.y < at.y ? -1 : 0);
            cells.push_back(at);
        }
        return cells;
    }

    Platform::Engine& _engine;
    Platform::InputSystem& _input;
    Engine::UserLevelEditor::UserLevelEditorController& _editor;
};

} // namespace Vantrel::Tests::Editor
