#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Vector2.h"
#include "platform/input/InputActionEvent.h"

#include <memory>

namespace Vantrel::Platform
{
class InputActionAsset;
class InputAction;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

// The swipe area of the touch layout: a press on the pointer starts a drag; once the pointer has travelled
// more than the resistance, mostly sideways or mostly up or down (ties count as up or down), the drag ends
// with a direction of (+-1, 0) or (0, +-1) that holds until the press ends. So one press gives at most one
// swipe. The pointer is the mouse or the first touch.
class VTTouchSwipeInput final : public Platform::Cloneable<VTTouchSwipeInput>
{
public:
    VTTouchSwipeInput();
    VTTouchSwipeInput(const VTTouchSwipeInput& other);
    ~VTTouchSwipeInput() override;

    // The recognised swipe; zero when none.
    Platform::Vector2 Direction;

    float SwipeResistance() const { return _swipeResistance; }
    void SetSwipeResistance(float resistance) { _swipeResistance = resistance; }

    // The press started: a drag begins at the pointer.
    void Performed();
    // The press ended.
    void Cancelled();
    // Reads the drag; runs every frame.
    void Update() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Platform::InputActionAsset> _actions;
    Platform::InputAction* _position = nullptr;
    Platform::InputAction* _press = nullptr;
    Platform::InputActionEvent::Id _performedId = 0;
    Platform::InputActionEvent::Id _canceledId = 0;
    float _swipeResistance = 10.0f;
    Platform::Vector2 _initialPos;
    bool _dragging = false;
};

} // namespace Vantrel::Engine
