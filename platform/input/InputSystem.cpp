/*
 * Queues input events and turns them into one consistent state per frame. The event methods only
 * append to the queue; nothing they report is visible until BeginFrame runs in the engine's input
 * stage. BeginFrame clears what belongs to a single frame, then hands events to Apply in order
 * until one is refused. A refused event stays at the front and holds back those behind it. The
 * sets of changed keys, fingers and pad buttons decide on most refusals, so they must be emptied
 * before the queue is read.
 */
#include "platform/input/InputSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Vantrel::Platform
{

namespace
{
bool IsMouseKey(KeyCode key)
{
    const int k = static_cast<int>(key);
    return k >= static_cast<int>(KeyCode::Mouse0) && k <= static_cast<int>(KeyCode::Mouse6);
}
} // namespace

InputSystem::InputSystem(Engine& engine)
{
    // The callback captures this, so the object must stay at one address; it is not copyable and
    // Of creates it on the heap.
    _hook = engine.AddStageCallback(FrameStage::Input, [this] { BeginFrame(); });
}

InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Of(Engine& engine)
{
    // The constructor is private, so the object is made with new inside this member, where
    // std::make_unique would have no access.
    return engine.Services().GetOr<InputSystem>(
        [&engine] { return std::unique_ptr<InputSystem>(new InputSystem(engine)); });
}

// Looks the system up without creating it, so callers have to handle null.
InputSystem* InputSystem::Current()
{
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->Services().Find<InputSystem>() : nullptr;
}

void InputSystem::PressKey(KeyCode key)
{
    // None is dropped here so that it cannot enter the held set and make AnyKey true.
    if (key != KeyCode::None)
    {
        _queue.push_back({Kind::KeyDown, key});
    }
}

void InputSystem::ReleaseKey(KeyCode key)
{
    if (key != KeyCode::None)
    {
        _queue.push_back({Kind::KeyUp, key});
    }
}

void InputSystem::TapKey(KeyCode key)
{
    // If the key is already held, the press changes nothing and the release can apply in the same
    // frame.
    PressKey(key);
    ReleaseKey(key);
}

void InputSystem::TypeText(std::string_view text)
{
    if (!text.empty())
    {
        Pending event{Kind::Text};
        event.text = std::string(text);
        _queue.push_back(std::move(event));
    }
}

void InputSystem::MoveMouse(const Vector2& position)
{
    _queue.push_back({Kind::MouseMove, KeyCode::None, 0, position});
}

void InputSystem::PressMouseButton(int button)
{
    PressKey(MouseButtonKey(button));
}

void InputSystem::ReleaseMouseButton(int button)
{
    ReleaseKey(MouseButtonKey(button));
}

void InputSystem::ScrollMouse(const Vector2& delta)
{
    _queue.push_back({Kind::Scroll, KeyCode::None, 0, delta});
}

void InputSystem::BeginTouch(int fingerId, const Vector2& position)
{
    _queue.push_back({Kind::TouchBegin, KeyCode::None, fingerId, position});
}

void InputSystem::MoveTouch(int fingerId, const Vector2& position)
{
    _queue.push_back({Kind::TouchMove, KeyCode::None, fingerId, position});
}

void InputSystem::EndTouch(int fingerId)
{
    _queue.push_back({Kind::TouchEnd, KeyCode::None, fingerId});
}

void InputSystem::CancelTouch(int fingerId)
{
    _queue.push_back({Kind::TouchCancel, KeyCode::None, fingerId});
}

void InputSystem::PressGamepadButton(int pad, GamepadButton button)
{
    // For gamepad events the third field, finger, carries the pad's id.
    Pending event{Kind::PadDown, KeyCode::None, pad};
    event.button = button;
    _queue.push_back(std::move(event));
}

void InputSystem::ReleaseGamepadButton(int pad, GamepadButton button)
{
    Pending event{Kind::PadUp, KeyCode::None, pad};
    event.button = button;
    _queue.push_back(std::move(event));
}

void InputSystem::MoveGamepadAxis(int pad, GamepadAxis axis, float value)
{
    // Triggers run from 0 to 1, sticks from -1 to 1: -0.4 becomes 0 on a trigger and stays on a
    // stick. NaN is tested first because std::clamp would let it through.
    const float low = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger ? 0.0f : -1.0f;
    Pending event{Kind::PadAxis, KeyCode::None, pad,
                  Vector2(std::isnan(value) ? 0.0f : std::clamp(value, low, 1.0f), 0.0f)};
    event.axis = axis;
    _queue.push_back(std::move(event));
}

void InputSystem::RemoveGamepad(int pad)
{
    _queue.push_back({Kind::PadRemoved, KeyCode::None, pad});
}

bool InputSystem::GetGamepadButton(GamepadButton button) const
{
    return std::any_of(_padHeld.begin(), _padHeld.end(),
                       [button](const PadButton& held) { return held.second == button; });
}

float InputSystem::GetGamepadAxis(GamepadAxis axis) const
{
    float value = 0.0f;
    for (const auto& [pad, axes] : _padAxes)
    {
        const float v = axes[static_cast<std::size_t>(axis)];
        // Sizes are compared but the signed value is kept: -0.8 on one pad and 0.5 on another give
        // -0.8. On a tie the lower pad id wins, as the map is ordered by id.
        if (std::fabs(v) > std::fabs(value))
        {
            value = v;
        }
    }
    return value;
}

// The pointer goes into the touch vector and is valid only until a touch is added or erased.
Touch* InputSystem::FindTouch(int fingerId)
{
    auto it = std::find_if(_touches.begin(), _touches.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == _touches.end() ? nullptr : &*it;
}

void InputSystem::BeginFrame()
{
    const float dt = Time::UnscaledDeltaTime();
    _down.clear();
    _up.clear();
    _inputString.clear();
    _scrollDelta = Vector2::Zero();
    _changedKeys.clear();
    _changedFingers.clear();
    _changedPadButtons.clear();
    _buttonChanged = false;

    // Touches that ended last frame are gone; the others stand still until an event moves them.
    std::erase_if(_touches, [](const Touch& t)
                  { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Resetting Began to Stationary also lets a move that waited for this touch through, since
    // Apply refuses moves in the Began phase.
    for (Touch& touch : _touches)
    {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::Zero();
        touch.deltaTime += dt;
    }

    while (!_queue.empty())
    {
        // An event is removed only once applied. The first event of a frame is never refused,
        // because nothing has changed yet, so a waiting queue advances every frame.
        if (!Apply(_queue.front()))
        {
            break;
        }
        _queue.pop_front();
    }
}

bool InputSystem::Apply(const Pending& event)
{
    switch (event.kind)
    {
    case Kind::KeyDown:
    case Kind::KeyUp:
    {
        // One change per key and frame: press, release, press of one key takes three frames.
        if (_changedKeys.count(event.key) != 0)
        {
            return false;
        }
        const bool press = event.kind == Kind::KeyDown;
        const bool held = _held.count(event.key) != 0;
        if (press == held)
        {
            return true; // already in that state: nothing happens
        }
        // Only a real change is recorded, so releasing a key that is not held does not delay a
        // press queued after it.
        _changedKeys.insert(event.key);
        if (IsMouseKey(event.key))
        {
            _buttonChanged = true;
        }
        if (press)
        {
            _held.insert(event.key);
            _down.insert(event.key);
        }
        else
        {
            _held.erase(event.key);
            _up.insert(event.key);
        }
        return true;
    }
    case Kind::PadDown:
    case Kind::PadUp:
    {
        // The pad is part of the key, so the same button on two pads does not wait for the other.
        const PadButton key{event.finger, event.button};
        if (_changedPadButtons.count(key) != 0)
        {
            return false;
        }
        const bool press = event.kind == Kind::PadDown;
        if (press == (_padHeld.count(key) != 0))
        {
            return true;
        }
        _changedPadButtons.insert(key);
        if (press)
        {
            _padHeld.insert(key);
        }
        else
        {
            _padHeld.erase(key);
        }
        return true;
    }
    case Kind::PadAxis:
        // The first event of a pad creates its entry with all axes at 0.
        _padAxes[event.finger][static_cast<std::size_t>(event.axis)] = event.value.x;
        return true;
    case Kind::PadRemoved:
        std::erase_if(_padHeld, [pad = event.finger](const PadButton& held) { return held.first == pad; });
        _padAxes.erase(event.finger);
        return true;
    case Kind::Text:
        _inputString += event.text;
        return true;
    case Kind::MouseMove:
        // Keeps the position at which a button changed: move to (10, 10), press, move to (20, 20)
        // shows the press at (10, 10) and the second move one frame later.
        if (_buttonChanged)
        {
            return false;
        }
        _mousePosition = event.value;
        return true;
    case Kind::Scroll:
        // Scrolls within a frame add up: (0, 1) twice gives (0, 2).
        _scrollDelta += event.value;
        return true;
    case Kind::TouchBegin:
    {
        // Must come before the lookup below. A finger that ended in this frame is still listed,
        // and a new touch with its id would be dropped as already down instead of waiting.
        if (_changedFingers.count(event.finger) != 0)
        {
            return false;
        }
        if (FindTouch(event.finger) != nullptr)
        {
            return true; // the finger is already down
        }
        Touch touch;
        touch.fingerId = event.finger;
        touch.position = event.value;
        touch.rawPosition = event.value;
        touch.phase = TouchPhase::Began;
        _touches.push_back(touch);
        _changedFingers.insert(event.finger);
        return true;
    }
    case Kind::TouchMove:
    {
        Touch* touch = FindTouch(event.finger);
        if (touch == nullptr)
        {
            return true; // no such finger: ignored
        }
        // A move after the end waits too, and is then ignored because the next frame has erased
        // the touch.
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended ||
            touch->phase == TouchPhase::Canceled)
        {
            return false;
        }
        // Uses the old position, so it has to precede the assignment. Moves from (0, 0) to (3, 0)
        // and (5, 0) in one frame give a delta of (5, 0).
        touch->deltaPosition += event.value - touch->position;
        touch->position = event.value;
        touch->phase = TouchPhase::Moved;
        touch->deltaTime = 0.0f;
        _changedFingers.insert(event.finger);
        return true;
    }
    case Kind::TouchEnd:
    case Kind::TouchCancel:
    {
        Touch* touch = FindTouch(event.finger);
        if (touch == nullptr)
        {
            return true;
        }
        // A finger that began or moved in this frame ends in the next, so the earlier phase is
        // seen for a frame.
        if (_changedFingers.count(event.finger) != 0)
        {
            return false;
        }
        touch->phase = event.kind == Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
        touch->deltaTime = 0.0f;
        _changedFingers.insert(event.finger);
        return true;
    }
    }
    return true;
}

} // namespace Vantrel::Platform
