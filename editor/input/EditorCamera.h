#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's orthographic view: the pivot it looks at, its zoom levels (a lens size and a pan speed each)
// and the blend from one level to the next, over a screen of a given pixel size.
class EditorCamera
{
public:
    EditorCamera(std::vector<float> zoomLevelValues, std::vector<float> moveSpeeds,
                 Platform::Vector2 screenSize);

    Platform::Vector3 Pivot() const { return _pivot; }
    void SetPivot(Platform::Vector3 pivot) { _pivot = pivot; }
    void MovePivot(Platform::Vector3 by) { _pivot = _pivot + by; }
    Platform::Vector2 ScreenSize() const { return _screen; }

    int CurrentZoomLevel() const { return _currentZoomLevel; }
    int ZoomLevelCount() const { return static_cast<int>(_zoomLevelValues.size()); }
    float OrthographicSize() const { return _orthographicSize; }
    float MoveSpeed() const { return _moveSpeeds[static_cast<std::size_t>(_currentZoomLevel)]; }
    bool IsZoomBlending() const { return _blending; }
    float ZoomDuration() const { return _zoomDuration; }

    // Starts a blend to the level; ignored while a blend runs or for a level outside the list.
    void StartCameraZoomBlend(int targetZoomLevel);
    // Advances the blend by a frame; the last step lands on the target's value, whatever the frame rate.
    void StepZoomBlend(float deltaTime);

    // Screen pixels (origin bottom-left) to the plane z = 0 and back.
    Platform::Vector3 ScreenToWorld(Platform::Vector3 screen) const;
    Platform::Vector3 WorldToScreen(Platform::Vector3 world) const;

private:
    std::vector<float> _zoomLevelValues;
    std::vector<float> _moveSpeeds;
    Platform::Vector2 _screen;
    Platform::Vector3 _pivot;
    int _currentZoomLevel = 1;
    float _zoomDuration = 0.5f;
    float _orthographicSize = 0.0f;
    bool _blending = false;
    int _blendTarget = 1;
    float _blendTime = 0.0f;
};

} // namespace Vantrel::Engine::UserLevelEditor
