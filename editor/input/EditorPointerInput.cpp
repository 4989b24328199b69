/*
 * Turns each frame of touches or mouse state into an ordered list of camera and tool dispatches.
 * Process first counts down the delay that follows a two-finger gesture, then picks one path: two
 * fingers, one finger, or the mouse when there are no touches to handle. The paths share the
 * capture state and the delay flags, which is how a gesture can cancel a pending press and hold
 * back the finger that remains. Zooming goes straight to the camera as a blend instead of through
 * the list.
 */
#include "editor/input/EditorPointerInput.h"

#include <cmath>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

using Platform::TouchPhase;

Platform::Vector3 At(const Platform::Touch& touch)
{
    return {touch.position.x, touch.position.y, 0.0f};
}

bool Ended(TouchPhase phase)
{
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

} // namespace

// Starts only the countdown; the blocking flag was raised earlier in the gesture and is lowered by
// Process when the time is up.
void EditorPointerInput::StartCameraInputDelay()
{
    _inputDelayRunning = true;
    _inputDelayLeft = CameraInputDelay;
}

const std::vector<PointerDispatch>& EditorPointerInput::Process(const PointerFrame& frame, float deltaTime)
{
    std::vector<PointerDispatch>& out = _dispatches;
    out.clear();
    _gestureThisFrame = false;
    // Runs before the touches are read, so the frame in which the delay expires already accepts a
    // finger. With frames of 0.1 seconds, 0.25 falls to 0.15, 0.05 and then below zero, which
    // unblocks the third frame.
    if (_inputDelayRunning)
    {
        _inputDelayLeft -= deltaTime;
        if (_inputDelayLeft <= 0.0f)
        {
            _inputDelayRunning = false;
            _isOnCameraInputDelay = false;
        }
    }
    if (frame.TouchSupported && !frame.Touches.empty())
    {
        // Fingers beyond the second are ignored, and two fingers are handled even during the
        // delay, so a new gesture can follow at once.
        if (frame.Touches.size() >= 2)
        {
            ProcessTwoFingers(frame, out);
        }
        else if (!_isOnCameraInputDelay)
        {
            ProcessOneFinger(frame.Touches[0], deltaTime, out);
        }
        return out;
    }
    ProcessMouse(frame, out);
    return out;
}

void EditorPointerInput::ProcessTwoFingers(const PointerFrame& frame, std::vector<PointerDispatch>& out)
{
    const Platform::Touch& a = frame.Touches[0];
    const Platform::Touch& b = frame.Touches[1];
    // Drops a press still being captured without sending its touch-on, so the first finger of a
    // pinch does not act on the tool.
    _isTouchCaptureOn = false;
    _gestureThisFrame = true;
    const float dx = a.position.x - b.position.x;
    const float dy = a.position.y - b.position.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const Platform::Vector3 middle{(a.position.x + b.position.x) / 2.0f, (a.position.y + b.position.y) / 2.0f,
                                   0.0f};
    UserEditorInputMode mode = UserEditorInputMode::NONE;
    // A finger landing takes priority over one lifting in the same frame. The distance at this
    // moment becomes the baseline for the pinch, and stopping the countdown keeps an earlier
    // gesture's delay from unblocking input during this one.
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began)
    {
        _startZoomDistance = distance;
        _isOnCameraInputDelay = true;
        _inputDelayRunning = false;
        mode = UserEditorInputMode::MoveStart;
    }
    else if (Ended(a.phase) || Ended(b.phase))
    {
        StartCameraInputDelay();
        mode = UserEditorInputMode::MoveEnd;
    }
    else if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved)
    {
        _isOnCameraInputDelay = true;
        _inputDelayRunning = false;
        // Movement during a blend leaves the baseline alone, so it still counts once the blend is
        // over.
        if (!_camera->IsZoomBlending())
        {
            const int level = _camera->CurrentZoomLevel();
            if (_startZoomDistance - distance > _zoomDistanceThreshold &&
                level < _camera->ZoomLevelCount() - 1)
            {
                // Moving the baseline makes the next level need a further full pinch. From 200
                // pixels, closing to 160 exceeds the threshold of 32 and steps one level up; the
                // baseline is then 160, so the opposite test below sees a difference of 0.
                _startZoomDistance = distance;
                _camera->StartCameraZoomBlend(level + 1);
            }
            if (_startZoomDistance - distance < -_zoomDistanceThreshold && level > 0)
            {
                _startZoomDistance = distance;
                _camera->StartCameraZoomBlend(level - 1);
            }
        }
        mode = UserEditorInputMode::OnMove;
    }
    // Sent even when both fingers rest, with the mode left at NONE.
    out.push_back({PointerDispatch::Target::Camera, mode, middle});
}

