/*
 * Turns each drag into a knob offset from the neutral position, limits its length, removes the
 * axis that is not locked, then reports the value and places the knob. The lock lives from the
 * first drag that converts to a world point until the pointer is released.
 */
#include "ui/hud/TouchAutoHideFourWayStick.h"

#include "platform/ui/PointerEventData.h"

#include <cmath>

namespace Vantrel::UI
{

// The lock is not copied, so a clone starts unlocked.
TouchAutoHideFourWayStick::TouchAutoHideFourWayStick(const TouchAutoHideFourWayStick& other)
    : Cloneable(other), Engine::ITouchAutoHideFourWayStick()
{
}

void TouchAutoHideFourWayStick::OnDrag(Platform::PointerEventData& eventData)
{
    DragEvent().Invoke();
    Platform::Vector3 target;
    if (!ConvertToWorldPoint(eventData, target))
    {
        return;
    }
    const Platform::Vector3& neutral = NeutralPosition();
    Platform::Vector2 offset{target.x - neutral.x, target.y - neutral.y};
    if (!_directionSet)
    {
        _directionSet = true;
        _moveDirection =
            std::fabs(offset.x) > std::fabs(offset.y) ? MoveDirection::HORIZONTAL : MoveDirection::VERTICAL;
    }
    const float range = MaxRange > 0.0f ? MaxRange : 1.0f;
    // The length is limited before an axis is dropped: with range 10, an offset of (30, 40)
    // becomes (6, 8), and the vertical lock leaves (0, 8), not the full 10.
    if (offset.Magnitude() > range)
    {
        offset = offset.Normalized() * range;
    }
    if (_moveDirection == MoveDirection::HORIZONTAL || !Vertical)
    {
        offset.y = 0.0f;
    }
    if (_moveDirection == MoveDirection::VERTICAL || !Horizontal)
    {
        offset.x = 0.0f;
    }
    SetValue({EvaluateAxis(offset.x, Horizontal), EvaluateAxis(offset.y, Vertical)});
    PlaceKnob({neutral.x + offset.x, neutral.y + offset.y, neutral.z});
}

void TouchAutoHideFourWayStick::OnPointerUp(Platform::PointerEventData& eventData)
{
    TouchAutoHideStick::OnPointerUp(eventData);
    // Only the flag is cleared; Direction() keeps the last axis until the next drag sets it.
    _directionSet = false;
}

} // namespace Vantrel::UI
