#pragma once

#include "editor/input/EditorCamera.h"
#include "editor/input/PointerDispatch.h"
#include "editor/input/PointerFrame.h"

#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// Turns pointer frames into the editor's input modes. One finger is captured for a quarter second or 32
// pixels before it becomes a touch-on, so a tap reaches the tool as touch-on and touch-off in one frame; two
// fingers pan the camera and pinch its zoom, and block single-finger input until a quarter second after a
// finger lifts. The mouse's left button is the tool's (every frame without a change is a drag, so tools see
// hover), the right button pans and the wheel zooms.
class EditorPointerInput
{
public:
    static constexpr float MaxTouchCaptureDuration = 0.25f;
    static constexpr float TouchCaptureOffDistance = 32.0f;
    static constexpr float CameraInputDelay = 0.25f;

    explicit EditorPointerInput(EditorCamera& camera) : _camera(&camera) {}

    // The frame's dispatches in order, valid until the next frame (the list is reused: a frame allocates
    // nothing). Also starts zoom blends on the camera.
    const std::vector<PointerDispatch>& Process(const PointerFrame& frame, float deltaTime);

    bool IsTouchCaptureOn() const { return _isTouchCaptureOn; }
    bool IsOnCameraInputDelay() const { return _isOnCameraInputDelay; }
    float ZoomDistanceThreshold() const { return _zoomDistanceThreshold; }
    Platform::Vector3 TouchCapturePosition() const { return _touchCapturePosition; }
    // A two-finger gesture ended the capture (the controller also ends a tile drag then).
    bool GestureCancelledThisFrame() const { return _gestureThisFrame; }

private:
    void ProcessTwoFingers(const PointerFrame& frame, std::vector<PointerDispatch>& out);
    void ProcessOneFinger(const Platform::Touch& touch, float deltaTime, std::vector<PointerDispatch>& out);
    void ProcessMouse(const PointerFrame& frame, std::vector<PointerDispatch>& out);
    void StartCameraInputDelay();

    EditorCamera* _camera;
    bool _isTouchCaptureOn = false;
    float _touchCaptureDuration = MaxTouchCaptureDuration;
    Platform::Vector3 _touchCapturePosition;
    bool _isOnCameraInputDelay = false;
    float _inputDelayLeft = 0.0f;
    bool _inputDelayRunning = false;
    float _zoomDistanceThreshold = 32.0f;
    float _startZoomDistance = 0.0f;
    bool _gestureThisFrame = false;
    std::vector<PointerDispatch> _dispatches;
};

} // namespace Vantrel::Engine::UserLevelEditor