void EditorPointerInput::ProcessOneFinger(const Platform::Touch& touch, float deltaTime,
                                          std::vector<PointerDispatch>& out)
{
    const Platform::Vector3 position = At(touch);
    const auto tool = [&](UserEditorInputMode mode) {
        out.push_back({PointerDispatch::Target::Tool, mode, position});
    };
    switch (touch.phase)
    {
    case TouchPhase::Began:
        // Nothing is sent yet: the finger may turn out to be the first of a two-finger gesture.
        _isTouchCaptureOn = true;
        _touchCaptureDuration = MaxTouchCaptureDuration;
        _touchCapturePosition = position;
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        if (_isTouchCaptureOn)
        {
            _touchCaptureDuration -= deltaTime;
            // Strictly below zero, so a capture whose time has run down to exactly 0 lasts one
            // more frame.
            if (_touchCaptureDuration < 0.0f)
            {
                tool(UserEditorInputMode::TouchOn);
                _isTouchCaptureOn = false;
            }
            const float dx = position.x - _touchCapturePosition.x;
            const float dy = position.y - _touchCapturePosition.y;
            if (std::sqrt(dx * dx + dy * dy) > TouchCaptureOffDistance)
            {
                tool(UserEditorInputMode::TouchOn);
                _touchCapturePosition = position;
                _isTouchCaptureOn = false;
            }
        }
        else
        {
            tool(UserEditorInputMode::OnDrag);
        }
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        // A capture still open means the tool has not seen this press, so the touch-on must go out
        // before the touch-off.
        if (_isTouchCaptureOn)
        {
            tool(UserEditorInputMode::TouchOn);
            _isTouchCaptureOn = false;
        }
        tool(UserEditorInputMode::TouchOff);
        break;
    }
}

void EditorPointerInput::ProcessMouse(const PointerFrame& frame, std::vector<PointerDispatch>& out)
{
    const Platform::Vector3 position = frame.MousePosition;
    // A press wins over a release when both fall in one frame. OnMove is sent with or without the
    // button held, so the receiver has to remember whether a pan has started.
    const UserEditorInputMode camera = frame.RightDown ? UserEditorInputMode::MoveStart
                                       : frame.RightUp ? UserEditorInputMode::MoveEnd
                                                       : UserEditorInputMode::OnMove;
    out.push_back({PointerDispatch::Target::Camera, camera, position});
    // Wheel movement during a blend is dropped, not saved up; otherwise a frame moves one level at
    // most, however large the scroll value.
    if (!_camera->IsZoomBlending())
    {
        const int level = _camera->CurrentZoomLevel();
        if (frame.Scroll.y < 0.0f && level < _camera->ZoomLevelCount() - 1)
        {
            _camera->StartCameraZoomBlend(level + 1);
        }
        else if (frame.Scroll.y > 0.0f && level > 0)
        {
            _camera->StartCameraZoomBlend(level - 1);
        }
    }
    UserEditorInputMode tool = UserEditorInputMode::OnDrag;
    if (frame.LeftDown)
    {
        _touchCapturePosition = position;
        tool = UserEditorInputMode::TouchOn;
    }
    else if (frame.LeftUp)
    {
        tool = UserEditorInputMode::TouchOff;
    }
    // Comes after the camera's dispatch, so a receiver working in list order pans before the tool
    // acts.
    out.push_back({PointerDispatch::Target::Tool, tool, position});
}

} // namespace Vantrel::Engine::UserLevelEditor
