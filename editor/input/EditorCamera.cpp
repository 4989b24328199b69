/*
 * Keeps the zoom state of the editor view and converts between screen pixels and world units.
 * StartCameraZoomBlend arms a blend and StepZoomBlend, called with each frame's time, moves the
 * lens size until the target level is reached. Both conversions read the current lens size, so
 * their results change while a blend runs.
 */
#include "editor/input/EditorCamera.h"

#include <algorithm>
#include <stdexcept>

namespace Vantrel::Engine::UserLevelEditor
{

EditorCamera::EditorCamera(std::vector<float> zoomLevelValues, std::vector<float> moveSpeeds,
                           Platform::Vector2 screenSize)
    : _zoomLevelValues(std::move(zoomLevelValues)), _moveSpeeds(std::move(moveSpeeds)), _screen(screenSize)
{
    // Two levels are the minimum because the view starts at index 1, and equal lengths let one
    // level index serve both lists.
    if (_zoomLevelValues.size() < 2 || _moveSpeeds.size() != _zoomLevelValues.size())
    {
        throw std::invalid_argument(
            "the editor camera needs at least two zoom levels, each with a pan speed");
    }
    _orthographicSize = _zoomLevelValues[1];
}

void EditorCamera::StartCameraZoomBlend(int targetZoomLevel)
{
    if (_blending || targetZoomLevel < 0 || targetZoomLevel >= ZoomLevelCount())
    {
        return;
    }
    _blending = true;
    _blendTarget = targetZoomLevel;
    _blendTime = 0.0f;
    _orthographicSize = _zoomLevelValues[static_cast<std::size_t>(_currentZoomLevel)];
}

void EditorCamera::StepZoomBlend(float deltaTime)
{
    if (!_blending)
    {
        return;
    }
    const float from = _zoomLevelValues[static_cast<std::size_t>(_currentZoomLevel)];
    const float to = _zoomLevelValues[static_cast<std::size_t>(_blendTarget)];
    // Progress runs from 0 to 1: with a duration of 0.5, a frame of 0.1 seconds adds 0.2.
    _blendTime += deltaTime / _zoomDuration;
    if (_blendTime >= 1.0f)
    {
        _orthographicSize = to;
        // The level changes only here, so MoveSpeed keeps giving the old level's speed during the
        // blend.
        _currentZoomLevel = _blendTarget;
        _blending = false;
        return;
    }
    _orthographicSize = from + std::clamp(_blendTime, 0.0f, 1.0f) * (to - from);
}

Platform::Vector3 EditorCamera::ScreenToWorld(Platform::Vector3 screen) const
{
    // The lens size is half the visible height: size 5 on a screen 1000 pixels high gives 0.01
    // units per pixel, so a point 100 pixels right of the centre lies 1 unit right of the pivot.
    const float unitsPerPixel = 2.0f * _orthographicSize / _screen.y;
    return {_pivot.x + (screen.x - _screen.x / 2.0f) * unitsPerPixel,
            _pivot.y + (screen.y - _screen.y / 2.0f) * unitsPerPixel, 0.0f};
}

Platform::Vector3 EditorCamera::WorldToScreen(Platform::Vector3 world) const
{
    const float pixelsPerUnit = _screen.y / (2.0f * _orthographicSize);
    return {(world.x - _pivot.x) * pixelsPerUnit + _screen.x / 2.0f,
            (world.y - _pivot.y) * pixelsPerUnit + _screen.y / 2.0f, 0.0f};
}

} // namespace Vantrel::Engine::UserLevelEditor
