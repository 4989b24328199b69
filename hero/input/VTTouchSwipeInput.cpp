/*
 * Turns pointer presses into single swipes using a small action asset of its own. The press
 * callbacks open and close a drag, and the per-frame update compares the pointer with the place
 * where the press began. All three share the dragging flag, which a recognised swipe clears so
 * that Direction stays put until release.
 */
#include "hero/input/VTTouchSwipeInput.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputActionAsset.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Engine
{

namespace
{

constexpr const char* kPointerActions = R"({
  "name": "TouchSwipe",
  "maps": [ { "name": "Swipe",
    "actions": [
      { "name": "Position", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true },
      { "name": "Press", "type": "Button", "expectedControlType": "Button" }
    ],
    "bindings": [
      { "path": "<Pointer>/position", "action": "Position" },
      { "path": "<Pointer>/press", "action": "Press" }
    ] } ]
})";

} // namespace

// A copy takes over the resistance alone; its actions, subscriptions and drag state start empty
// and are set up by its own Awake.
VTTouchSwipeInput::VTTouchSwipeInput(const VTTouchSwipeInput& other)
    : Cloneable(other), _swipeResistance(other._swipeResistance)
{
}

VTTouchSwipeInput::VTTouchSwipeInput() = default;
VTTouchSwipeInput::~VTTouchSwipeInput() = default;

void VTTouchSwipeInput::Awake()
{
    _actions = Platform::InputActionAsset::FromJson(kPointerActions);
    _position = _actions->FindAction("Position", true);
    _press = _actions->FindAction("Press", true);
    _performedId =
        _press->performed.Subscribe([this](const Platform::InputCallbackContext&) { Performed(); });
    _canceledId = _press->canceled.Subscribe([this](const Platform::InputCallbackContext&) { Cancelled(); });
    if (Platform::Engine::Current() != nullptr)
    {
        _actions->Enable();
    }
}

void VTTouchSwipeInput::OnDestroy()
{
    // The asset is null if Awake never ran. The callbacks capture this and _press is looked up in
    // the asset, so unsubscribing comes before the reset.
    if (_actions)
    {
        _press->performed.Unsubscribe(_performedId);
        _press->canceled.Unsubscribe(_canceledId);
        _actions->Disable();
        _actions.reset();
    }
}

void VTTouchSwipeInput::Performed()
{
    _initialPos = _position != nullptr ? _position->ReadVector2() : Platform::Vector2();
    _dragging = true;
}

void VTTouchSwipeInput::Cancelled()
{
    _dragging = false;
    Direction = Platform::Vector2();
}

void VTTouchSwipeInput::Update()
{
    if (!_dragging || _position == nullptr)
    {
        return;
    }
    // Measured from the press, not the last frame, so slow swipes add up. With a resistance of 10,
    // a delta of (14, -3) sets Direction.x to 1, while (10, 2) keeps the drag open because the
    // test is strict.
    const Platform::Vector2 delta = _position->ReadVector2() - _initialPos;
    if (std::fabs(delta.x) > std::fabs(delta.y))
    {
        if (std::fabs(delta.x) > _swipeResistance)
        {
            Direction.x = std::clamp(delta.x, -1.0f, 1.0f);
            _dragging = false;
        }
    }
    else if (std::fabs(delta.y) > _swipeResistance)
    {
        Direction.y = std::clamp(delta.y, -1.0f, 1.0f);
        _dragging = false;
    }
}

} // namespace Vantrel::Engine
