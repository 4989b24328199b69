#pragma once

#include "platform/engine/HookHandle.h"
#include "platform/engine/math/Vector2.h"
#include "platform/input/GamepadAxis.h"
#include "platform/input/GamepadButton.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Vantrel::Platform
{

class Engine;

// The input devices of one engine: keyboard, mouse, touch screen and gamepads. Each engine has one, made on
// first use (InputSystem::Of) and kept in the engine's services; Input reads the current engine's. It hooks
// the engine's FrameStage::Input, where the events given to it since the last frame become the new frame's
// state.
//
// Events come from a platform backend or from a test. They are applied in the order given; an event that
// would change a key, a mouse button or a finger that already changed in the frame being formed (a release
// right after its press, a touch that moves in the frame it began) and a mouse move that follows a button
// change wait for the next frame, together with every event after them. So "press, release, step, step"
// shows the press in the first frame and the release in the second. Mouse moves and touch moves in a row
// merge into one move.
//
// Main thread only.
class InputSystem
{
public:
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The engine's input system, made on first use.
    static InputSystem& Of(Engine& engine);
    // The current engine's input system; null when there is no engine or it has none yet.
    static InputSystem* Current();

    // ---- events
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // A press followed by a release (two frames).
    void TapKey(KeyCode key);
    // Text typed on the keyboard (UTF-8); it shows in the frame's input string. "\b" deletes, "\n" ends a
    // line.
    void TypeText(std::string_view text);
    void MoveMouse(const Vector2& position);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void ScrollMouse(const Vector2& delta);
    void BeginTouch(int fingerId, const Vector2& position);
    void MoveTouch(int fingerId, const Vector2& position);
    void EndTouch(int fingerId);
    void CancelTouch(int fingerId);
    void SetMousePresent(bool present) { _mousePresent = present; }
    // Gamepads are told apart by an id of the backend's choice. A button follows the key rule above; an
    // axis takes the last value given in the frame (out-of-range and non-finite values are clamped, NaN is
    // 0). Removing a gamepad releases its buttons and centres its axes.
    void PressGamepadButton(int pad, GamepadButton button);
    void ReleaseGamepadButton(int pad, GamepadButton button);
    void MoveGamepadAxis(int pad, GamepadAxis axis, float value);
    void RemoveGamepad(int pad);

    // Events given but not yet applied to a frame.
    bool HasPendingEvents() const { return !_queue.empty(); }

    // Forms the next frame's state. The FrameStage::Input hook calls it; a backend that drives frames itself
    // may too.
    void BeginFrame();

    // ---- the current frame's state (see Input)
    bool GetKey(KeyCode key) const { return _held.count(key) != 0; }
    bool GetKeyDown(KeyCode key) const { return _down.count(key) != 0; }
    bool GetKeyUp(KeyCode key) const { return _up.count(key) != 0; }
    bool AnyKey() const { return !_held.empty(); }
    bool AnyKeyDown() const { return !_down.empty(); }
    const std::string& InputString() const { return _inputString; }
    const Vector2& MousePosition() const { return _mousePosition; }
    const Vector2& MouseScrollDelta() const { return _scrollDelta; }
    bool MousePresent() const { return _mousePresent; }
    const std::vector<Touch>& Touches() const { return _touches; }
    // Held on any gamepad.
    bool GetGamepadButton(GamepadButton button) const;
    // The value of largest size among the gamepads (0 without one).
    float GetGamepadAxis(GamepadAxis axis) const;

private:
    explicit InputSystem(Engine& engine);

    enum class Kind
    {
        KeyDown,
        KeyUp,
        Text,
        MouseMove,
        Scroll,
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        PadDown,
        PadUp,
        PadAxis,
        PadRemoved,
    };
    using PadAxes = std::array<float, kGamepadAxisCount>;
    using PadButton = std::pair<int, GamepadButton>;
    struct Pending
    {
        Kind kind;
        KeyCode key = KeyCode::None;
        int finger = 0;
        Vector2 value;
        std::string text;
        GamepadButton button = GamepadButton::South;
        GamepadAxis axis = GamepadAxis::LeftX;
    };

    // False when the event has to wait for the next frame.
    bool Apply(const Pending& event);
    Touch* FindTouch(int fingerId);

    HookHandle _hook;
    std::deque<Pending> _queue;

    std::unordered_set<KeyCode> _held;
    std::unordered_set<KeyCode> _down;
    std::unordered_set<KeyCode> _up;
    std::string _inputString;
    Vector2 _mousePosition;
    Vector2 _scrollDelta;
    bool _mousePresent = true;
    std::vector<Touch> _touches;
    std::set<PadButton> _padHeld;
    std::map<int, PadAxes> _padAxes;

    // What changed in the frame being formed.
    std::unordered_set<KeyCode> _changedKeys;
    std::unordered_set<int> _changedFingers;
    std::set<PadButton> _changedPadButtons;
    bool _buttonChanged = false;
};

} // namespace Vantrel::Platform
