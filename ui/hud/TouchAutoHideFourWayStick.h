#pragma once

#include "match/core/ui/hud/ITouchAutoHideFourWayStick.h"
#include "platform/engine/Cloneable.h"
#include "ui/hud/TouchAutoHideStick.h"

namespace Vantrel::UI
{

// The four-way touch stick of the auto-run layout: it hides and shows as the free stick does, and each drag
// locks to the axis the finger first moved along (equal offsets lock vertically), so its value is purely
// horizontal or purely vertical. The lock is released at the drag's end.
class TouchAutoHideFourWayStick final
    : public Platform::Cloneable<TouchAutoHideFourWayStick, TouchAutoHideStick>,
      public Engine::ITouchAutoHideFourWayStick
{
public:
    enum class MoveDirection
    {
        HORIZONTAL = 0,
        VERTICAL = 1,
    };

    TouchAutoHideFourWayStick() = default;
    TouchAutoHideFourWayStick(const TouchAutoHideFourWayStick& other);

    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;

    // ITouchAutoHideFourWayStick
    Platform::Event<Platform::Vector2>& ValueChanged() override { return ValueEvent(); }
    Platform::Event<>& PointerReleased() override { return PointerUpEvent(); }

    bool IsDirectionSet() const { return _directionSet; }
    MoveDirection Direction() const { return _moveDirection; }

private:
    bool _directionSet = false;
    MoveDirection _moveDirection = MoveDirection::HORIZONTAL;
};

} // namespace Vantrel::UI
